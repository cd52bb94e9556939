// Qt's save dialog and boxes, as the program shows them on Linux: answered
// in advance, or looked at once they are open.

#include "ChineseGuiFont.h"
#include "ChineseLocale.h"
#include "Dialogs.h"
#include "Gbk.h"
#include "Texts.h"
#include "WhenShown.h"
#include "WorkLog.h"
#include "WorkLogView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {

// An environment variable set for one test and put back afterwards.
class EnvironmentVariable
{
public:
    // Records whether the variable was set, and its value, before overwriting it, so the
    // destructor can put back exactly that.
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_saved(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Not copyable, so each saved value is restored by a single owner.
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;
    ~EnvironmentVariable()
    {
        // A variable that was unset before is unset again, not left set to an empty value.
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_saved;
};

// Export as the main window binds it: the save dialog answers with a path,
// the message goes to a real box.
class BoxLogView final : public WorkLogView
{
public:
    // Export through this view writes the fixed text "log" to the given path. It refuses every
    // question, and its messages go through Dialogs::showInformation to a box that the test can
    // inspect.
    explicit BoxLogView(QString path)
        : m_path(std::move(path))
    { }
    QByteArray logText() const override { return "log"; }
    void setLogText(const QByteArray &) override { }
    bool askQuestion(const QByteArray &, const QByteArray &) override { return false; }
    std::optional<QString> askSavePath(const QString &) override { return m_path; }
    void showMessage(const QByteArray &text, const QByteArray &caption) override
    {
        Dialogs::showInformation(text, caption);
    }

private:
    QString m_path;
};

// Notes whether an event loop ran while it lived, as a box or dialog shown
// runs its own; closes what was shown then, so the test goes on.
class EventLoopWatch
{
public:
    // A zero timer runs only when some event loop processes events. If the Dialogs call returns
    // without showing anything, no loop runs while the watch lives, and destroying m_context drops
    // the pending call. If a box was shown, its loop fires the timer, which closes the box.
    EventLoopWatch()
    {
        QTimer::singleShot(0, &m_context, [this] {
            m_ran = true;
            if (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
    }
    bool ran() const { return m_ran; }

private:
    QObject m_context; // ends the timer with the watch
    bool m_ran = false;
};

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxTakesTheAnswerGivenInAdvance_data();
    void boxTakesTheAnswerGivenInAdvance();
    void saveDialogTakesThePathGivenInAdvance_data();
    void saveDialogTakesThePathGivenInAdvance();
    void saveDialogOpensInTheDocumentsFolder_data();
    void saveDialogOpensInTheDocumentsFolder();
    void replacingAsksFirstEvenForADanglingLink_data();
    void replacingAsksFirstEvenForADanglingLink();
    void failureBoxForALongPathFitsTheScreen_data();
    void failureBoxForALongPathFitsTheScreen();
    void saveDialogReadsInChineseAndInFull_data();
    void saveDialogReadsInChineseAndInFull();
    void boxShowsItsCaptionInFull_data();
    void boxShowsItsCaptionInFull();
    void boxBreaksTextOnlyWhereTheTextDoes_data();
    void boxBreaksTextOnlyWhereTheTextDoes();

private:
    QTranslator m_qtTexts;
};

void DialogsTest::initTestCase()
{
    // As the program does: Qt's own texts and the default locale Chinese,
    // under a LANG that is not.
    QVERIFY2(QLocale::system().language() != QLocale::Chinese, "the tests run under LANG=C");
    // The translator is a member so that Qt's Chinese texts stay installed for every test in the
    // class.
    QVERIFY2(useChineseLocale(m_qtTexts), "Qt's Chinese texts come with qt6-translations-l10n");
    // And the program's font, in which the boxes measure their text.
    QApplication::setFont(chineseGuiFont());
}

void DialogsTest::boxTakesTheAnswerGivenInAdvance_data()
{
    QTest::addColumn<bool>("question"); // else information
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("question, OK") << true << QMessageBox::Ok << true;
    QTest::newRow("question, Cancel") << true << QMessageBox::Cancel << false;
    QTest::newRow("information") << false << QMessageBox::Ok << true;
}

void DialogsTest::boxTakesTheAnswerGivenInAdvance()
{
    QFETCH(bool, question);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, confirmed);
    // Each row uses the texts of one box: the clear question for question rows, the export success
    // for the information row.
    const QByteArray &text = question ? texts().clearQuestion : texts().exportSucceeded;
    const QByteArray &caption = question ? texts().questionCaption : texts().informationCaption;
    // askQuestion returns the user's choice; showInformation returns nothing and counts as
    // confirmed, so the information row expects true.
    const auto ask = [&] {
        if (question)
            return Dialogs::askQuestion(text, caption);
        Dialogs::showInformation(text, caption);
        return true;
    };

    // The answer is set before the call, so the box should take it without being shown.
    Dialogs::setNextAnswer(answer);
    {
        // The watch lives only in this block, so its timer cannot close the box that the second
        // half of the test opens.
        const EventLoopWatch watch;
        QCOMPARE(ask(), confirmed);
        QVERIFY2(!watch.ran(), "the box was shown");
    }
    // lastAnsweredBox holds the caption and text of the box answered in advance, decoded from GBK
    // to Unicode.
    QCOMPARE(Dialogs::lastAnsweredBox().caption, question ? u"询问："_s : u"信息："_s);
    QCOMPARE(Dialogs::lastAnsweredBox().text, question ? u"您是否清空工作记录？"_s : u"恭喜，保存成功！"_s);

    // The answer is used once: the next box is shown.
    QString shown;
    // The second box really opens: Cancel is clicked on the question and Ok on the information, so
    // ask() returns false and true, which is !question in both cases.
    whenShown<QMessageBox>([&](QMessageBox *box) {
        shown = box->windowTitle();
        box->button(question ? QMessageBox::Cancel : QMessageBox::Ok)->click();
    });
    QCOMPARE(ask(), !question);
    // The box that is shown has the same caption as the one answered in advance.
    QCOMPARE(shown, Dialogs::lastAnsweredBox().caption);
}

void DialogsTest::saveDialogTakesThePathGivenInAdvance_data()
{
    QTest::addColumn<std::optional<QString>>("path");
    QTest::newRow("a path") << std::optional<QString>(u"/tmp/exported/log.txt"_s);
    QTest::newRow("cancelled") << std::optional<QString>();
}

void DialogsTest::saveDialogTakesThePathGivenInAdvance()
{
    QFETCH(std::optional<QString>, path);
    const QString lastPath = u"/tmp/before/last.txt"_s;

    // As with the boxes: a path, or no path for cancel, is given before the call and taken without
    // a dialog.
    Dialogs::setNextSavePath(path);
    {
        const EventLoopWatch watch;
        QCOMPARE(Dialogs::askSavePath(lastPath), path);
        QVERIFY2(!watch.ran(), "the dialog was shown");
    }
    // lastProposedSavePath keeps the last path that was passed in, even when the dialog was
    // skipped.
    QCOMPARE(Dialogs::lastProposedSavePath(), lastPath);

    // The path is used once: the next dialog is shown.
    QString shown;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        shown = dialog->windowTitle();
        dialog->reject();
    });
    // Rejecting the real dialog gives no path.
    QCOMPARE(Dialogs::askSavePath(lastPath), std::nullopt);
    QCOMPARE(shown, u"选择保存地址："_s);
}

void DialogsTest::saveDialogOpensInTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("documentsExists");
    QTest::addColumn<bool>("exportedBefore");
    QTest::addColumn<QString>("expected"); // relative to the home folder
    QTest::newRow("documents folder") << true << false << u"Documents"_s;
    QTest::newRow("no documents folder: home") << false << false << QString();
    QTest::newRow("after an export: its folder") << true << true << u"exported"_s;
}

