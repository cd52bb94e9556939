// Windows' own message boxes and save dialog as the program opens them,
// looked at and answered through the Windows API while they are open. The
// looking is done by a Qt timer: that it runs at all shows that timers go on
// while a box or the dialog is open, as the countdown needs.

#include "DialogWindows.h"
#include "Dialogs.h"
#include "Gbk.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Steps run one after another from a timer, each on its ticks until it says
// it is done: they go on inside the event loop of whatever box or dialog
// the test opens meanwhile.
class Steps
{
public:
    explicit Steps(std::vector<std::function<bool()>> steps)
        : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_next < m_steps.size() && m_steps[m_next]())
                ++m_next;
        });
        m_timer.start(20);
    }
    bool allDone() const { return m_next == m_steps.size(); }

private:
    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
    QTimer m_timer;
};

const QString saveTitle = u"选择保存地址："_s;

} // namespace

class NativeDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void boxIsTaskModalWithoutOwnerOrIcon_data();
    void boxIsTaskModalWithoutOwnerOrIcon();
    void saveDialog_data();
    void saveDialog();
};

void NativeDialogsTest::boxIsTaskModalWithoutOwnerOrIcon_data()
{
    QTest::addColumn<bool>("question"); // else information
    QTest::addColumn<int>("command"); // what the user does: a button, or the close box
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("question, OK") << true << IDOK << true;
    QTest::newRow("question, Cancel") << true << IDCANCEL << false;
    QTest::newRow("question, close box") << true << 0 << false;
    QTest::newRow("information, OK") << false << IDOK << true;
}

void NativeDialogsTest::boxIsTaskModalWithoutOwnerOrIcon()
{
    QFETCH(bool, question);
    QFETCH(int, command);
    QFETCH(bool, confirmed);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const QString caption = question ? u"询问："_s : u"信息："_s;
    const QString text = question ? u"您是否清空工作记录？"_s : u"恭喜，保存成功！"_s;

    HWND box = nullptr;
    HWND owner = nullptr;
    bool windowEnabled = true;
    QString shownText;
    bool hasIcon = false;
    bool hasCancel = false;
    LRESULT defaultButton = 0;
    const Steps steps({
        [&] { return (box = findDialog(caption)) != nullptr; },
        [&] {
            owner = GetWindow(box, GW_OWNER);
            windowEnabled = IsWindowEnabled(handle);
            shownText = boxText(box);
            for (HWND child : childWindows(box)) {
                if (className(child) == u"Static"_s && IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0))
                    hasIcon = true;
            }
            hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
            defaultButton = SendMessageW(box, DM_GETDEFID, 0, 0);
            if (command)
                press(box, command);
            else
                PostMessageW(box, WM_CLOSE, 0, 0);
            return true;
        },
    });
    const bool answer = question ? Dialogs::askQuestion(Gbk::fromUnicode(text), Gbk::fromUnicode(caption))
                                 : (Dialogs::showInformation(Gbk::fromUnicode(text), Gbk::fromUnicode(caption)), true);

    QVERIFY2(steps.allDone(), "the box was not found");
    QCOMPARE(answer, confirmed);
    QVERIFY2(!owner, "the box has an owner window");
    QVERIFY2(!windowEnabled, "the program's window took input while the box was open");
    QVERIFY(IsWindowEnabled(handle));
    QCOMPARE(shownText, text);
    QVERIFY2(!hasIcon, "the box shows an icon");
    QCOMPARE(hasCancel, question);
    QCOMPARE(LOWORD(defaultButton), IDOK);
}

void NativeDialogsTest::saveDialog_data()
{
    QTest::addColumn<QString>("last"); // the last path, in the scratch folder; empty: none
    QTest::addColumn<QString>("typed"); // into the file name field, then OK; empty: Cancel at once
    QTest::addColumn<int>("replace"); // the answer to "replace it?", 0 when it is not asked
    QTest::addColumn<QString>("chosen"); // in the folder the dialog opened in; empty: cancelled
    QTest::newRow("first time: the documents folder") << QString() << QString() << 0 << QString();
    QTest::newRow("the last path, confirmed") << u"last.txt"_s << u"last.txt"_s << 0 << u"last.txt"_s;
    QTest::newRow("a new name gets the suffix") << u"last.txt"_s << u"log"_s << 0 << u"log.txt"_s;
    QTest::newRow("a name with a suffix keeps it") << u"last.txt"_s << u"log.text"_s << 0 << u"log.text"_s;
    QTest::newRow("an existing file, replaced") << u"last.txt"_s << u"exists.txt"_s << IDYES << u"exists.txt"_s;
    QTest::newRow("an existing file, kept") << u"last.txt"_s << u"exists.txt"_s << IDNO << QString();
    // The drive exported to last may be gone: the dialog opens all the same.
    QTest::newRow("the last path's folder is gone") << u"gone\\last.txt"_s << u"log"_s << 0 << u"log.txt"_s;
}

void NativeDialogsTest::saveDialog()
{
    QFETCH(QString, last);
    QFETCH(QString, typed);
    QFETCH(int, replace);
    QFETCH(QString, chosen);
    QTemporaryDir scratch;
    const QString folder = QDir::toNativeSeparators(scratch.path());
    QFile exists(scratch.filePath(u"exists.txt"_s));
    QVERIFY(exists.open(QIODevice::WriteOnly));
    exists.close();
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto handle = reinterpret_cast<HWND>(window.winId());

    HWND dialog = nullptr;
    HWND owner = nullptr;
    QString openedIn;
    QString proposed;
    bool replaceAsked = false;
    std::vector<std::function<bool()>> actions{
        [&] { return (dialog = findDialog(saveTitle)) != nullptr; },
        [&] {
            owner = GetWindow(dialog, GW_OWNER);
            openedIn = folderOf(dialog);
            proposed = windowText(fileNameField(dialog));
            if (typed.isEmpty()) {
                press(dialog, IDCANCEL);
                return true;
            }
            SetWindowTextW(fileNameField(dialog), typed.toStdWString().c_str());
            press(dialog, IDOK);
            return true;
        },
    };
    if (replace) {
        actions.push_back([&] {
            const HWND box = findDialog(QString(), dialog);
            if (!box)
                return false;
            replaceAsked = true;
            press(box, replace);
            return true;
        });
    }
    if (replace == IDNO) {
        // The dialog stays open for another name.
        actions.push_back([&] {
            if (!IsWindowEnabled(dialog))
                return false;
            press(dialog, IDCANCEL);
            return true;
        });
    }
    const Steps steps(std::move(actions));
    const QString current = QDir::currentPath();
    const std::optional<QString> answer = Dialogs::askSavePath(last.isEmpty() ? QString() : folder + u'\\' + last);

    QVERIFY2(steps.allDone(), "the dialog, or its question, was not found");
    QCOMPARE(answer.value_or(QString()), chosen.isEmpty() ? QString() : openedIn + u'\\' + chosen);
    QCOMPARE(owner, handle);
    QCOMPARE(replaceAsked, replace != 0);
    // Left where it was: a current folder cannot be removed.
    QCOMPARE(QDir::currentPath(), current);
    if (last.isEmpty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(openedIn, QDir::toNativeSeparators(documents));
        QCOMPARE(proposed, QString());
    } else if (last == u"last.txt"_s) {
        QCOMPARE(openedIn, folder);
        QCOMPARE(proposed, last);
    }
}

QTEST_MAIN(NativeDialogsTest)
#include "tst_nativedialogs.moc"
