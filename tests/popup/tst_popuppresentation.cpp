/*
 * Shows notification popups through NotificationPopup and checks what appears on the offscreen
 * screen: window size and place, the geometry of the body box, title label and close button,
 * grabbed skin pixels, the window mask, where each body line's ink falls, and how empty or
 * repeated requests are handled. The popup writes the eight skin pieces it creates into the test's
 * SkinPieceArray, and the tests use those slots to find the pieces again. init builds a fresh
 * array and a fresh popup owner for each test, and cleanup destroys the owner. initTestCase must
 * pass its screen and font checks first, because every expected width assumes a 12-pixel em.
 */
#include "BodyBox.h"
#include "BodyWidth.h"
#include "Gbk.h"
#include "GbkLiteral.h"
#include "NotificationPopup.h"
#include "PictureButton.h"
#include "PopupRequest.h"
#include "PopupWindow.h"
#include "QuietOffscreen.h"
#include "SkinLayout.h"
#include "SkinPiece.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <memory>

using Lines = QList<QByteArray>;

// The offscreen screen these tests run on (see offscreen-screen.json).
static constexpr QRect screen(0, 0, 1280, 800);

// The body box's lines are 13 pixels apart, so nine of them (the reminder's)
// fit its 120 pixels.
static constexpr int bodyLinePitch = 13;

// The rows of an image that hold ink (a dark pixel), as runs of adjacent rows:
// first and last row of each.
static QList<std::pair<int, int>> inkRuns(const QImage &image)
{
    // Each row is scanned left to right until its first dark pixel. An inked row that follows
    // another inked row extends the last run, and an inked row after a blank row starts a new one.
    // For example, ink in rows 3, 4, 5 and 8 gives {3,5} and {8,8}. An image with no ink gives an
    // empty list.
    QList<std::pair<int, int>> runs;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // A pixel counts as ink when its grey value is below 128, so pale parts of antialiased
        // glyph edges are not counted.
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && inRun)
            runs.last().second = y;
        else if (ink)
            runs.append({y, y});
        inRun = ink;
    }
    return runs;
}

static PopupRequest requestFor(const QByteArray &body)
{
    // Only the body varies between these requests: the title and the display time are the ones the
    // real popup uses.
    return {texts().popupTitle, body, notificationDisplayMs};
}

// The tests draw in Noto Sans CJK SC, where every Chinese character and
// full-width mark is one em wide: 12 pixels at the popup's 9 points. So the
// body box's width is known from the widest line's count of them and of its
// half-width spaces, without measuring lines the way the popup does.
static const QString knownFont = QStringLiteral("Noto Sans CJK SC");

static int expectedBodyWidth(const PopupWindow *popup, int fullWidth, int spaces)
{
    // A half-width space has no fixed relation to the em, so it is measured in the body box's own
    // font.
    const qreal space = QFontMetricsF(popup->bodyBox()->font(), popup->bodyBox()).horizontalAdvance(u' ');
    // Rounded up once for the whole line. For the completion row this is 21 × 12 = 252 plus the
    // width of two spaces, then qCeil.
    return qCeil(fullWidth * 12 + spaces * space);
}

// Removes three pixels at each of the four corners: the corner pixel and its neighbours along both
// edges, 12 pixels in all. For a 12 × 151 window, r is 11 and b is 150.
static QRegion windowWithoutKeyedCorners(QSize size)
{
    const int r = size.width() - 1;
    const int b = size.height() - 1;
    QRegion region(QRect(QPoint(0, 0), size));
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(r, 0), QPoint(r - 1, 0), QPoint(r, 1), QPoint(0, b),
          QPoint(0, b - 1), QPoint(1, b), QPoint(r, b), QPoint(r, b - 1), QPoint(r - 1, b)})
        region -= QRect(p, QSize(1, 1));
    return region;
}

class TestPopupPresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void narrowestPopupPieces_data();
    void narrowestPopupPieces();
    void grabShowsSkin_data();
    void grabShowsSkin();
    void maskLeavesOutThreePixelsPerCorner_data();
    void maskLeavesOutThreePixelsPerCorner();
    void everyBodyLineDrawnInItsBand_data();
    void everyBodyLineDrawnInItsBand();
    void emptyTitleOrBodyShowsNothing_data();
    void emptyTitleOrBodyShowsNothing();
    void secondRequestRefillsShownPopup();

private:
    void verifySlotsNamePiecesOf(const PopupWindow *popup);

    // Slots run from 1 to slotCount. After a request is shown, each slot holds the window id and
    // control id of one skin piece.
    SkinPieceArray m_pieces;
    std::unique_ptr<NotificationPopup> m_notificationPopup;
};

