// The timer-period rule on a real QTimer, as the countdown, the reminder and
// the popup's display timer use it. A restart shows in the time left to the
// next event, not in timerId(), which QTimer hands out again on a restart.

#include "TimerPeriod.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <limits>

class TestTimerPeriod : public QObject
{
    Q_OBJECT

private slots:
    void setPeriod_data();
    void setPeriod();
};

// Long enough that no row sees an event; short enough to tell from the others.
static constexpr int minute = 60'000;

void TestTimerPeriod::setPeriod_data()
{
    QTest::addColumn<int>("running"); // the period before, 0: stopped
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("period"); // after, 0: stopped
    QTest::addColumn<bool>("restarts");

    QTest::newRow("stopped, a period starts it") << 0 << minute << minute << true;
    QTest::newRow("stopped, 0 leaves it stopped") << 0 << 0 << 0 << false;
    QTest::newRow("stopped, a negative period leaves it stopped") << 0 << -1 << 0 << false;
    QTest::newRow("running, 0 stops it") << minute << 0 << 0 << false;
    QTest::newRow("running, a negative period stops it") << minute << -minute << 0 << false;
    QTest::newRow("running, the lowest int stops it") << minute << std::numeric_limits<int>::min() << 0 << false;
    QTest::newRow("running, its own period keeps its rhythm") << minute << minute << minute << false;
    QTest::newRow("running, a shorter period restarts it") << minute << 1000 << 1000 << true;
    QTest::newRow("running, a longer period restarts it") << minute << 2 * minute << 2 * minute << true;
}

void TestTimerPeriod::setPeriod()
{
    QFETCH(int, running);
    QFETCH(int, requested);
    QFETCH(int, period);
    QFETCH(bool, restarts);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    if (running > 0) {
        timer.start(running);
        // Some of the period has gone, so a restart shows as more time left.
        QTRY_VERIFY_WITH_TIMEOUT(timer.remainingTime() < running - 20, 10'000);
    }
    const int leftBefore = timer.remainingTime();
    QElapsedTimer sinceSet;
    sinceSet.start();

    TimerPeriod::set(timer, requested);

    const int left = timer.remainingTime();
    const qint64 elapsed = sinceSet.elapsed();
    QCOMPARE(timer.isActive(), period > 0);
    QCOMPARE(TimerPeriod::of(timer), period);
    if (period == 0)
        return;
    QCOMPARE(timer.interval(), period);
    QVERIFY2(left > 0 && left <= period, qPrintable(QString::number(left)));
    const QString times = QStringLiteral("%1 ms left, %2 before, %3 since").arg(left).arg(leftBefore).arg(elapsed);
    if (restarts) // a full period from the write, give or take the rounding to milliseconds
        QVERIFY2(left >= period - elapsed - 1, qPrintable(times));
    else // the event still due when it was
        QVERIFY2(left <= leftBefore, qPrintable(times));
}

QTEST_GUILESS_MAIN(TestTimerPeriod)
#include "tst_timerperiod.moc"