void DialogsTest::saveDialogOpensInTheDocumentsFolder()
{
    QFETCH(bool, documentsExists);
    QFETCH(bool, exportedBefore);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const QDir homeDir(home.path());
    // HOME and XDG_CONFIG_HOME point into the temporary folder, so the Documents folder is looked
    // up there and not in the user's home.
    EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    EnvironmentVariable configVariable("XDG_CONFIG_HOME", QFile::encodeName(homeDir.filePath(u".config"_s)));
    if (documentsExists)
        QVERIFY(homeDir.mkdir(u"Documents"_s));
    // The exported folder always exists, so the after-an-export row opens in a real folder.
    QVERIFY(homeDir.mkdir(u"exported"_s));
    // The program's current folder is its own folder, which the dialog must
    // not open in.
    QVERIFY(homeDir.mkdir(u"program"_s));
    const QString savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(homeDir.filePath(u"program"_s)));
    const QString lastPath = exportedBefore ? homeDir.filePath(u"exported/log.txt"_s) : QString();

    QString opened;
    QStringList proposed;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        opened = dialog->directory().absolutePath();
        proposed = dialog->selectedFiles();
        dialog->reject();
    });
    const std::optional<QString> chosen = Dialogs::askSavePath(lastPath);
    // The current folder is restored before any comparison, so a failing check cannot leave it
    // changed.
    QDir::setCurrent(savedCurrent);

    // value_or with a marker that no path can equal passes only when no path came back, since the
    // dialog was rejected.
    QCOMPARE(chosen.value_or(u"<chosen>"_s), u"<chosen>"_s);
    // For the home row, expected is empty, and cleanPath makes the joined path compare as the home
    // folder itself.
    QCOMPARE(opened, QDir::cleanPath(homeDir.filePath(expected)));
    // After an export, the dialog proposes the last file as well as opening its folder.
    if (exportedBefore)
        QCOMPARE(proposed, QStringList{lastPath});
}