void TestPopupPresentation::initTestCase()
{
    quietOffscreenPlatformNotes();
    // The popup's expected x and y are computed from the screen constant, so a different offscreen
    // geometry would throw off every placement check.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screen);
    QGuiApplication::setFont(QFont(knownFont));
    // Qt falls back to another family when the requested font is missing. Without this check,
    // full-width glyphs need not be 12 pixels wide and every width comparison would fail for
    // reasons unrelated to the popup.
    if (QFontInfo(QGuiApplication::font()).family() != knownFont)
        QSKIP("Noto Sans CJK SC (fonts-noto-cjk) is not installed");
}

void TestPopupPresentation::init()
{
    // Reset so that no slot still names a piece from an earlier test. emptyTitleOrBodyShowsNothing
    // relies on every slot starting out null.
    m_pieces = SkinPieceArray();
    m_notificationPopup = std::make_unique<NotificationPopup>(m_pieces);
}

void TestPopupPresentation::cleanup()
{
    // Destroying the owner between tests means the next test starts with no popup window, so its
    // count of top-level widgets starts from zero.
    m_notificationPopup.reset();
}

// Eight distinct pieces of this popup, each showing where its slot says.
void TestPopupPresentation::verifySlotsNamePiecesOf(const PopupWindow *popup)
{
    // Collects control ids so that, at the end, eight slots pointing at only seven controls would
    // fail the size check.
    QSet<qint32> controls;
    for (int slot = 1; slot <= SkinPieceArray::slotCount; ++slot) {
        const ControlRef ref = m_pieces[slot];
        QCOMPARE(ref.windowId, popup->windowId());
        QVERIFY(ref.windowId != 0);
        QVERIFY(ref.controlId != 0);
        controls.insert(ref.controlId);
        const auto *piece = qobject_cast<const SkinPiece *>(popup->control(ref));
        QVERIFY2(piece, qPrintable(QStringLiteral("slot %1").arg(slot)));
        QVERIFY(piece->isVisible());
        // Each piece must sit exactly where skinPiecePlace puts that slot for the popup's current
        // size.
        QCOMPARE(piece->geometry(), skinPiecePlace(slot, popup->size()));
    }
    QCOMPARE(controls.size(), SkinPieceArray::slotCount);
}

void TestPopupPresentation::layout_data()
{
    // The widest line's full-width characters and half-width spaces.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("fullWidth");
    QTest::addColumn<int>("spaces");

    // "  请您放心去休息一会！劳逸结合，效率会更高！"
    QTest::newRow("completion") << texts().completionBody << 21 << 2;
    // "   您可以配合您自己的软件记录工作过程！"
    QTest::newRow("reminder") << texts().reminderBody << 18 << 3;
    // A body of only line breaks or only markup measures 0 pixels wide, which gives the narrowest
    // popup, 12 pixels across.
    QTest::newRow("zero width: only CR LF") << QByteArray("\r\n\r\n") << 0 << 0;
    QTest::newRow("zero width: only markup") << QByteArray("<b></b>") << 0 << 0;
    // The body is 200 × 12 = 2400 pixels, so the popup is 2412 wide. Its x is 1280 − 2412 − 2 =
    // −1134, which tests that the position is not clamped to the screen.
    QTest::newRow("wider than the screen") << gbk(u"番").repeated(200) << 200 << 0;
}

void TestPopupPresentation::layout()
{
    QFETCH(QByteArray, body);
    QFETCH(int, fullWidth);
    QFETCH(int, spaces);

    m_notificationPopup->showNotification(requestFor(body));

    const PopupWindow *popup = m_notificationPopup->popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    const int bodyWidth = expectedBodyWidth(popup, fullWidth, spaces);
    // A 6-pixel margin on each side of the body box, which starts at x 6.
    const int width = bodyWidth + 12;
    // The height is fixed at 151 whatever the body: 25 pixels above the 120-pixel box and 6 below
    // it.
    QCOMPARE(popup->size(), QSize(width, 151));
    // 2 pixels short of the right edge, 32 short of the bottom; not clamped.
    QCOMPARE(popup->geometry(), QRect(screen.width() - width - 2, screen.height() - 151 - 32, width, 151));
    QCOMPARE(popup->bodyBox()->geometry(), QRect(6, 25, bodyWidth, 120));
    // The title label is 50 pixels narrower than the window and never negative. A 12-pixel popup
    // gives 12 − 50, which is clamped to 0.
    QCOMPARE(popup->titleLabel()->geometry(), QRect(5, 5, qMax(0, width - 50), 16));
    // The close button's right edge is one pixel inside the window. For example, a 264-wide popup
    // puts it at x 233.
    QCOMPARE(popup->closeButton()->geometry(), QRect(width - 31, 2, 30, 18));
    // The body box draws in the font it was measured in: no line is clipped.
    QVERIFY2(
        popup->bodyBox()->sizeHint().width() <= bodyWidth,
        qPrintable(QStringLiteral("drawn %1, measured %2").arg(popup->bodyBox()->sizeHint().width()).arg(bodyWidth)));
    // Nor is the last line cut off at the bottom.
    QVERIFY2(popup->bodyBox()->sizeHint().height() <= 120,
             qPrintable(QStringLiteral("drawn %1 pixels high").arg(popup->bodyBox()->sizeHint().height())));
    verifySlotsNamePiecesOf(popup);
}

