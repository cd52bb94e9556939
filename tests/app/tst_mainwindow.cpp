// The main window bound to the work period, driven as a user would: clicks on
// its controls, boxes and the save dialog answered in advance, or looked at
// once they are open.

#include "Clock.h"
#include "Dialogs.h"
#include "FixedClock.h"
#include "Gbk.h"
#include "LogEdit.h"
#include "MainWindow.h"
#include "MainWindowBinding.h"
#include "OpenDialogs.h"
#include "PeriodTimer.h"
#include "Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types text as key events carrying it, Chinese and emoji included.
void typeText(QWidget *widget, const QString &text)
{
    // Press and release both carry the whole text, so several characters and surrogate pairs such
    // as an emoji arrive in one key event.
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInItsInitialState();
    void buttonsAndTimerReachTheirOperations();
    void remindersOptionIsGuardedWhileRunning();
    void overtimeOptionExplainsItself();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void exportWritesWhatTheUserTypedAndLaterEntries();
    void appendGoesToTheEndWhateverIsSelected();
    void closeQuestionCancelKeepsTheCountdownRunning();
    void closeQuestionOkCloses();

private:
    FixedClock m_clock;
    std::unique_ptr<MainWindow> m_window;
    // Every popup request the binding makes, in order; init empties it so counts start at zero.
    QList<PopupRequest> m_popups;
};

