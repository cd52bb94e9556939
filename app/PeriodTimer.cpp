#include "PeriodTimer.h"

#include "TimerPeriod.h"

PeriodTimer::PeriodTimer(QObject *parent)
    : QObject(parent)
{
    // A coarse timer may fire up to 5 % early; the countdown counts events,
    // so every early event would shorten the period.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PeriodTimer::timeout);
}

void PeriodTimer::setPeriod(int milliseconds)
{
    TimerPeriod::set(m_timer, milliseconds);
}

int PeriodTimer::period() const
{
    return TimerPeriod::of(m_timer);
}
