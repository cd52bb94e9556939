// The value conversions behind every display text and log line.

#include "GbkLiteral.h"
#include "ValueTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Tables are written in UTF-8 and compared in the program's GBK.

class ValueTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void dateTimeText_data();
    void dateTimeText();
    void twoDigitText_data();
    void twoDigitText();
    void minuteSecondTexts_data();
    void minuteSecondTexts();
    void floorToInteger_data();
    void floorToInteger();
    void textToInteger_data();
    void textToInteger();
};

// Each row keeps the date and varies the time. Trailing zero fields are left off: seconds first,
// then minutes, then the whole time at midnight. A zero field before a nonzero one is still
// written, as the minute-zero-inside and hour-zero-shown rows show.
void ValueTextsTest::dateTimeText_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("hour minute second") << QTime(9, 5, 7) << gbk(u"2015年3月7日9时5分7秒");
    QTest::newRow("seconds zero") << QTime(9, 5, 0) << gbk(u"2015年3月7日9时5分");
    QTest::newRow("whole hour") << QTime(9, 0, 0) << gbk(u"2015年3月7日9时");
    QTest::newRow("midnight") << QTime(0, 0, 0) << gbk(u"2015年3月7日");
    QTest::newRow("minute zero inside") << QTime(10, 0, 30) << gbk(u"2015年3月7日10时0分30秒");
    QTest::newRow("hour zero shown") << QTime(0, 5, 0) << gbk(u"2015年3月7日0时5分");
    QTest::newRow("last second of day") << QTime(23, 59, 59) << gbk(u"2015年3月7日23时59分59秒");
}

void ValueTextsTest::dateTimeText()
{
    QFETCH(QTime, time);
    QFETCH(QByteArray, expected);
    // The date is fixed, so only the time part differs between rows and the expected texts do not
    // depend on the day the test runs.
    QCOMPARE(::dateTimeText(QDateTime(QDate(2015, 3, 7), time, Qt::UTC)), expected);
}

// Padding counts bytes, not digits or characters. A text shorter than two bytes gets one '0' in
// front: "7" becomes "07" and an empty text becomes just "0". "-1" and a single two-byte GBK
// character are already two bytes long, so they stay as they are.
void ValueTextsTest::twoDigitText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one digit") << QByteArray("7") << QByteArray("07");
    QTest::newRow("zero") << QByteArray("0") << QByteArray("00");
    QTest::newRow("empty") << QByteArray() << QByteArray("0");
    QTest::newRow("negative one digit stays") << QByteArray("-1") << QByteArray("-1");
    QTest::newRow("two digits") << QByteArray("59") << QByteArray("59");
    QTest::newRow("three digits") << QByteArray("100") << QByteArray("100");
    QTest::newRow("one Chinese character is two bytes") << gbk(u"五") << gbk(u"五");
}

void ValueTextsTest::twoDigitText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(::twoDigitText(text), expected);
}

// Minutes are the floor of seconds / 60, while the seconds text keeps the sign of the truncated
// remainder. For example, -61 gives floor(-1.02) = -2 minutes and -61 % 60 = -1 second; -60 gives
// -1 and 00. Both parts are then padded to two bytes.
void ValueTextsTest::minuteSecondTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QByteArray>("minutes");
    QTest::addColumn<QByteArray>("secondsText");
    QTest::newRow("1500") << qint64(1500) << QByteArray("25") << QByteArray("00");
    QTest::newRow("1499") << qint64(1499) << QByteArray("24") << QByteArray("59");
    QTest::newRow("65") << qint64(65) << QByteArray("01") << QByteArray("05");
    QTest::newRow("9") << qint64(9) << QByteArray("00") << QByteArray("09");
    QTest::newRow("0") << qint64(0) << QByteArray("00") << QByteArray("00");
    QTest::newRow("-1") << qint64(-1) << QByteArray("-1") << QByteArray("-1");
    QTest::newRow("-60") << qint64(-60) << QByteArray("-1") << QByteArray("00");
    QTest::newRow("-61") << qint64(-61) << QByteArray("-2") << QByteArray("-1");
    QTest::newRow("-301") << qint64(-301) << QByteArray("-6") << QByteArray("-1");
    QTest::newRow("6000") << qint64(6000) << QByteArray("100") << QByteArray("00");
    QTest::newRow("overtime 1") << qint64(1) << QByteArray("00") << QByteArray("01");
    QTest::newRow("overtime 61") << qint64(61) << QByteArray("01") << QByteArray("01");
    // The remainder of the two extreme 32-bit counters still has exact texts.
    QTest::newRow("below int32") << qint64(-2147483649LL) << QByteArray("-35791395") << QByteArray("-9");
    // 4294967295 = 71582788 × 60 + 15. In the row above, -2147483649 floors to -35791395 minutes
    // and leaves a truncated remainder of -9, so neither part is cut down to 32 bits.
    QTest::newRow("above int32") << qint64(4294967295LL) << QByteArray("71582788") << QByteArray("15");
}