void MainWindowTest::init()
{
    m_popups.clear();
    m_window = std::make_unique<MainWindow>();
    new MainWindowBinding(*m_window, m_clock, [this](const PopupRequest &request) { m_popups.append(request); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowTest::cleanup()
{
    m_window.reset();
}

void MainWindowTest::startsInItsInitialState()
{
    MainWindow &w = *m_window;
    QCOMPARE(w.windowTitle(), u"Quenvalle"_s);
    QCOMPARE(w.display->text(), u"倒计时： 00 ：00"_s);
    QVERIFY(w.display->isReadOnly());
    QCOMPARE(w.minutesEntry->text(), u"25"_s);
    QCOMPARE(w.contentEntry->text(), QString());
    QVERIFY(!w.reminderOption->isChecked());
    QVERIFY(!w.overtimeOption->isChecked());
    for (QPushButton *button : {w.startButton, w.endButton, w.pauseButton, w.clearButton, w.exportButton})
        QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(button->text()));
    // The hidden test button is the one control of the window that must not show.
    QVERIFY(!w.hiddenTestButton->isVisible());
    QCOMPARE(w.countdownTimer->period(), 0);
    QCOMPARE(w.reminderTimer->period(), 0);
    // The header and one line break: exactly 20 bytes.
    QCOMPARE(w.log->gbkText(), texts().initialLog);
    // The header plus one line break, measured as GBK bytes.
    QCOMPARE(w.log->gbkText().size(), 20);
    QCOMPARE(w.size(), MainWindow::clientSize);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

void MainWindowTest::buttonsAndTimerReachTheirOperations()
{
    MainWindow &w = *m_window;
    w.contentEntry->setText(u"整理资料"_s);
    w.minutesEntry->setText(u"1"_s);
    QTest::mouseClick(w.startButton, Qt::LeftButton);
    QVERIFY(!w.startButton->isEnabled());
    QCOMPARE(w.display->text(), u"倒计时： 01 ：00"_s);
    // One tick a second while counting down.
    QCOMPARE(w.countdownTimer->period(), 1000);
    QVERIFY(w.log->toPlainText().endsWith(u"\n2015年3月7日9时5分7秒 开始工作！\n 工作内容：整理资料"_s));

    // Ticks are emitted by hand, so each one moves the display by exactly one second.
    emit w.countdownTimer->timeout();
    QCOMPARE(w.display->text(), u"倒计时： 00 ：59"_s);

    // Pausing disables start and end and stops the countdown timer (period 0); the second click
    // resumes it at 1000.
    QTest::mouseClick(w.pauseButton, Qt::LeftButton);
    QVERIFY(!w.startButton->isEnabled());
    QVERIFY(!w.endButton->isEnabled());
    QCOMPARE(w.countdownTimer->period(), 0);
    QTest::mouseClick(w.pauseButton, Qt::LeftButton);
    QVERIFY(w.startButton->isEnabled());
    QVERIFY(w.endButton->isEnabled());
    QCOMPARE(w.countdownTimer->period(), 1000);

    // Sixty ticks are more than the 59 seconds left, yet only one completion popup comes, and the
    // timer ends stopped at 00:00.
    for (int i = 0; i < 60; ++i)
        emit w.countdownTimer->timeout();
    QCOMPARE(m_popups.size(), 1);
    QCOMPARE(m_popups[0].title, texts().popupTitle);
    QCOMPARE(m_popups[0].body, texts().completionBody);
    QCOMPARE(w.display->text(), u"倒计时： 00 ：00"_s);
    QCOMPARE(w.countdownTimer->period(), 0);

    QTest::mouseClick(w.endButton, Qt::LeftButton);
    QVERIFY(w.log->toPlainText().endsWith(u"\n 任务总耗时： 00 分 00 秒！！\n2015年3月7日9时5分7秒 结束工作！"_s));
}

void MainWindowTest::remindersOptionIsGuardedWhileRunning()
{
    MainWindow &w = *m_window;
    QTest::mouseClick(w.reminderOption, Qt::LeftButton);
    QVERIFY(w.reminderOption->isChecked());
    QTest::mouseClick(w.startButton, Qt::LeftButton);
    // Checking the reminder option before starting makes the start arm the reminder timer at 100.
    QCOMPARE(w.reminderTimer->period(), 100);

    // Answers the box in advance; while the countdown runs the click is refused with a notice, the
    // box unchecks, and the reminder timer keeps its period of 100.
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(w.reminderOption, Qt::LeftButton);
    QVERIFY(!w.reminderOption->isChecked());
    const Dialogs::AnsweredBox seen = Dialogs::lastAnsweredBox();
    QCOMPARE(seen.caption, u"友情提示"_s);
    QCOMPARE(seen.text, u"计时已经开始，请在 计时 开始前处理！"_s);
    QCOMPARE(w.reminderTimer->period(), 100);

    // 361 ticks give exactly one reminder popup.
    for (int i = 0; i < 361; ++i)
        emit w.reminderTimer->timeout();
    QCOMPARE(m_popups.size(), 1);
    QCOMPARE(m_popups[0].body, texts().reminderBody);
}

void MainWindowTest::overtimeOptionExplainsItself()
{
    // The overtime option's box is answered in advance; the click still leaves it checked.
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(m_window->overtimeOption, Qt::LeftButton);
    QVERIFY(m_window->overtimeOption->isChecked());
    const Dialogs::AnsweredBox seen = Dialogs::lastAnsweredBox();
    QCOMPARE(seen.caption, u"提示："_s);
    QVERIFY(seen.text.startsWith(u"如果您开启了超时计时"_s));
}

void MainWindowTest::clearAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("logAfter");
    // OK leaves the cleared log, Cancel leaves the initial log untouched.
    QTest::newRow("OK") << QMessageBox::Ok << texts().clearedLog;
    QTest::newRow("Cancel") << QMessageBox::Cancel << texts().initialLog;
}

void MainWindowTest::clearAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, logAfter);
    Dialogs::setNextAnswer(answer);
    QTest::mouseClick(m_window->clearButton, Qt::LeftButton);
    const Dialogs::AnsweredBox seen = Dialogs::lastAnsweredBox();
    QCOMPARE(seen.caption, u"询问："_s);
    QCOMPARE(seen.text, u"您是否清空工作记录？"_s);
    QCOMPARE(m_window->log->gbkText(), logAfter);
}

