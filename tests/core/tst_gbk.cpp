// The conversion between the program's GBK texts and Qt's: as GB18030, so
// that nothing a user types is lost, and nothing cut off at a text's end
// vanishes without a trace.

#include "Gbk.h"
#include "GbkLiteral.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class GbkTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void cutCharacterAtTheEnd_data();
    void cutCharacterAtTheEnd();
    void loneSurrogateAtTheEnd_data();
    void loneSurrogateAtTheEnd();
};

void GbkTest::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("outsideGbk");
    QTest::newRow("header") << u"我的番茄工作记录："_s << QByteArray::fromHex("ced2b5c4b7acc7d1b9a4d7f7bcc7c2bca3ba")
                            << false;
    QTest::newRow("ASCII") << u"C:\\a b"_s << QByteArray("C:\\a b") << false;
    // Outside GBK: GB18030's four-byte forms keep the character.
    QTest::newRow("emoji") << u"😀"_s << QByteArray::fromHex("9439fc36") << true;
    QTest::newRow("CJK extension B") << u"𠀀"_s << QByteArray::fromHex("95328236") << true;
}

void GbkTest::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, outsideGbk);
    if (outsideGbk && !Gbk::coversAllOfUnicode())
        QSKIP("This system converts GBK only (no code page 54936), not the characters outside it");
    QCOMPARE(Gbk::fromUnicode(text), bytes);
    QCOMPARE(Gbk::toUnicode(bytes), text);
}

// A character cut off at the very end of the bytes converts as it does with
// more text after it (a replacement), never vanishing without a trace.
void GbkTest::cutCharacterAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lone lead byte") << QByteArray("\xA3");
    QTest::newRow("text, then a lone lead byte") << QByteArray("12\xA3");
    QTest::newRow("first byte of a four-byte form") << QByteArray("\x81");
    QTest::newRow("two bytes of a four-byte form") << QByteArray("\x81\x30");
    QTest::newRow("three bytes of a four-byte form") << QByteArray("\x81\x30\x81");
    QTest::newRow("whole character, then a cut one") << gbk(u"五") + "\x94\x39\xFC";
}

void GbkTest::cutCharacterAtTheEnd()
{
    QFETCH(QByteArray, bytes);
    const QString atTheEnd = Gbk::toUnicode(bytes);
    QVERIFY(atTheEnd.contains(QChar::ReplacementCharacter));
    QCOMPARE(atTheEnd + u"\n"_s, Gbk::toUnicode(bytes + "\n"));
}

// Likewise a surrogate without its partner at the end of a text.
void GbkTest::loneSurrogateAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("high surrogate alone") << QString(QChar(0xD83D));
    QTest::newRow("text, then a high surrogate") << u"ab"_s + QChar(0xD83D);
    QTest::newRow("low surrogate alone") << QString(QChar(0xDE00));
}

void GbkTest::loneSurrogateAtTheEnd()
{
    QFETCH(QString, text);
    const QByteArray atTheEnd = Gbk::fromUnicode(text);
    QCOMPARE(atTheEnd.size(), text.size());
    QCOMPARE(atTheEnd + "\n", Gbk::fromUnicode(text + u"\n"_s));
}

QTEST_GUILESS_MAIN(GbkTest)
#include "tst_gbk.moc"
