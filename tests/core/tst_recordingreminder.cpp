// The recording reminder on its own: which of the reminder timer's events
// ask the user to write down the work, and what the count is after them.

#include "QuietWorkPeriodView.h"
#include "RecordingReminder.h"
#include "Texts.h"

#include <QTest>

namespace {

class NotificationCount final : public QuietWorkPeriodView
{
public:
    void showNotification(const PopupRequest &request) override { requests.append(request); }

    QList<PopupRequest> requests;
};

} // namespace

class RecordingReminderTest : public QObject
{
    Q_OBJECT

private slots:
    void events_data();
    void events();
    void asksWithTheReminder();
};

void RecordingReminderTest::events_data()
{
    QTest::addColumn<bool>("reset"); // as the work period does at Start
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("reminders");
    QTest::addColumn<int>("ticksAfter");

    // Before its first reset the threshold is 0, so the first event is one
    // past it.
    QTest::newRow("never reset: the first event reminds") << false << 1 << 1 << 0;
    QTest::newRow("after a reset: 360 events stay quiet") << true << 360 << 0 << 360;
    QTest::newRow("the 361st reminds and starts the count over") << true << 361 << 1 << 0;
    QTest::newRow("one into the second round") << true << 362 << 1 << 1;
    QTest::newRow("the 722nd reminds again") << true << 722 << 2 << 0;
}

void RecordingReminderTest::events()
{
    QFETCH(bool, reset);
    QFETCH(int, events);
    QFETCH(int, reminders);
    QFETCH(int, ticksAfter);

    RecordingReminder reminder;
    NotificationCount view;
    if (reset)
        reminder.reset();
    for (int i = 0; i < events; ++i)
        reminder.reminderTick(view);

    QCOMPARE(view.requests.size(), reminders);
    QCOMPARE(reminder.state().reminderTicks, ticksAfter);
    QCOMPARE(reminder.state().reminderThreshold, reset || reminders > 0 ? 360 : 0);
}

void RecordingReminderTest::asksWithTheReminder()
{
    RecordingReminder reminder;
    NotificationCount view;
    reminder.reminderTick(view);

    QCOMPARE(view.requests.size(), 1);
    QCOMPARE(view.requests[0].title, texts().popupTitle);
    QCOMPARE(view.requests[0].body, texts().reminderBody);
    QCOMPARE(view.requests[0].displayMs, 10000);
}

QTEST_GUILESS_MAIN(RecordingReminderTest)
#include "tst_recordingreminder.moc"