void TestPopupPresentation::narrowestPopupPieces_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("place");

    // At 12 pixels wide, the pieces fall into three 4-pixel columns at x 0, 4 and 8. The rows are
    // 23 high at the top, 124 in the middle (rows 23–146) and 4 at the bottom (rows 147–150),
    // which adds up to 151.
    QTest::newRow("top-left corner") << 1 << QRect(0, 0, 4, 23);
    QTest::newRow("top edge") << 2 << QRect(4, 0, 4, 23);
    QTest::newRow("top-right corner") << 3 << QRect(8, 0, 4, 23);
    QTest::newRow("left edge") << 4 << QRect(0, 23, 4, 124);
    QTest::newRow("right edge") << 5 << QRect(8, 23, 4, 124);
    QTest::newRow("bottom-left corner") << 6 << QRect(0, 147, 4, 4);
    QTest::newRow("bottom edge") << 7 << QRect(4, 147, 4, 4);
    QTest::newRow("bottom-right corner") << 8 << QRect(8, 147, 4, 4);
}

// A body that measures 0 gives a 12 x 151 popup with 4-pixel edges.
void TestPopupPresentation::narrowestPopupPieces()
{
    QFETCH(int, slot);
    QFETCH(QRect, place);

    // A lone CR LF measures 0, so the popup is the narrowest one.
    m_notificationPopup->showNotification(requestFor("\r\n"));

    const PopupWindow *popup = m_notificationPopup->popup();
    QCOMPARE(popup->size(), QSize(12, 151));
    QCOMPARE(popup->control(m_pieces[slot])->geometry(), place);
}

void TestPopupPresentation::grabShowsSkin_data()
{
    QTest::addColumn<QPoint>("at"); // negative coordinates count from the right or bottom
    QTest::addColumn<QRgb>("colour");

    const auto row
        = [](const char *name, QPoint at, QRgb colour) { QTest::newRow(name) << at << (0xFF000000 | colour); };
    row("top border, first column of the picture", {8, 0}, 0x1D465B);
    row("top border", {10, 0}, 0x1D475B);
    row("light line under the border", {10, 1}, 0x7BBDDB);
    row("title bar top", {10, 2}, 0x52A8CE);
    row("title bar bottom", {10, 22}, 0xD0E9F4);
    row("top-left corner outer line", {0, 2}, 0x245974);
    row("top-left corner inner corner", {1, 1}, 0x1B4356);
    row("top-right corner outer line", {-1, 2}, 0x245974);
    row("top-right corner inner corner", {-2, 1}, 0x1B4356);
    row("left edge first row", {0, 23}, 0x133548);
    row("left edge last row of the picture", {0, 45}, 0x0E2F43);
    row("left edge repeats after 23 rows", {0, 46}, 0x133548);
    row("left edge inner column", {1, 23}, 0xECF4F8);
    row("right edge first row", {-1, 23}, 0x133548);
    row("right edge repeats after 23 rows", {-1, 46}, 0x133548);
    row("right edge inner column", {-2, 23}, 0xECF4F8);
    row("bottom-left corner border", {0, -4}, 0x0A1C36);
    row("bottom-left corner diagonal", {1, -3}, 0x9199A5);
    row("bottom-left corner bottom", {2, -1}, 0x0E264A);
    row("bottom-right corner border", {-1, -4}, 0x0A1C36);
    row("bottom-right corner bottom", {-3, -1}, 0x0E264A);
    row("bottom border", {4, -1}, 0x0A2239);
    row("bottom border, right half of the picture", {6, -1}, 0x0B233B);
    row("bottom border repeats after 4 columns", {8, -1}, 0x0A2239);
    row("bottom edge light row", {5, -2}, 0xF6F8FB);
    row("white gap left of the body", {5, 60}, 0xFFFFFF);
    row("white gap under the body", {60, -5}, 0xFFFFFF);
}

