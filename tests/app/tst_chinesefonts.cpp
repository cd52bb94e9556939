// The fonts of the main window as drawn: the Simplified Chinese forms of
// full-width punctuation, and text at the GUI size on whole pixels.

#include "ChineseGuiFont.h"
#include "MainWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Role { Gui, Countdown };
enum class Place { LowerLeft, LeftHalf };

// The character drawn alone at the left edge of an image one advance wide
// and one line high, the baseline at the font's ascent.
QImage drawn(const QFont &font, QChar character)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(character), metrics.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), QString(character));
    return image;
}

// The pixels covered by more than a quarter; the faint edge of
// anti-aliasing does not count.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return box;
}

QString describe(const QRect &box)
{
    return u"x %1..%2, y %3..%4"_s.arg(box.left()).arg(box.right()).arg(box.top()).arg(box.bottom());
}

} // namespace

class ChineseFontsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    QFont fontOf(Role role) const
    {
        return role == Role::Gui ? m_window->minutesLabel->font() : m_window->display->font();
    }

private slots:
    void initTestCase()
    {
        QApplication::setFont(chineseGuiFont());
        m_window = std::make_unique<MainWindow>();
    }

    void cleanupTestCase() { m_window.reset(); }

    void roles_data()
    {
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("GUI font") << Role::Gui << u"Noto Sans CJK SC"_s << 12 << false;
        QTest::newRow("countdown") << Role::Countdown << u"Noto Sans CJK SC"_s << 29 << true;
    }

    // The family the Chinese texts are drawn in, at the sizes the layout
    // was measured for.
    void roles()
    {
        QFETCH(Role, role);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QFontInfo info(fontOf(role));
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixelSize);
        QCOMPARE(info.bold(), bold);
    }

    void punctuation_data()
    {
        QTest::addColumn<Role>("role");
        QTest::addColumn<QChar>("character");
        QTest::addColumn<Place>("place");
        QTest::newRow("GUI font: comma") << Role::Gui << QChar(u'，') << Place::LowerLeft;
        QTest::newRow("GUI font: full stop") << Role::Gui << QChar(u'。') << Place::LowerLeft;
        QTest::newRow("GUI font: colon") << Role::Gui << QChar(u'：') << Place::LeftHalf;
        QTest::newRow("GUI font: exclamation mark") << Role::Gui << QChar(u'！') << Place::LeftHalf;
        QTest::newRow("GUI font: question mark") << Role::Gui << QChar(u'？') << Place::LeftHalf;
        QTest::newRow("countdown: comma") << Role::Countdown << QChar(u'，') << Place::LowerLeft;
        QTest::newRow("countdown: colon") << Role::Countdown << QChar(u'：') << Place::LeftHalf;
    }

    // Full-width punctuation in the mainland forms: the ink in the left half
    // of the character's cell, commas and full stops also below the middle of
    // an ideograph's height.
    void punctuation()
    {
        QFETCH(Role, role);
        QFETCH(QChar, character);
        QFETCH(Place, place);
        const QFont font = fontOf(role);
        const QRect ink = inkBox(drawn(font, character));
        const QRect ideograph = inkBox(drawn(font, u'国'));
        QVERIFY(!ink.isEmpty() && !ideograph.isEmpty());

        const int advance = QFontMetrics(font).horizontalAdvance(character);
        QVERIFY2(2 * (ink.right() + 1) <= advance,
                 qPrintable(u"ink at %1 in a cell %2 wide"_s.arg(describe(ink)).arg(advance)));
        if (place == Place::LowerLeft)
            QVERIFY2(2 * ink.top() >= ideograph.top() + ideograph.bottom(),
                     qPrintable(u"ink at %1, 国 at %2"_s.arg(describe(ink), describe(ideograph))));
    }

    void strokesOnWholePixels_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("strokes");
        QTest::newRow("三") << QChar(u'三') << 3;
        QTest::newRow("工") << QChar(u'工') << 2;
        QTest::newRow("二") << QChar(u'二') << 2;
    }

    // At the GUI size each horizontal stroke is snapped to a row of pixels
    // drawn in full; an unhinted stroke straddles two rows and shows as two
    // grey lines.
    void strokesOnWholePixels()
    {
        QFETCH(QChar, character);
        QFETCH(int, strokes);
        const QImage image = drawn(fontOf(Role::Gui), character);
        const QRect ink = inkBox(image);
        int solidRows = 0;
        QString seen;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            int solid = 0;
            for (int x = ink.left(); x <= ink.right(); ++x)
                solid += qAlpha(image.pixel(x, y)) >= 224;
            seen += u" %1"_s.arg(solid);
            solidRows += 2 * solid >= ink.width();
        }
        QVERIFY2(solidRows >= strokes, qPrintable(u"full pixels per row of %1 wide ink:"_s.arg(ink.width()) + seen));
    }
};

QTEST_MAIN(ChineseFontsTest)
#include "tst_chinesefonts.moc"