void MainWindowTest::exportWritesWhatTheUserTypedAndLaterEntries()
{
    MainWindow &w = *m_window;
    // Removed with its files when the test returns.
    QTemporaryDir dir;
    // Clicking the viewport gives the log the focus so the typed keys reach it.
    QTest::mouseClick(w.log->viewport(), Qt::LeftButton);
    w.log->moveCursor(QTextCursor::End);
    typeText(w.log, u"手写"_s);
    QTest::keyClick(w.log, Qt::Key_Return);
    typeText(w.log, u"note 😀"_s);
    // Export writes the whole text, so the caret's place makes no difference.
    w.log->moveCursor(QTextCursor::Start); // the caret elsewhere does not matter
    QTest::mouseClick(w.startButton, Qt::LeftButton);

    // A name without suffix gets "txt"; the dialog accepts a file that does not exist yet.
    QString title;
    whenSaveDialogShown([&](const QString &shownTitle) {
        title = shownTitle;
        // A path with no suffix; the check below expects ".txt" added.
        return std::optional(QDir::toNativeSeparators(dir.filePath(u"worklog"_s)));
    });
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(title, u"选择保存地址："_s);
    QCOMPARE(Dialogs::lastAnsweredBox().text, u"恭喜，保存成功！"_s);

    QFile file(dir.filePath(u"worklog.txt"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds GBK bytes with CRLF where the log shows a line break: the initial log, the
    // typed lines, then the start line and an empty content line.
    QCOMPARE(file.readAll(),
             texts().initialLog + Gbk::fromUnicode(u"手写\r\nnote 😀")
                 + Gbk::fromUnicode(u"\r\n2015年3月7日9时5分7秒 开始工作！\r\n 工作内容："));

    // The second Export proposes the first one's file.
    Dialogs::setNextSavePath(std::nullopt);
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(Dialogs::lastProposedSavePath(), QDir::toNativeSeparators(file.fileName()));
}

void MainWindowTest::appendGoesToTheEndWhateverIsSelected()
{
    MainWindow &w = *m_window;
    w.log->setFocus();
    // Selects the first four characters to show that an appended entry ignores the selection and
    // caret.
    QTextCursor selection(w.log->document());
    selection.setPosition(0);
    selection.setPosition(4, QTextCursor::KeepAnchor);
    w.log->setTextCursor(selection);
    QTest::mouseClick(w.pauseButton, Qt::LeftButton);

    QVERIFY(w.log->toPlainText().startsWith(u"我的番茄工作记录：\n\n"_s));
    QVERIFY(w.log->toPlainText().endsWith(u" 暂停工作！"_s));
    // characterCount() includes the final paragraph separator, so minus one is the last caret
    // position.
    QCOMPARE(w.log->textCursor().position(), w.log->document()->characterCount() - 1);
    // The entry is not on the undo stack.
    w.log->undo();
    QVERIFY(w.log->toPlainText().endsWith(u" 暂停工作！"_s));
}

void MainWindowTest::closeQuestionCancelKeepsTheCountdownRunning()
{
    MainWindow &w = *m_window;
    QTest::mouseClick(w.startButton, Qt::LeftButton);
    const QString started = w.display->text();

    // The countdown ticks on while the question is open: its timer stays
    // armed, and a tick delivered by the box's event loop reaches it.
    ShownBox seen;
    int periodWhileOpen = 0;
    QString displayWhileOpen;
    whenBoxShown([&](const ShownBox &box) {
        seen = box;
        periodWhileOpen = w.countdownTimer->period();
        emit w.countdownTimer->timeout();
        displayWhileOpen = w.display->text();
        return QMessageBox::Cancel;
    });
    // close() returns false when the question is cancelled.
    QVERIFY(!w.close());
    QCOMPARE(seen.caption, u"询问："_s);
    QCOMPARE(seen.text, u"您是否确认关闭程序？"_s);
    QCOMPARE(periodWhileOpen, 1000);
    QVERIFY(displayWhileOpen != started);
    // One tick from the default 25 minutes gives 24:59.
    QCOMPARE(displayWhileOpen, u"倒计时： 24 ：59"_s);
    QVERIFY(w.isVisible());
    QCOMPARE(w.countdownTimer->period(), 1000);
    QCOMPARE(w.display->text(), u"倒计时： 24 ：59"_s);
}

void MainWindowTest::closeQuestionOkCloses()
{
    // OK lets the close go ahead, and the window is hidden.
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(Dialogs::lastAnsweredBox().text, u"您是否确认关闭程序？"_s);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