void DialogsTest::replacingAsksFirstEvenForADanglingLink_data()
{
    QTest::addColumn<bool>("danglingLink");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("existing file, yes") << false << QMessageBox::Yes;
    QTest::newRow("existing file, no") << false << QMessageBox::No;
    QTest::newRow("dangling link, yes") << true << QMessageBox::Yes;
    QTest::newRow("dangling link, no") << true << QMessageBox::No;
}

void DialogsTest::replacingAsksFirstEvenForADanglingLink()
{
    QFETCH(bool, danglingLink);
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"log.txt"_s);
    // The link log.txt points to made.txt, which does not exist, so the name is taken even though
    // no file is behind it.
    if (danglingLink) {
        QVERIFY(QFile::link(u"made.txt"_s, path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QString question;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // Posted from inside the dialog's loop before accept, so its zero timer fires in the
        // replace question that accept opens, and answers it.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(answer)->click();
        });
        // The full path is typed in, and accept then checks the name as a user's confirmation
        // would.
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // public there
        // No leaves the dialog open for another name.
        if (dialog->isVisible())
            dialog->reject();
    });
    const std::optional<QString> chosen = Dialogs::askSavePath(QString());

    // The very question Qt asks for an existing file, in Qt's Chinese.
    QCOMPARE(question, u"log.txt 已存在。\n您想要替换它吗？"_s);
    // Yes confirms the path; No leaves the dialog open, the test rejects it, and no path comes
    // back.
    QCOMPARE(chosen.value_or(u"<cancelled>"_s), answer == QMessageBox::Yes ? path : u"<cancelled>"_s);
    // The dialog only chooses: nothing is created through the link yet.
    QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(u"made.txt"_s)));
}

void DialogsTest::failureBoxForALongPathFitsTheScreen_data()
{
    QTest::addColumn<QString>("folder"); // repeated until the path takes 4,000 bytes
    QTest::newRow("Latin folders") << QString(199, u'a');
    QTest::newRow("Chinese folders") << QString(80, u'档');
    QTest::newRow("short folders") << u"ab"_s;
}

void DialogsTest::failureBoxForALongPathFitsTheScreen()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    // Paths are counted in the bytes of their file-name encoding, as the file system sees them.
    const auto bytes = [](const QString &text) { return QFile::encodeName(text).size(); };
    const QString name = u"/log.txt"_s;
    QString path = dir.path();
    // Folders are added while another one still fits under 4000 bytes; with "ab", each one adds 3
    // bytes.
    while (bytes(path + u'/' + folder + name) <= 4000)
        path += u'/' + folder;
    // left is the room still free. With left = 5, a folder "/xxxx" takes one byte for its slash
    // and left - 1 for its name, which brings the path to exactly 4000 bytes.
    if (const qsizetype left = 4000 - bytes(path + name); left > 1)
        path += u'/' + QString(left - 1, u'x');
    path += name;
    QCOMPARE(bytes(path), 4000);

    QString text;
    QRect available;
    QRect frame;
    QRect ok;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        available = box->screen()->availableGeometry();
        frame = box->frameGeometry();
        QAbstractButton *button = box->button(QMessageBox::Ok);
        // The Ok button's rectangle in screen coordinates, so it can be compared with the screen's
        // available area.
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        button->click();
    });
    BoxLogView view(path);
    // None of the path's folders exist, so the export fails and its message goes to a real box
    // through BoxLogView.
    WorkLog(view).exportLog();

    QVERIFY2(available.contains(frame),
             qPrintable(u"box %1,%2 %3x%4 on a screen of %5x%6"_s.arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(available.width())
                            .arg(available.height())));
    // The Ok button must also lie on the screen's available area, where it can be clicked.
    QVERIFY(available.contains(ok));
    // What matters most stays readable: the failure, the start and the end
    // of the path, and the cause.
    QVERIFY2(text.startsWith(u"保存失败！无法写入文件：\r\n"_s + dir.path()), qPrintable(text));
    QVERIFY2(text.endsWith(u"/log.txt\r\n原因：文件夹不存在。"_s), qPrintable(text));
}