void TestPopupPresentation::grabShowsSkin()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);

    m_notificationPopup->showNotification(requestFor(texts().completionBody));

    PopupWindow *popup = m_notificationPopup->popup();
    const QImage image = popup->grab().toImage();
    QCOMPARE(image.size(), popup->size());
    // x −1 means the last column, image.width() − 1, and y −4 means the fourth row from the
    // bottom.
    const QPoint pixel(at.x() < 0 ? image.width() + at.x() : at.x(), at.y() < 0 ? image.height() + at.y() : at.y());
    QCOMPARE(QColor(image.pixel(pixel)), QColor(colour));
}

void TestPopupPresentation::maskLeavesOutThreePixelsPerCorner_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("completion") << texts().completionBody;
    // The narrowest popup checks that the corners are still keyed when the left and right corner
    // pixels are only a few columns apart.
    QTest::newRow("12 pixels wide") << QByteArray("\r\n");
}

void TestPopupPresentation::maskLeavesOutThreePixelsPerCorner()
{
    QFETCH(QByteArray, body);

    m_notificationPopup->showNotification(requestFor(body));

    const PopupWindow *popup = m_notificationPopup->popup();
    QCOMPARE(popup->mask(), windowWithoutKeyedCorners(popup->size()));
}

void TestPopupPresentation::everyBodyLineDrawnInItsBand_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("inkedLines"); // counted from 1

    QTest::newRow("completion: two sentences") << texts().completionBody << QList<int>{3, 5};
    QTest::newRow("reminder: four sentences, the last on the ninth line")
        << texts().reminderBody << QList<int>{3, 5, 7, 9};
    QTest::newRow("text right on the first line") << gbk(u"番茄钟\r\n\r\n番茄钟") << QList<int>{1, 3};
}

// The popup as drawn: each sentence is one band of ink inside the band of its
// line, and the body box's bottom rows stay white. Every line holds Chinese
// characters, which are all equally tall, so a line cut off at the top or the
// bottom of the box shows as a lower band of ink.
void TestPopupPresentation::everyBodyLineDrawnInItsBand()
{
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, inkedLines);

    m_notificationPopup->showNotification(requestFor(body));

    PopupWindow *popup = m_notificationPopup->popup();
    const QRect box = popup->bodyBox()->geometry();
    QCOMPARE(box.height(), 120);
    // Only the body box's own rectangle of the grabbed window is scanned, so its rows line up with
    // the line bands.
    const QImage drawn = popup->grab().toImage().copy(box);
    const QList<std::pair<int, int>> runs = inkRuns(drawn);
    QString seen;
    for (const auto &[first, last] : runs)
        seen += QStringLiteral(" %1-%2").arg(first).arg(last);
    QVERIFY2(runs.size() == inkedLines.size(), qPrintable(QStringLiteral("ink in rows") + seen));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const int bandTop = (inkedLines[i] - 1) * bodyLinePitch;
        const int bandBottom = bandTop + bodyLinePitch - 1;
        QVERIFY2(runs[i].first >= bandTop && runs[i].second <= bandBottom,
                 qPrintable(QStringLiteral("line %1 belongs in rows %2-%3; ink in rows")
                                .arg(inkedLines[i])
                                .arg(bandTop)
                                .arg(bandBottom)
                            + seen));
    }
    // The last ink must end above the box's two bottom rows, so the last line does not run into
    // the box edge.
    QVERIFY2(runs.last().second < box.height() - 2, qPrintable(QStringLiteral("ink in rows") + seen));
    for (const auto &[first, last] : runs)
        QVERIFY2(last - first == runs.first().second - runs.first().first,
                 qPrintable(QStringLiteral("lines of unequal height, ink in rows") + seen));
}

void TestPopupPresentation::emptyTitleOrBodyShowsNothing_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty title") << QByteArray() << texts().completionBody;
    QTest::newRow("empty body") << texts().popupTitle << QByteArray();
    QTest::newRow("both empty") << QByteArray() << QByteArray();
}

