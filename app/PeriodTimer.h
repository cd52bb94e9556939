#pragma once

#include <QObject>
#include <QTimer>

// A window timer addressed by its period, by the rule of TimerPeriod: 0 or
// less stops it, the period it already has changes nothing, any other period
// restarts it.
class PeriodTimer : public QObject
{
    Q_OBJECT

public:
    explicit PeriodTimer(QObject *parent = nullptr);

    void setPeriod(int milliseconds);
    int period() const;

signals:
    void timeout();

private:
    QTimer m_timer;
};