void DialogsTest::saveDialogReadsInChineseAndInFull_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("date"); // of the files, all modified 2026-01-15 12:28
    QTest::newRow("folder") << u"项目资料"_s << QString() << u"文件夹"_s << QString();
    QTest::newRow("bytes") << u"CMakeLists.txt"_s << u"11 字节"_s << QString() << u"2026/1/15 12:28"_s;
    QTest::newRow("kibibytes") << u"工作记录.txt"_s << u"139.00 KiB"_s << u"纯文本文档"_s << u"2026/1/15 12:28"_s;
}

void DialogsTest::saveDialogReadsInChineseAndInFull()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(QString, type);
    QFETCH(QString, date);
    QTemporaryDir home;
    const QDir documents(home.filePath(u"Documents"_s));
    EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    EnvironmentVariable configVariable("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    QVERIFY(documents.mkpath(u"项目资料"_s));
    // 11 bytes are listed as bytes; 142336 bytes are 142336 / 1024 = 139 KiB, shown with two
    // decimals.
    for (const auto &[file, bytes] : {std::pair(u"CMakeLists.txt"_s, 11), std::pair(u"工作记录.txt"_s, 142336)}) {
        QFile made(documents.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
        QVERIFY(made.write(QByteArray(bytes, 'x')) == bytes && made.flush());
        // A fixed modification time, so the date column has a known value.
        QVERIFY(made.setFileTime(QDateTime(QDate(2026, 1, 15), QTime(12, 28)), QFileDevice::FileModificationTime));
    }

    QStringList headers;
    QStringList row;
    QStringList cutShort;
    int viewWidth = 0;
    int columnsWidth = 0;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // The detail view of Qt's widget file dialog, found by its object name.
        auto *view = dialog->findChild<QTreeView *>(u"treeView"_s);
        auto *files = dialog->findChild<QFileSystemModel *>();
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        // Waits until directoryLoaded has named the Documents folder; the loop also ends when 20
        // seconds pass without a new signal.
        while (!loaded.contains(QVariantList{documents.path()}) && loaded.wait(20000)) { }
        // Rows are read from the view's own model, which is what the dialog shows, rather than
        // from the file-system model underneath.
        const QAbstractItemModel *shown = view->model();
        for (int column = 0; column < 4; ++column) {
            headers << shown->headerData(column, Qt::Horizontal).toString();
            // Called through QAbstractItemView, where sizeHintForColumn is public; the virtual
            // call still gives the tree view's own hint. A column counts as cut short when that
            // hint is wider than the column.
            if (static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column) > view->columnWidth(column))
                cutShort << headers.constLast();
        }
        // Only the row whose first column holds the expected name is read, all four columns of it.
        for (int i = 0; i < shown->rowCount(view->rootIndex()); ++i) {
            const QModelIndex first = shown->index(i, 0, view->rootIndex());
            if (first.data().toString() != name)
                continue;
            for (int column = 0; column < 4; ++column)
                row << first.siblingAtColumn(column).data().toString();
        }
        viewWidth = view->viewport()->width();
        // The header length is the sum of the column widths.
        columnsWidth = view->header()->length();
        dialog->reject();
    });
    // The dialog is always rejected, so its result is not needed.
    Dialogs::askSavePath(QString());

    QCOMPARE(headers, (QStringList{u"名称"_s, u"体积"_s, u"类型"_s, u"修改日期"_s}));
    QCOMPARE(row.value(0), name);
    QCOMPARE(row.value(1), size);
    // An empty expected value leaves that column unchecked: the type of the bytes row and the date
    // of the folder.
    if (!type.isEmpty())
        QCOMPARE(row.value(2), type);
    if (!date.isEmpty())
        QCOMPARE(row.value(3), date);
    // Every column as wide as its texts, the dialog as wide as the columns.
    QVERIFY2(cutShort.isEmpty(), qPrintable(cutShort.join(u", ")));
    QVERIFY2(columnsWidth <= viewWidth, qPrintable(u"columns %1 wide in %2"_s.arg(columnsWidth).arg(viewWidth)));
}

