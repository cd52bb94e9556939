// The main window from the keyboard alone: where the focus starts, how Tab
// and Shift+Tab walk the controls (the log included) and that the skin shows
// which control has the focus.

#include "ControlSkin.h"
#include "ControlSkinStyle.h"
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
    void focusIsMarked_data();
    void focusIsMarked();

private:
    // Made in init and reset in cleanup, so every test function starts from a new window.
    std::unique_ptr<MainWindow> m_window;
};

void KeyboardTest::init()
{
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // The window must be active for focusWidget() to return its controls and for key clicks to
    // move focus within it.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void KeyboardTest::cleanup()
{
    m_window.reset();
    // Removes the skin that focusIsMarked applies, after the window using it is gone.
    removeControlSkin();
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
    // The walk from the minutes entry: ten presses go all the way round and end back on it.
    QList<QWidget *> expected{w.reminderOption, w.overtimeOption, w.contentEntry, w.startButton,
                              w.endButton,      w.pauseButton,    w.log,          w.clearButton,
                              w.exportButton,   w.minutesEntry};
    if (modifiers & Qt::ShiftModifier) {
        std::reverse(expected.begin(), expected.end());
        // Reversing gives minutes, export, clear … reminder; moving the minutes entry to the end
        // makes the Shift+Tab walk start at export and end on the minutes entry again.
        expected.append(expected.takeFirst()); // from the minutes entry back to it
    }
    // Taken before the walk, to show that Tab moved focus through the log without typing into it.
    const QString log = w.log->toPlainText();

    QList<QWidget *> visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each press goes to whichever widget has the focus now, as a real key press would.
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
    // With the caret at the end, the tab and the "x" land last, so endsWith can find them.
    w.log->moveCursor(QTextCursor::End);
    QTest::keyClick(w.log, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(w.log, u"x"_s);
    QCOMPARE(QApplication::focusWidget(), w.log);
    QVERIFY2(w.log->toPlainText().endsWith(u"\tx"_s), qPrintable(w.log->toPlainText()));
}

// How many pixels of a control show the skin's focus mark.
static qsizetype focusMarkPixels(QWidget *control)
{
    // The colour comes from the application's style, so callers apply the skin before counting.
    const QColor mark = qobject_cast<ControlSkinStyle *>(QApplication::style())->focusMarkColour();
    const QImage image = control->grab().toImage();
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == mark.rgb();
    return count;
}

void KeyboardTest::focusIsMarked_data()
{
    // Counted along the walk checked by tabWalksEveryControl: reminder option 1st, start button
    // 4th, export button 9th.
    QTest::addColumn<int>("tabs"); // from the minutes entry
    QTest::addColumn<QString>("control");
    QTest::newRow("check box 6分钟提醒") << 1 << u"reminderOption"_s;
    QTest::newRow("button 开始") << 4 << u"startButton"_s;
    QTest::newRow("button 导出") << 9 << u"exportButton"_s;
}

void KeyboardTest::focusIsMarked()
{
    QFETCH(int, tabs);
    QFETCH(QString, control);
    MainWindow &w = *m_window;
    const QHash<QString, QWidget *> controls{{u"reminderOption"_s, w.reminderOption},
                                             {u"startButton"_s, w.startButton},
                                             {u"exportButton"_s, w.exportButton}};
    QWidget *target = controls.value(control);
    applyControlSkin(ColourScheme::OliveGreen);

    // No mark before the control has the focus, so pixels found later come from the focus.
    QCOMPARE(focusMarkPixels(target), 0);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    // A ring around the face or box: at least its two long sides.
    QVERIFY2(focusMarkPixels(target) >= 2 * 8, qPrintable(QString::number(focusMarkPixels(target))));
    // Moving the focus on must take the mark away again.
    QTest::keyClick(target, Qt::Key_Tab);
    QCOMPARE(focusMarkPixels(target), 0);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
