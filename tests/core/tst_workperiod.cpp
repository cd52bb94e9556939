// What Start makes of every kind of minutes entry, and the first tick after
// it: the length read from the entry, saturated where it does not fit in 32
// bits, and the display texts, never a wrapped or undefined result.

#include "Clock.h"
#include "FixedClock.h"
#include "Gbk.h"
#include "GbkLiteral.h"
#include "QuietWorkPeriodView.h"
#include "WorkPeriod.h"
#include "WorkPeriodView.h"

#include <QTest>

#include <limits>

namespace {

// The controls as plain values; only what Start and a tick touch.
class FakeView final : public QuietWorkPeriodView
{
public:
    // Each override reads or writes one plain field, so the test sets the entry and reads the
    // display directly.
    QByteArray minutesText() const override { return minutes; }
    void setDisplayText(const QByteArray &text) override { display = text; }
    bool startDisabled() const override { return startOff; }
    void setStartDisabled(bool disabled) override { startOff = disabled; }
    // Always ticked, so any tick past zero shows the overtime text instead of a negative
    // countdown.
    bool overtimeOptionTicked() const override { return true; }

    QByteArray minutes;
    QByteArray display;
    bool startOff = false;
};

// The bounds that the total saturates to once minutes × 60 no longer fits in qint32.
constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();

} // namespace

class WorkPeriodTest : public QObject
{
    Q_OBJECT

private slots:
    void minutesEntry_data();
    void minutesEntry();
};

// The start display shows the entry's own bytes between the prefix and :00. The first tick shows
// the total less one second, split into minutes and seconds. For example, 25 gives 1500 seconds,
// and 1499 shows as 24 and 59.
void WorkPeriodTest::minutesEntry_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<qint32>("totalSeconds");
    QTest::addColumn<QByteArray>("startDisplay");
    QTest::addColumn<QByteArray>("firstTickDisplay");

    // With the overtime option ticked, a tick past zero shows the overtime text.
    QTest::newRow("default") << QByteArray("25") << 1500 << gbk(u"倒计时： 25 ：00") << gbk(u"倒计时： 24 ：59");
    // An empty entry reads as 0 and shows as 0, just as twoDigitText turns an empty text into 0.
    // The first tick is then already one second of overtime.
    QTest::newRow("empty") << QByteArray() << 0 << gbk(u"倒计时： 0 ：00") << gbk(u"工作超时： 00 ：01");
    QTest::newRow("blanks") << QByteArray("   ") << 0 << gbk(u"倒计时：     ：00") << gbk(u"工作超时： 00 ：01");
    QTest::newRow("ideographic blanks") << gbk(u"\u3000\u3000") << 0 << gbk(u"倒计时： \u3000\u3000 ：00")
                                        << gbk(u"工作超时： 00 ：01");
    QTest::newRow("full-width digits") << gbk(u"２５") << 1500 << gbk(u"倒计时： ２５ ：00")
                                       << gbk(u"倒计时： 24 ：59");
    QTest::newRow("full-width minus") << gbk(u"－５") << -300 << gbk(u"倒计时： －５ ：00")
                                      << gbk(u"工作超时： 05 ：01");
    QTest::newRow("full-width plus") << gbk(u"＋１") << 60 << gbk(u"倒计时： ＋１ ：00") << gbk(u"倒计时： 00 ：59");
    // -3 gives -180 seconds; one tick later the total is -181, shown as 3 minutes 1 second of
    // overtime.
    QTest::newRow("negative") << QByteArray("-3") << -180 << gbk(u"倒计时： -3 ：00") << gbk(u"工作超时： 03 ：01");
    // 35791394 × 60 = 2147483640 still fits. The next row's 35791395 × 60 = 2147483700 passes
    // 2147483647 and saturates, so its first tick shows 2147483646 seconds as 35791394 minutes and
    // 6 seconds.
    QTest::newRow("largest that fits") << QByteArray("35791394") << 2147483640 << gbk(u"倒计时： 35791394 ：00")
                                       << gbk(u"倒计时： 35791393 ：59");
    QTest::newRow("times 60 beyond 32 bits")
        << QByteArray("35791395") << int32Max << gbk(u"倒计时： 35791395 ：00") << gbk(u"倒计时： 35791394 ：06");
    QTest::newRow("2^31") << QByteArray("2147483648") << int32Max << gbk(u"倒计时： 2147483648 ：00")
                          << gbk(u"倒计时： 35791394 ：06");
    QTest::newRow("a hundred digits") << QByteArray(100, '9') << int32Max
                                      << gbk(u"倒计时： ") + QByteArray(100, '9') + gbk(u" ：00")
                                      << gbk(u"倒计时： 35791394 ：06");
    // The overtime of the most negative length is one second past 2^31: its
    // texts need more than 32 bits, and come out exact.
    QTest::newRow("most negative") << QByteArray("-35791395") << int32Min << gbk(u"倒计时： -35791395 ：00")
                                   << gbk(u"工作超时： 35791394 ：09");
    QTest::newRow("control characters first")
        << QByteArray("\t\n\v\f\r25") << 1500 << gbk(u"倒计时： \t\n\v\f\r25 ：00") << gbk(u"倒计时： 24 ：59");
    // The literal is split so that \x01 does not take the 2 and 5 as hex digits. 0x01 is not
    // skipped as white space, so no digit is read and the total is 0.
    QTest::newRow("other control character") << QByteArray("\x01"
                                                           "25")
                                             << 0
                                             << gbk(u"倒计时： \u0001"
                                                    "25 ：00")
                                             << gbk(u"工作超时： 00 ：01");
    // The explicit size 3 keeps the NUL, which would otherwise end a plain C string. The split
    // stops the NUL and 5 from reading as one octal escape. Reading stops at the NUL, so only 2
    // minutes, that is 120 seconds, are taken.
    QTest::newRow("NUL inside") << QByteArray("2\0"
                                              "5",
                                              3)
                                << 120
                                << gbk(u"倒计时： ")
            + QByteArray("2\0"
                         "5",
                         3)
            + gbk(u" ：00") << gbk(u"倒计时： 01 ：59");
    // 0xFF starts no GBK character, so no digit is read and the total is 0, while the display
    // still shows the bytes unchanged.
    QTest::newRow("not GBK") << QByteArray("\xFF\xFF"
                                           "25")
                             << 0
                             << gbk(u"倒计时： ")
            + "\xFF\xFF"
              "25"
            + gbk(u" ：00") << gbk(u"工作超时： 00 ：01");
    // A lead byte with no trail byte after the digits only ends the reading, so 25 minutes are
    // kept.
    QTest::newRow("lone lead byte at the end")
        << QByteArray("25\x81") << 1500 << gbk(u"倒计时： ") + "25\x81" + gbk(u" ：00") << gbk(u"倒计时： 24 ：59");
}

void WorkPeriodTest::minutesEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(qint32, totalSeconds);
    QFETCH(QByteArray, startDisplay);
    QFETCH(QByteArray, firstTickDisplay);

    FakeView view;
    view.minutes = entry;
    FixedClock clock;
    WorkPeriod period(view, clock);
    // Start reads the entry and fills the display; the tick then counts one second down from the
    // total.
    period.startPeriod();
    QCOMPARE(period.state().totalSeconds, totalSeconds);
    QCOMPARE(view.display, startDisplay);
    period.tick();
    QCOMPARE(view.display, firstTickDisplay);
}

QTEST_GUILESS_MAIN(WorkPeriodTest)
#include "tst_workperiod.moc"