void TestPopupPresentation::emptyTitleOrBodyShowsNothing()
{
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, body);
    const PopupRequest request{title, body, notificationDisplayMs};

    // Any empty part makes the request show nothing. It also creates no window and fills no slot.
    m_notificationPopup->showNotification(request);
    QVERIFY(!m_notificationPopup->isShowing());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    for (int slot = 1; slot <= SkinPieceArray::slotCount; ++slot)
        QVERIFY(m_pieces[slot].isNull());

    // A real request is shown first, to check that a later empty request leaves it alone.
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    PopupWindow *popup = m_notificationPopup->popup();
    const SkinPieceArray piecesBefore = m_pieces;
    const QRect geometryBefore = popup->geometry();
    const QString bodyBefore = popup->bodyBox()->text();
    // Some display time gone, so a restart would show as more time left.
    QTRY_VERIFY(popup->displayTimer()->remainingTime() < notificationDisplayMs - 20);
    const int displayLeftBefore = popup->displayTimer()->remainingTime();
    const qsizetype childrenBefore = popup->children().size();

    // The empty request comes while the popup is shown. It must leave the window, its text, its
    // timer and its children exactly as they were.
    m_notificationPopup->showNotification(request);

    QCOMPARE(m_notificationPopup->popup(), popup);
    QCOMPARE(popup->geometry(), geometryBefore);
    QCOMPARE(popup->titleLabel()->text(), Gbk::toUnicode(texts().popupTitle));
    QCOMPARE(popup->bodyBox()->text(), bodyBefore);
    QVERIFY(popup->displayTimer()->isActive());
    // A remaining time no greater than before means the timer kept counting and was not restarted.
    QVERIFY(popup->displayTimer()->remainingTime() <= displayLeftBefore);
    // An unchanged child count shows that no new skin pieces were created.
    QCOMPARE(popup->children().size(), childrenBefore);
    for (int slot = 1; slot <= SkinPieceArray::slotCount; ++slot)
        QCOMPARE(m_pieces[slot], piecesBefore[slot]);
}

// A request while the popup is shown reuses it: new text, width and place,
// new pieces above the old ones, the display time still counted from the
// first request.
void TestPopupPresentation::secondRequestRefillsShownPopup()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    PopupWindow *popup = m_notificationPopup->popup();
    // Some display time gone, so a restart would show as more time left.
    QTRY_VERIFY(popup->displayTimer()->remainingTime() < notificationDisplayMs - 20);
    const int displayLeftBefore = popup->displayTimer()->remainingTime();
    const int widthBefore = popup->width();
    // Slot 2 is the top edge. It is kept so it can be compared with the piece the second request
    // creates.
    QWidget *oldTopEdge = popup->control(m_pieces[2]);
    const QRect oldTopEdgePlace = oldTopEdge->geometry();
    for (QWidget *control : {static_cast<QWidget *>(popup->bodyBox()), static_cast<QWidget *>(popup->titleLabel()),
                             static_cast<QWidget *>(popup->closeButton())})
        QVERIFY(popup->children().indexOf(oldTopEdge) < popup->children().indexOf(control));

    const QByteArray body = gbk(u"\r\n  第二个请求，比第一个宽得多得多得多得多得多得多得多得多！");
    m_notificationPopup->showNotification({gbk(u"另一个标题"), body, notificationDisplayMs});

    QCOMPARE(m_notificationPopup->popup(), popup);
    // "  第二个请求，比第一个宽得多得多得多得多得多得多得多得多！"
    const int width = expectedBodyWidth(popup, 28, 2) + 12;
    QVERIFY(width != widthBefore);
    QCOMPARE(popup->geometry(), QRect(screen.width() - width - 2, screen.height() - 151 - 32, width, 151));
    QCOMPARE(popup->titleLabel()->text(), QStringLiteral("另一个标题"));
    QVERIFY(popup->bodyBox()->text().contains(u"第二个请求"));
    // The first body's text must be gone, not kept beside the new text.
    QVERIFY(!popup->bodyBox()->text().contains(u"恭喜您"));
    QCOMPARE(popup->mask(), windowWithoutKeyedCorners(popup->size()));
    QVERIFY(popup->displayTimer()->isActive());
    QVERIFY(popup->displayTimer()->remainingTime() <= displayLeftBefore);
    verifySlotsNamePiecesOf(popup);

    // The earlier piece stays where it was, beneath the new one.
    QWidget *newTopEdge = popup->control(m_pieces[2]);
    // The second request creates a new piece in the slot instead of moving the old one.
    QVERIFY(newTopEdge != oldTopEdge);
    QCOMPARE(oldTopEdge->geometry(), oldTopEdgePlace);
    QVERIFY(popup->children().indexOf(oldTopEdge) < popup->children().indexOf(newTopEdge));
    // The new piece stacks above the old piece but still below the body box.
    QVERIFY(popup->children().indexOf(newTopEdge) < popup->children().indexOf(popup->bodyBox()));
}

QTEST_MAIN(TestPopupPresentation)
#include "tst_popuppresentation.moc"