void DialogsTest::boxShowsItsCaptionInFull_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("export succeeded") << u"信息："_s << u"恭喜，保存成功！"_s;
    QTest::newRow("reminder guard") << u"友情提示"_s << u"计时已经开始，请在 计时 开始前处理！"_s;
    QTest::newRow("caption longer than the text") << u"一二三四五六七八九十一二三四五六七八九十"_s << u"好"_s;
    QTest::newRow("Latin caption") << u"Quenvalle Quenvalle Quenvalle"_s << u"ok"_s;
}

void DialogsTest::boxShowsItsCaptionInFull()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    int width = 0;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    Dialogs::showInformation(Gbk::fromUnicode(text), Gbk::fromUnicode(caption));

    // A title bar draws the caption bold, in its own font or one like the
    // box's, beside a window icon and three buttons: Openbox's default theme
    // takes 102 pixels for these and the space around them.
    int captionWidth = 0;
    // Whichever font the title bar uses, the caption must fit at the wider of the two, both in
    // bold.
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font("QMessageBox")}) {
        font.setBold(true);
        captionWidth = std::max(captionWidth, QFontMetrics(font).horizontalAdvance(caption));
    }
    // 102 pixels are kept for the icon, the three buttons and the space around them.
    QVERIFY2(width >= captionWidth + 102, qPrintable(u"box %1 wide, caption %2"_s.arg(width).arg(captionWidth)));
}

void DialogsTest::boxBreaksTextOnlyWhereTheTextDoes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("overtime message") << texts().overtimeMessage;
    QTest::newRow("failure with a short path") << texts().exportFailed + "/home/someone/log.txt" + texts().lineBreak
            + texts().failureCausePrefix + texts().causeNoPermission;
    // Wider than half the screen, where Qt starts breaking lines.
    QTest::newRow("one long line") << Gbk::fromUnicode(QString(46, u'长') + u"的。"_s);
}

void DialogsTest::boxBreaksTextOnlyWhereTheTextDoes()
{
    QFETCH(QByteArray, text);
    // The carriage returns are dropped and the text split on LF, giving the lines the text itself
    // has; the one-long-line row gives one line.
    const QStringList lines = Gbk::toUnicode(text).remove(u'\r').split(u'\n');
    int labelWidth = 0;
    int textHeight = 0;
    int lineSpacing = 0;
    QStringList tooWide;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        const QFontMetrics metrics = label->fontMetrics();
        labelWidth = label->contentsRect().width();
        // With word wrap, the label's height is what it needs at its width, otherwise its size
        // hint. With 3 lines and a line spacing of 20, the check below needs less than 3 × 20 + 10
        // = 70, so a fourth line, about 80, fails.
        textHeight = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        lineSpacing = metrics.lineSpacing();
        // Each line of the text must fit the label's width as drawn in the label's font.
        for (const QString &line : lines) {
            if (metrics.horizontalAdvance(line) > labelWidth)
                tooWide << line;
        }
        box->button(QMessageBox::Ok)->click();
    });
    // Shown as an information box with the overtime caption, the way the program shows such texts.
    Dialogs::showInformation(text, texts().overtimeCaption);

    // Any line wider than the label would be broken by Qt in a place where the text has no break.
    QVERIFY2(tooWide.isEmpty(), qPrintable(u"label %1 wide for: "_s.arg(labelWidth) + tooWide.join(u" / ")));
    // As many lines as the text has, not one more.
    QVERIFY2(textHeight < lines.size() * lineSpacing + lineSpacing / 2,
             qPrintable(u"%1 pixels high for %2 lines of %3"_s.arg(textHeight).arg(lines.size()).arg(lineSpacing)));
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
