#pragma once

class QTimer;

// How the program's timers take a period, in milliseconds: 0 or less stops
// the timer; the period it already has changes nothing, so a running timer
// keeps its rhythm; any other period restarts it, its first event one full
// period later. The work period writes the countdown's and the reminder's
// periods again and again, and relies on a repeated write leaving the
// timer's rhythm alone; QTimer restarts on every start() or setInterval(),
// hence this rule in front of it.
class TimerPeriod
{
public:
    enum class Change { none, stop, restart };

    // What a timer now running at current milliseconds (0: stopped) does when
    // given requested; the simulated timers of the scenario runner follow it
    // too.
    static Change change(int current, int requested);

    // The period of a QTimer by this rule: its interval while it runs, 0 when
    // stopped.
    static int of(const QTimer &timer);
    // Gives a QTimer the requested period by this rule.
    static void set(QTimer &timer, int requested);
};
