#pragma once

#include "WorkPeriodView.h"

// A work period view whose controls are empty and unticked and whose actions
// do nothing: a test overrides what it looks at.
class QuietWorkPeriodView : public WorkPeriodView
{
public:
    QByteArray minutesText() const override { return {}; }
    QByteArray contentText() const override { return {}; }
    void setDisplayText(const QByteArray &) override { }
    bool startDisabled() const override { return false; }
    void setStartDisabled(bool) override { }
    bool endDisabled() const override { return false; }
    void setEndDisabled(bool) override { }
    bool reminderOptionTicked() const override { return false; }
    void setReminderOptionTicked(bool) override { }
    bool overtimeOptionTicked() const override { return false; }
    void setCountdownTimerPeriod(int) override { }
    void setReminderTimerPeriod(int) override { }
    void appendToLog(const QByteArray &) override { }
    void showMessage(const QByteArray &, const QByteArray &) override { }
    void showNotification(const PopupRequest &) override { }
};
