// Clear and Export of the work log, on real files in a temporary folder.

#include "FileContents.h"
#include "FileSizeLimit.h"
#include "Gbk.h"
#include "Texts.h"
#include "WorkLog.h"
#include "WorkLogView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One question or message as the view received it, with text and caption kept apart so each can be
// compared with its expected GBK bytes.
struct Message
{
    QByteArray text;
    QByteArray caption;
};

// The log control and the dialogs, answering with what the test set.
class FakeLogView final : public WorkLogView
{
public:
    QByteArray logText() const override { return log; }
    void setLogText(const QByteArray &text) override { log = text; }
    bool askQuestion(const QByteArray &text, const QByteArray &caption) override
    {
        questions.append({text, caption});
        return answerOk;
    }
    // Records the proposed path, then runs the hook as if the user acted while the dialog was
    // open. An empty savePath answers with Cancel.
    std::optional<QString> askSavePath(const QString &lastPath) override
    {
        proposedPaths.append(lastPath);
        if (whileDialogOpen)
            whileDialogOpen();
        return savePath;
    }
    void showMessage(const QByteArray &text, const QByteArray &caption) override { messages.append({text, caption}); }

    // Starts as the program's initial log, so a test that never sets log exports that text.
    QByteArray log = texts().initialLog;
    // False by default, so every question is answered with Cancel unless a test says otherwise.
    bool answerOk = false;
    std::optional<QString> savePath;
    std::function<void()> whileDialogOpen;
    QList<Message> questions;
    QList<Message> messages;
    QStringList proposedPaths;
};

} // namespace

class WorkLogTest : public QObject
{
    Q_OBJECT

private slots:
    void clearAsksFirst_data();
    void clearAsksFirst();
    void exportWritesTheLogBytes_data();
    void exportWritesTheLogBytes();
    void exportReplacesAnExistingFileWhole();
    void exportReadsTheLogAfterTheDialog();
    void cancelledDialogWritesNothing();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void exportToANameOutsideGbk();

private:
    // Shared by the slots that use it; each of those slots writes a file name of its own, so one
    // slot's file is never read by another.
    QTemporaryDir m_dir;
};

void WorkLogTest::clearAsksFirst_data()
{
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<QByteArray>("logAfter");
    QTest::newRow("OK leaves the short header") << true << texts().clearedLog;
    QTest::newRow("Cancel keeps the log") << false << texts().initialLog + "\r\nentry";
}

// An entry is appended first so that Cancel visibly keeps something other than the initial text.
// Exactly one question is asked, whatever the answer.
void WorkLogTest::clearAsksFirst()
{
    QFETCH(bool, answerOk);
    QFETCH(QByteArray, logAfter);
    FakeLogView view;
    view.log += "\r\nentry";
    view.answerOk = answerOk;
    WorkLog(view).clearLog();
    QCOMPARE(view.log, logAfter);
    QCOMPARE(view.questions.size(), 1);
    QCOMPARE(view.questions[0].text, Gbk::fromUnicode(u"您是否清空工作记录？"));
    QCOMPARE(view.questions[0].caption, Gbk::fromUnicode(u"询问："));
}

void WorkLogTest::exportWritesTheLogBytes_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("fresh log") << texts().initialLog << qsizetype(20);
    QTest::newRow("after Clear") << texts().clearedLog << qsizetype(18);
    QTest::newRow("emptied by hand") << QByteArray() << qsizetype(0);
    // 11 bytes: two GBK characters of 2 bytes each, the emoji in GB18030's four-byte form, CR LF,
    // and x. The emoji coming back intact shows the log's bytes are written without re-encoding.
    QTest::newRow("outside GBK kept") << Gbk::fromUnicode(u"记录😀\r\nx") << qsizetype(11);
}

void WorkLogTest::exportWritesTheLogBytes()
{
    QFETCH(QByteArray, log);
    QFETCH(qsizetype, size);
    FakeLogView view;
    view.log = log;
    view.savePath = m_dir.filePath(u"export.txt"_s);
    WorkLog(view).exportLog();

    // Exactly the log's bytes: no byte-order mark, nothing added at the end.
    QCOMPARE(contentOf(*view.savePath), log);
    QCOMPARE(QFileInfo(*view.savePath).size(), size);
    QCOMPARE(view.messages.size(), 1);
    QCOMPARE(view.messages[0].text, Gbk::fromUnicode(u"恭喜，保存成功！"));
    QCOMPARE(view.messages[0].caption, Gbk::fromUnicode(u"信息："));
}

void WorkLogTest::exportReplacesAnExistingFileWhole()
{
    const QString path = m_dir.filePath(u"replace.txt"_s);
    QVERIFY(writeFile(path, QByteArray(1000, 'x')));
    FakeLogView view;
    view.savePath = path;
    WorkLog log(view);
    log.exportLog();
    QCOMPARE(contentOf(path), texts().initialLog);

    // The next Export proposes the path chosen by the first.
    log.exportLog();
    // The first Export proposes an empty path, since nothing was chosen yet. The second proposes
    // the path picked the first time.
    QCOMPARE(view.proposedPaths, QStringList({QString(), path}));
}

