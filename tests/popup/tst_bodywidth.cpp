#include "BodyWidth.h"
#include "Gbk.h"
#include "GbkLiteral.h"
#include "Texts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

using Lines = QList<QByteArray>;

class TestBodyWidth : public QObject
{
    Q_OBJECT

private slots:
    void bodyLines_data();
    void bodyLines();
    void measureBodyWidth_data();
    void measureBodyWidth();
    void roundsUp();
};

// A body and the lines that are measured of it, tags removed.
void TestBodyWidth::bodyLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("empty") << QByteArray() << Lines{};
    QTest::newRow("only an opening and a closing tag") << QByteArray("<b></b>") << Lines{};
    QTest::newRow("tags around text") << gbk(u"<B>粗</b>体") << Lines{gbk(u"粗体")};
    QTest::newRow("tag across a line break") << QByteArray("ab<c\r\nd>ef") << Lines{QByteArray("abef")};
    QTest::newRow("nested opening bracket ends at the first closing one")
        << QByteArray("<a<b>c>") << Lines{QByteArray("c>")};
    QTest::newRow("unclosed opening bracket stays")
        << QByteArray("ab<cd\r\nef") << Lines{QByteArray("ab<cd"), QByteArray("ef")};
    QTest::newRow("closing bracket without an opening one stays") << QByteArray("ab>cd") << Lines{QByteArray("ab>cd")};
    QTest::newRow("message link") << gbk(u"请<a href=\"关闭\">关闭</a>") << Lines{gbk(u"请关闭")};
    QTest::newRow("trailing CR LF adds no line") << QByteArray("abc\r\n") << Lines{QByteArray("abc")};
    QTest::newRow("only CR LF is one empty line") << QByteArray("\r\n") << Lines{QByteArray()};
    QTest::newRow("leading and adjacent CR LF give empty lines")
        << QByteArray("\r\na\r\n\r\nb") << Lines{QByteArray(), "a", QByteArray(), "b"};
    QTest::newRow("lone CR and lone LF stay in their line") << QByteArray("a\rb\nc") << Lines{QByteArray("a\rb\nc")};
    // 0x81 starts a two-byte character that takes the CR with it, so the LF
    // after it is no separator.
    QTest::newRow("CR LF split by a character boundary is no separator")
        << QByteArray("\x81\r\nx") << Lines{QByteArray("\x81\r\nx")};
    QTest::newRow("completion body: five pieces, blanks kept")
        << texts().completionBody
        << Lines{QByteArray(), QByteArray(), gbk(u"  恭喜您，完成了一个番茄的工作时间！"), QByteArray(),
                 gbk(u"  请您放心去休息一会！劳逸结合，效率会更高！")};
}

void TestBodyWidth::bodyLines()
{
    QFETCH(QByteArray, body);
    QFETCH(Lines, lines);

    QCOMPARE(::bodyLines(body), lines);
}

// Widths known without measuring: in Noto Sans CJK SC every Chinese
// character and full-width punctuation mark is one em wide, 12 pixels at 12
// pixels a em, so a line's width is its count of them times 12.
static QFont fullWidthFont()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    return font;
}

void TestBodyWidth::measureBodyWidth_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("width");

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("only markup") << QByteArray("<b></b>") << 0;
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n") << 0;
    QTest::newRow("one character") << gbk(u"短") << 12;
    QTest::newRow("full-width punctuation counts") << gbk(u"恭喜您，完成了！") << 96;
    QTest::newRow("tags take no width") << gbk(u"<B>粗</b>体") << 24;
    QTest::newRow("a tag across a line break joins its lines") << gbk(u"番<c\r\nd>茄") << 24;
    QTest::newRow("message link") << gbk(u"请<a href=\"关闭\">关闭</a>") << 36;
    QTest::newRow("widest line first") << gbk(u"很长很长的一行\r\n短") << 84;
    QTest::newRow("widest line between") << gbk(u"短\r\n很长很长的一行\r\n短") << 84;
    QTest::newRow("widest line last") << gbk(u"短\r\n很长很长的一行") << 84;
    QTest::newRow("empty lines around") << gbk(u"\r\n\r\n番茄\r\n\r\n") << 24;
}

void TestBodyWidth::measureBodyWidth()
{
    QFETCH(QByteArray, body);
    QFETCH(int, width);

    const QFontMetricsF metrics(fullWidthFont());
    if (QFontInfo(fullWidthFont()).family() != QStringLiteral("Noto Sans CJK SC"))
        QSKIP("Noto Sans CJK SC (fonts-noto-cjk) is not installed");
    QCOMPARE(::measureBodyWidth(body, metrics), width);
}

// A width between whole pixels is rounded up, so the last pixel of a line
// is never cut off.
void TestBodyWidth::roundsUp()
{
    QFont font = fullWidthFont();
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    const QFontMetricsF metrics(font);
    if (QFontInfo(font).family() != QStringLiteral("Noto Sans CJK SC"))
        QSKIP("Noto Sans CJK SC (fonts-noto-cjk) is not installed");
    // Three characters of about 11.1 pixels each: some 33.3, drawn over 34
    // pixels, where rounding to the nearest pixel would give 33.
    QCOMPARE(::measureBodyWidth(gbk(u"番茄钟"), metrics), 34);
}

QTEST_MAIN(TestBodyWidth)
#include "tst_bodywidth.moc"
