// The main window from the keyboard alone: where the focus starts, how Tab
// and Shift+Tab walk the controls, the log included.

#include "LogEdit.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheMinutesSelected();
    void tabWalksEveryControl_data();
    void tabWalksEveryControl();
    void ctrlTabTypesATabIntoTheLog();

private:
    std::unique_ptr<MainWindow> m_window;
};

void KeyboardTest::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void KeyboardTest::cleanup()
{
    m_window.reset();
}

void KeyboardTest::startsWithTheMinutesSelected()
{
    MainWindow &w = *m_window;
    QCOMPARE(QApplication::focusWidget(), w.minutesEntry);
    QCOMPARE(w.minutesEntry->selectedText(), u"25"_s);
    // The first digit typed replaces the 25.
    QTest::keyClicks(QApplication::focusWidget(), u"40"_s);
    QCOMPARE(w.minutesEntry->text(), u"40"_s);
}

void KeyboardTest::tabWalksEveryControl_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void KeyboardTest::tabWalksEveryControl()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindow &w = *m_window;
    QList<QWidget *> expected {w.reminderOption, w.overtimeOption, w.contentEntry, w.startButton, w.endButton,
                               w.pauseButton,    w.log,            w.clearButton,  w.exportButton, w.minutesEntry};
    if (modifiers & Qt::ShiftModifier) {
        std::reverse(expected.begin(), expected.end());
        expected.append(expected.takeFirst()); // from the minutes entry back to it
    }
    const QString log = w.log->toPlainText();

    QList<QWidget *> visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.append(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);
    // Passing through the log typed nothing into it.
    QCOMPARE(w.log->toPlainText(), log);
}

void KeyboardTest::ctrlTabTypesATabIntoTheLog()
{
    MainWindow &w = *m_window;
    w.log->setFocus(Qt::TabFocusReason);
    w.log->moveCursor(QTextCursor::End);
    QTest::keyClick(w.log, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(w.log, u"x"_s);
    QCOMPARE(QApplication::focusWidget(), w.log);
    QVERIFY2(w.log->toPlainText().endsWith(u"\tx"_s), qPrintable(w.log->toPlainText()));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
