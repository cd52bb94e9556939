/*
 * Counts reminder ticks, shows the reminder notification once the count passes the threshold, and
 * then starts counting again.
 */
#include "RecordingReminder.h"

#include "SaturatingInt32.h"
#include "Texts.h"
#include "WorkPeriodView.h"

void RecordingReminder::reset()
{
    m_state.reminderTicks = 0;
    m_state.reminderThreshold = threshold;
}

void RecordingReminder::reminderTick(WorkPeriodView &view)
{
    m_state.reminderTicks = SaturatingInt32::increment(m_state.reminderTicks);
    // With threshold 3, the fourth tick makes 3 − 4 negative, so the count resets and the popup
    // shows.
    if (qint64(m_state.reminderThreshold) - m_state.reminderTicks >= 0)
        return;
    reset();
    view.showNotification({texts().popupTitle, texts().reminderBody, notificationDisplayMs});
}
