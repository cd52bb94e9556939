/*
 * Applies the TimerPeriod rule to QTimers: change decides what to do, of reads the current period,
 * and set acts on the timer.
 */
#include "TimerPeriod.h"

#include <QTimer>

TimerPeriod::Change TimerPeriod::change(int current, int requested)
{
    // Negative requests count as 0, so −5 stops a running timer and changes nothing on a stopped
    // one.
    const int wanted = qMax(requested, 0);
    if (wanted == current)
        return Change::none;
    if (wanted == 0)
        return Change::stop;
    return Change::restart;
}

int TimerPeriod::of(const QTimer &timer)
{
    return timer.isActive() ? timer.interval() : 0;
}

void TimerPeriod::set(QTimer &timer, int requested)
{
    switch (change(of(timer), requested)) {
    case Change::none: break;
    case Change::stop: timer.stop(); break;
    case Change::restart: timer.start(requested); break;
    }
}
