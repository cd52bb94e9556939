#pragma once

#include "TimerPeriod.h"

#include <QtGlobal>

// A timer on the scenario's millisecond count that takes its period by the
// window timers' rule (TimerPeriod).
class SimulatedTimer
{
public:
    void setPeriod(int milliseconds, qint64 now)
    {
        switch (TimerPeriod::change(m_period, milliseconds)) {
        case TimerPeriod::Change::none: break;
        case TimerPeriod::Change::stop: m_period = 0; break;
        case TimerPeriod::Change::restart:
            m_period = milliseconds;
            m_due = now + milliseconds;
            break;
        }
    }

    int period() const { return m_period; }
    bool isRunning() const { return m_period > 0; }
    qint64 due() const { return m_due; }

    // Called as the event is delivered: the next one is one period later,
    // unless the handler writes a new period.
    void scheduleNext() { m_due += m_period; }

private:
    int m_period = 0;
    qint64 m_due = 0;
};
