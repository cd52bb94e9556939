#pragma once

#include <QWidget>

class LogEdit;
class PeriodTimer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The program's only permanent window: its controls at their places with
// their initial states, and the question before it closes. It holds no work
// period logic; MainWindowBinding connects the controls to the operations.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The client area; the window manager adds frame and title bar around it.
    static constexpr QSize clientSize{329, 489};
    // Frame and title bar included, as the window is centred on the screen.
    static constexpr QSize outerSize{335, 513};

    explicit MainWindow(QWidget *parent = nullptr);

    // The controls; the binding and the tests use them.
    QGroupBox *const group; // the frame around everything but the log
    QLineEdit *const display; // the red countdown, read-only
    QCheckBox *const reminderOption; // ask to note down the work every 361 reminder events
    QLabel *const minutesLabel;
    QLineEdit *const minutesEntry; // the work period's minutes, "25" at start
    QCheckBox *const overtimeOption; // count on past zero instead of ending the period
    QLineEdit *const contentEntry; // what the work is about, logged at Start
    QLabel *const contentLabel;
    QPushButton *const startButton;
    QPushButton *const endButton; // ends the period early
    QPushButton *const pauseButton; // pauses, and resumes a paused period
    LogEdit *const log; // the work log, which the user may edit too
    QPushButton *const clearButton; // back to the log's header, after a question
    QPushButton *const exportButton; // the log into a file chosen in the save dialog
    QPushButton *const hiddenTestButton; // part of the window's controls, never shown
    PeriodTimer *const countdownTimer; // one event a second while a period runs
    PeriodTimer *const reminderTimer; // the reminder's count, while the option is ticked

protected:
    void closeEvent(QCloseEvent *event) override;
};