void ValueTextsTest::minuteSecondTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QByteArray, minutes);
    QFETCH(QByteArray, secondsText);
    const MinuteSecondTexts texts = ::minuteSecondTexts(seconds);
    QCOMPARE(texts.minutes, minutes);
    QCOMPARE(texts.seconds, secondsText);
}

// A value within 1e-12 below a whole number counts as that number, so 2.9999999999999 gives 3 and
// -2.9999999999999 gives -3 rather than -4. Results outside qint32 saturate at its bounds, and NaN
// gives 0.
void ValueTextsTest::floorToInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("positive fraction") << 24.98 << 24;
    QTest::newRow("small negative") << -0.0167 << -1;
    QTest::newRow("negative fraction") << -5.0167 << -6;
    QTest::newRow("whole") << 25.0 << 25;
    QTest::newRow("within 1e-12 of the next whole") << 2.9999999999999 << 3;
    QTest::newRow("within 1e-12 below zero") << -2.9999999999999 << -3;
    QTest::newRow("beyond int32") << 1e20 << std::numeric_limits<qint32>::max();
    QTest::newRow("below int32") << -1e20 << std::numeric_limits<qint32>::min();
    QTest::newRow("not a number") << std::nan("") << 0;
}

void ValueTextsTest::floorToInteger()
{
    QFETCH(double, value);
    QFETCH(qint32, expected);
    QCOMPARE(::floorToInteger(value), expected);
}

// Reading skips leading C white space and ideographic spaces, takes one ASCII or full-width sign
// directly before the digits, accepts ASCII and full-width digits, and stops at the first other
// character. If no digit is read the result is 0. Values outside qint32 saturate, and leading
// zeros do not count towards that overflow.
void ValueTextsTest::textToInteger_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("expected");
    QTest::newRow("plain") << QByteArray("25") << 25;
    QTest::newRow("full-width digits") << gbk(u"２５") << 25;
    QTest::newRow("leading space, unit after") << gbk(u" 25分") << 25;
    QTest::newRow("stops at the point") << QByteArray("2.5") << 2;
    QTest::newRow("full-width minus") << gbk(u"－5") << -5;
    QTest::newRow("full-width plus") << gbk(u"＋5") << 5;
    QTest::newRow("ideographic space") << gbk(u"\u3000\u3000７") << 7;
    QTest::newRow("C white space") << QByteArray("\t\n\v\f\r 9") << 9;
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("two signs") << QByteArray("+-5") << 0;
    QTest::newRow("space after sign") << QByteArray("- 5") << 0;
    QTest::newRow("tilde is no digit") << gbk(u"～5") << 0;
    QTest::newRow("star is no digit") << gbk(u"★5") << 0;
    QTest::newRow("other Chinese first") << gbk(u"五25") << 0;
    QTest::newRow("lone lead byte at the end") << QByteArray("12\xA3") << 12;
    // The literal is split because a hex escape takes every hex digit after it, so "\xA312" would
    // be a single escape. Read as GBK, \xA3 takes the '1' as its trail byte, so the text starts
    // with a non-digit and gives 0. A lone \xA3 at the end, as in the row above, only marks where
    // reading stops.
    QTest::newRow("lead byte swallows a digit") << QByteArray("\xA3"
                                                              "12")
                                                << 0;
    QTest::newRow("int32 max") << QByteArray("2147483647") << std::numeric_limits<qint32>::max();
    QTest::newRow("int32 min") << QByteArray("-2147483648") << std::numeric_limits<qint32>::min();
    QTest::newRow("2^31 saturates") << QByteArray("2147483648") << std::numeric_limits<qint32>::max();
    QTest::newRow("below int32 saturates") << QByteArray("-2147483649") << std::numeric_limits<qint32>::min();
    QTest::newRow("a hundred digits") << QByteArray(100, '9') << std::numeric_limits<qint32>::max();
    QTest::newRow("a hundred digits negative") << '-' + QByteArray(100, '9') << std::numeric_limits<qint32>::min();
    QTest::newRow("leading zeros") << QByteArray(50, '0') + "42" << 42;
}

void ValueTextsTest::textToInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, expected);
    QCOMPARE(::textToInteger(text), expected);
}

QTEST_GUILESS_MAIN(ValueTextsTest)
#include "tst_valuetexts.moc"