void WorkLogTest::exportReadsTheLogAfterTheDialog()
{
    FakeLogView view;
    view.savePath = m_dir.filePath(u"late.txt"_s);
    // The hook appends while the save dialog is open, so the file holds the late entry only if the
    // log is read after askSavePath returns.
    view.whileDialogOpen = [&view] { view.log += "\r\nlate entry"; };
    WorkLog(view).exportLog();
    QCOMPARE(contentOf(*view.savePath), texts().initialLog + "\r\nlate entry");
}

void WorkLogTest::cancelledDialogWritesNothing()
{
    const QString path = m_dir.filePath(u"kept.txt"_s);
    FakeLogView view;
    view.savePath = path;
    WorkLog log(view);
    log.exportLog();
    view.messages.clear();

    view.log = "changed";
    // An empty savePath answers the dialog with Cancel. The file keeps the first export, no
    // message appears, and the last path stays remembered.
    view.savePath.reset();
    log.exportLog();
    QCOMPARE(contentOf(path), texts().initialLog);
    QVERIFY(view.messages.isEmpty());
    QCOMPARE(log.lastPath(), path);
}

void WorkLogTest::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("cause");
    QTest::newRow("disk full") << u"full.txt"_s << true << u"磁盘空间不足。"_s;
    QTest::newRow("folder vanished") << u"gone/log.txt"_s << false << u"文件夹不存在。"_s;
    QTest::newRow("a file where a folder should be") << u"file/log.txt"_s << false << u"文件夹不存在。"_s;
    QTest::newRow("target is a folder") << u"folder"_s << false << u"目标不是普通文件。"_s;
    QTest::newRow("name longer than the platform allows")
        << QString(300, u'a') + u".txt"_s << false << u"文件名过长。"_s;
    QTest::newRow("folder outside GBK vanished") << u"记录😀/log.txt"_s << false << u"文件夹不存在。"_s;
    QTest::newRow("link that loops") << u"loop"_s << false << u"写入文件时出错。"_s;
}

void WorkLogTest::failedExportKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    QFETCH(QString, cause);
    // A folder of its own for each row, so the listing below sees only this row's files.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    // A symbolic link named loop that points at itself, so opening it never resolves to a file.
    QVERIFY(QFile::link(u"loop"_s, dir.filePath(u"loop"_s)));
    // A regular file named file, so file/log.txt asks for a folder where a file already stands.
    QVERIFY(writeFile(dir.filePath(u"file"_s), "a file"));
    const QString path = dir.filePath(target);
    const QByteArray old = "old content";
    // Only the disk-full row has an old file whose content must survive.
    if (diskFull)
        QVERIFY(writeFile(path, old));

    FakeLogView view;
    // Over 4096 bytes, longer than the 1024 that the disk-full row passes to FileSizeLimit.
    view.log = texts().initialLog + QByteArray(4096, 'a');
    view.savePath = path;
    {
        // The braces end the limit's lifetime before the old content and the folder listing are
        // checked.
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(1024);
        WorkLog(view).exportLog();
    }

    if (diskFull)
        QCOMPARE(contentOf(path), old);
    else
        QVERIFY(!QFileInfo(path).isFile());
    // No temporary file is left beside the target.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // QDir::Files leaves the folder out of the listing, so besides the fixed file only the kept
    // full.txt may remain.
    QCOMPARE(left, diskFull ? QStringList({u"file"_s, u"full.txt"_s}) : QStringList({u"file"_s}));

    // The path is named whole, characters outside GBK included, and then why.
    QCOMPARE(view.messages.size(), 1);
    // The message is compared after conversion back from GBK, so a path with characters outside
    // GBK must arrive whole, followed by its cause.
    QCOMPARE(Gbk::toUnicode(view.messages[0].text), u"保存失败！无法写入文件：\r\n"_s + path + u"\r\n原因："_s + cause);
    QCOMPARE(view.messages[0].caption, Gbk::fromUnicode(u"信息："));
}

void WorkLogTest::exportToANameOutsideGbk()
{
    // File names are the system's, not GBK: a name GBK cannot spell is
    // written like any other.
    FakeLogView view;
    // The emoji makes a name GBK cannot spell, yet Export must still write the file and show the
    // usual success message.
    view.savePath = m_dir.filePath(u"工作记录😀.txt"_s);
    WorkLog(view).exportLog();
    QCOMPARE(contentOf(*view.savePath), texts().initialLog);
    QCOMPARE(view.messages.size(), 1);
    QCOMPARE(view.messages[0].text, texts().exportSucceeded);
}

QTEST_GUILESS_MAIN(WorkLogTest)
#include "tst_worklog.moc"
