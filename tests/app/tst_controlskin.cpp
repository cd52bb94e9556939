// The control skin: the scheme's frame colour on the standard controls of
// every window, later ones included, and nothing on labels or the popup.

#include "ControlSkin.h"
#include "ControlSkinStyle.h"
#include "NotificationPopup.h"
#include "PopupRequest.h"
#include "PopupWindow.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class ControlSkinTest : public QObject
{
    Q_OBJECT

private slots:
    // The skin is removed after every test, so each test starts from the plain style whatever the
    // one before switched on.
    void cleanup() { removeControlSkin(); }

    void schemes_data();
    void schemes();
    void skinsButtonsOfLaterWindows();
    void leavesLabelsAlone();
    void leavesThePopupAlone();
};

void ControlSkinTest::schemes_data()
{
    QTest::addColumn<ColourScheme>("scheme");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("1 steel blue") << ColourScheme::SteelBlue << QColor(123, 158, 189);
    QTest::newRow("2 olive green") << ColourScheme::OliveGreen << QColor(164, 185, 127);
    QTest::newRow("3 silver") << ColourScheme::Silver << QColor(198, 197, 215);
    // A number outside the three schemes removes the skin: the style is then not a
    // ControlSkinStyle, and the frame compares as an invalid QColor.
    QTest::newRow("0 removes it") << ColourScheme(0) << QColor();
    QTest::newRow("4 removes it") << ColourScheme(4) << QColor();
}

void ControlSkinTest::schemes()
{
    QFETCH(ColourScheme, scheme);
    QFETCH(QColor, frame);
    // A skin is switched on first, so the rows for 0 and 4 show a skin being taken off, not just
    // no skin being put on.
    applyControlSkin(ColourScheme::OliveGreen);
    applyControlSkin(scheme);
    auto *skin = qobject_cast<ControlSkinStyle *>(QApplication::style());
    QCOMPARE(skin ? skin->frameColour() : QColor(), frame);
}

// The button's top edge, in the middle, where only the frame is drawn.
static QColor buttonEdge(QAbstractButton *button)
{
    // Reads one pixel: x = width / 2 on row 0, so a button 80 wide is read at x = 40.
    return button->grab().toImage().pixelColor(button->width() / 2, 0);
}

void ControlSkinTest::skinsButtonsOfLaterWindows()
{
    applyControlSkin(ColourScheme::OliveGreen);
    // A message box created after the skin was switched on.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok);
    box.show();
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // On a button the frame is drawn darker than the scheme's colour: QColor::darker(125) gives a
    // value of 100/125 of the original.
    QCOMPARE(buttonEdge(ok).rgb(), QColor(164, 185, 127).darker(125).rgb());

    removeControlSkin();
    // The box that is already open loses that colour once the skin is removed.
    QVERIFY(buttonEdge(ok).rgb() != QColor(164, 185, 127).darker(125).rgb());
}

void ControlSkinTest::leavesLabelsAlone()
{
    QLabel label(QStringLiteral("番茄时间："));
    label.resize(80, 24);
    const QImage plain = label.grab().toImage();
    applyControlSkin(ColourScheme::OliveGreen);
    // The images compare pixel for pixel, so the label must look exactly as it did before the
    // skin.
    QCOMPARE(label.grab().toImage(), plain);
}

void ControlSkinTest::leavesThePopupAlone()
{
    SkinPieceArray pieces;
    NotificationPopup notificationPopup(pieces);
    const PopupRequest request{texts().popupTitle, texts().completionBody, 10000};
    notificationPopup.showNotification(request);
    // showNotification must leave a popup window to grab.
    QVERIFY(notificationPopup.popup());
    const QImage plain = notificationPopup.popup()->grab().toImage();
    applyControlSkin(ColourScheme::OliveGreen);
    // The popup, grabbed again after the skin is switched on, must match its earlier image pixel
    // for pixel.
    QCOMPARE(notificationPopup.popup()->grab().toImage(), plain);
}

QTEST_MAIN(ControlSkinTest)
#include "tst_controlskin.moc"
