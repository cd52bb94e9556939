#include "BodyBox.h"
#include "BodyWidth.h"
#include "Gbk.h"
#include "GbkLiteral.h"
#include "NotificationPopup.h"
#include "PictureButton.h"
#include "PopupRequest.h"
#include "PopupWindow.h"
#include "QuietOffscreen.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

static PopupRequest requestFor(const QByteArray &body, int displayMs = notificationDisplayMs)
{
    return {texts().popupTitle, body, displayMs};
}

static int stepOf(int opacity)
{
    return (255 - opacity) / 3;
}

class TestPopupDismissal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void displayTimeEndsInFadeAndClose();
    void fadeStopsDisplayTimerAndLeavesCloseToEventLoop();
    void timersRunDuringFade();
    void closeDuringFadeEndsIt_data();
    void closeDuringFadeEndsIt();
    void requestDuringFadeRefillsAndFadeGoesOn();
    void modalBoxDuringFadeDoesNotHoldItUp();
    void closeButtonClosesWithoutFade();
    void closeOnLink_data();
    void closeOnLink();
    void linkInBody_data();
    void linkInBody();
    void requestAfterClosePopupGetsNewPopup();

public slots:
    void openUrl(const QUrl &url) { m_openedUrls.append(url); }

private:
    SkinPieceArray m_pieces;
    std::unique_ptr<NotificationPopup> m_notificationPopup;
    QList<QUrl> m_openedUrls;
};

void TestPopupDismissal::initTestCase()
{
    quietOffscreenPlatformNotes();
}

void TestPopupDismissal::init()
{
    m_pieces = SkinPieceArray();
    m_notificationPopup = std::make_unique<NotificationPopup>(m_pieces);
    // Quick steps; the fade still runs on the event loop's time.
    m_notificationPopup->setFadeStepDuration(1ms);
    m_openedUrls.clear();
}

void TestPopupDismissal::cleanup()
{
    m_notificationPopup.reset();
}

// Left alone, the popup fades out after its display time: the timer fires
// once, the opacity falls 252, 249, ..., 3, 0 with its corners still cut,
// and the popup is destroyed.
void TestPopupDismissal::displayTimeEndsInFadeAndClose()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody, 20));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    const QRegion cutCorners = popup->mask();
    QSignalSpy displayEvents(popup->displayTimer(), &QTimer::timeout);
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);
    QList<int> steps;
    QList<qreal> opacities;
    int stepsWithoutMask = 0;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        steps.append(opacity);
        opacities.append(popup->windowOpacity());
        if (popup->mask() != cutCorners)
            ++stepsWithoutMask;
    });

    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 30000);

    QCOMPARE(displayEvents.count(), 1);
    QCOMPARE(steps.size(), NotificationPopup::fadeSteps);
    for (int i = 0; i < steps.size(); ++i) {
        const int expected = 252 - 3 * i;
        QCOMPARE(steps[i], expected);
        // The platform keeps the opacity in 1/255ths.
        QVERIFY2(qAbs(opacities[i] - expected / 255.0) <= 1.0 / 255 + 1e-9,
                 qPrintable(QStringLiteral("step %1: %2").arg(i + 1).arg(opacities[i])));
    }
    QCOMPARE(stepsWithoutMask, 0);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_notificationPopup->isShowing());
}

// The fade stops the display timer before anything else can run, and the
// popup is still there when the fade has ended: the event loop destroys it.
// With steps of no duration the whole fade runs as it starts.
void TestPopupDismissal::fadeStopsDisplayTimerAndLeavesCloseToEventLoop()
{
    m_notificationPopup->setFadeStepDuration(0ms);
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);
    bool timerStoppedAtFirstStep = false;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        if (opacity == 252)
            timerStoppedAtFirstStep = !popup->displayTimer()->isActive();
    });

    m_notificationPopup->fadeOutPopup();

    QVERIFY(timerStoppedAtFirstStep);
    QVERIFY(!popup.isNull());
    QVERIFY(popup->isClosing());
    QVERIFY(m_notificationPopup->isShowing());
    QCOMPARE(closed.count(), 0);
    QTRY_VERIFY(popup.isNull());
    QCOMPARE(closed.count(), 1);
}

void TestPopupDismissal::timersRunDuringFade()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
    ticker.start(0);
    int ticksAtFirstStep = -1;
    int ticksAtLastStep = -1;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        if (opacity == 252)
            ticksAtFirstStep = ticks;
        if (opacity == 0)
            ticksAtLastStep = ticks;
    });

    m_notificationPopup->fadeOutPopup();

    QTRY_VERIFY(ticksAtLastStep >= 0);
    QVERIFY(ticksAtFirstStep >= 0);
    QVERIFY2(ticksAtLastStep > ticksAtFirstStep,
             qPrintable(QStringLiteral("%1 ticks before, %2 after").arg(ticksAtFirstStep).arg(ticksAtLastStep)));
}

enum class CloseBy { button, link, buttonThenNewRequest };

void TestPopupDismissal::closeDuringFadeEndsIt_data()
{
    QTest::addColumn<CloseBy>("closeBy");

    QTest::newRow("close button") << CloseBy::button;
    QTest::newRow("close link") << CloseBy::link;
    QTest::newRow("close button, then a new request") << CloseBy::buttonThenNewRequest;
}

// A close while the popup fades ends the fade at once; the fade touches
// neither the destroyed popup nor one that took its place. The close comes
// with a step; a new request, which destroys the closing popup at once, comes
// as an event of its own, as a timer's would.
void TestPopupDismissal::closeDuringFadeEndsIt()
{
    QFETCH(CloseBy, closeBy);

    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);
    QList<int> steps;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        steps.append(opacity);
        if (stepOf(opacity) != 11)
            return;
        // Posted first, so it comes before the event loop carries the close
        // out.
        if (closeBy == CloseBy::buttonThenNewRequest)
            QMetaObject::invokeMethod(
                &receiver, [this] { m_notificationPopup->showNotification(requestFor(texts().reminderBody)); },
                Qt::QueuedConnection);
        if (closeBy == CloseBy::link)
            popup->closeOnLink(texts().popupCloseLink);
        else
            QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
    });

    m_notificationPopup->fadeOutPopup();

    QTRY_VERIFY(popup.isNull());
    QCOMPARE(steps.size(), 11);
    if (closeBy == CloseBy::buttonThenNewRequest) {
        QVERIFY(m_notificationPopup->isShowing());
        QCOMPARE(m_notificationPopup->popup()->windowOpacity(), 1.0);
        QCOMPARE(closed.count(), 0);
    } else {
        QVERIFY(!m_notificationPopup->isShowing());
        QCOMPARE(closed.count(), 1);
    }
}

// A request during the fade refills the fading popup; the fade still runs
// to its end and closes the popup.
void TestPopupDismissal::requestDuringFadeRefillsAndFadeGoesOn()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);
    QList<int> steps;
    bool refilledAtLastStep = false;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        steps.append(opacity);
        if (stepOf(opacity) == 11)
            m_notificationPopup->showNotification(requestFor(texts().reminderBody));
        if (opacity == 0)
            refilledAtLastStep
                = popup->bodyBox()->text().contains(Gbk::toUnicode(bodyLines(texts().reminderBody).at(2)));
    });

    m_notificationPopup->fadeOutPopup();

    QTRY_VERIFY(popup.isNull());
    QCOMPARE(steps.size(), NotificationPopup::fadeSteps);
    QVERIFY(refilledAtLastStep);
    QCOMPARE(closed.count(), 1);
}

// A modal box opened while the popup fades (the main window's questions, its
// save dialog) does not hold the fade up: the fade runs to its end and the
// popup goes while the box is still open.
void TestPopupDismissal::modalBoxDuringFadeDoesNotHoldItUp()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);
    QMessageBox box(QMessageBox::NoIcon, u"友情提示"_s, u"确定？"_s, QMessageBox::Ok | QMessageBox::Cancel);
    // Should the fade be held up, the box gives up in the end, long after a
    // fade that goes on would have closed the popup.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, &box, &QMessageBox::reject);
    QList<int> steps;
    bool boxOpenAtClose = false;
    QObject receiver;
    connect(m_notificationPopup.get(), &NotificationPopup::fadeStepped, &receiver, [&](int opacity) {
        steps.append(opacity);
        // Opened from an event of its own, as a click on the main window
        // opens it.
        if (stepOf(opacity) == 11)
            QMetaObject::invokeMethod(
                &box,
                [&] {
                    giveUp.start(20'000);
                    box.exec();
                },
                Qt::QueuedConnection);
    });
    connect(m_notificationPopup.get(), &NotificationPopup::popupClosed, &box, [&] {
        boxOpenAtClose = box.isVisible();
        box.accept();
    });

    m_notificationPopup->fadeOutPopup();

    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 30'000);
    QVERIFY(boxOpenAtClose);
    QCOMPARE(steps.size(), NotificationPopup::fadeSteps);
    QCOMPARE(steps.last(), 0);
    QCOMPARE(closed.count(), 1);
}

void TestPopupDismissal::closeButtonClosesWithoutFade()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();
    QPointer<QTimer> displayTimer = popup->displayTimer();
    QSignalSpy fadeSteps(m_notificationPopup.get(), &NotificationPopup::fadeStepped);
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);

    QTest::mouseClick(popup->closeButton(), Qt::LeftButton);

    // Deferred: still there until the event loop carries the close out.
    QVERIFY(!popup.isNull());
    QVERIFY(popup->isClosing());
    QTRY_VERIFY(popup.isNull());
    QVERIFY(displayTimer.isNull()); // gone with the popup: no fade can follow
    QCOMPARE(fadeSteps.count(), 0);
    QCOMPARE(closed.count(), 1);
}

void TestPopupDismissal::closeOnLink_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("closes");

    QTest::newRow("close text") << gbk(u"关闭") << true;
    QTest::newRow("close text with a trailing blank") << gbk(u"关闭 ") << false;
    QTest::newRow("first character of the close text") << gbk(u"关") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("close text in UTF-8, not GBK") << QByteArray("\xe5\x85\xb3\xe9\x97\xad") << false;
}

void TestPopupDismissal::closeOnLink()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, closes);

    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> popup = m_notificationPopup->popup();

    popup->closeOnLink(message);

    QCOMPARE(popup->isClosing(), closes);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(popup.isNull(), closes);
}

void TestPopupDismissal::linkInBody_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("opensAddress");

    QTest::newRow("message link with the close text") << QStringLiteral("关闭") << true << false;
    QTest::newRow("message link with another text") << QStringLiteral("别的") << false << false;
    QTest::newRow("address link") << QStringLiteral("https://example.org/") << false << true;
}

// A click on a link in the body: a message link reaches closeOnLink with its
// text, an address link goes to the desktop's handler.
void TestPopupDismissal::linkInBody()
{
    QFETCH(QString, target);
    QFETCH(bool, closes);
    QFETCH(bool, opensAddress);

    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    const QString body = QStringLiteral("<a href=\"%1\">关闭关闭关闭关闭</a>").arg(target);
    m_notificationPopup->showNotification(requestFor(Gbk::fromUnicode(body)));
    PopupWindow *popup = m_notificationPopup->popup();

    const QPoint onLink(10, popup->bodyBox()->fontMetrics().height() / 2);
    QTest::mouseClick(popup->bodyBox(), Qt::LeftButton, {}, onLink);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(popup->isClosing(), closes);
    QCOMPARE(m_openedUrls, opensAddress ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
}

// Between closePopup and the event loop carrying it out, a request completes
// the close and gets a popup of its own.
void TestPopupDismissal::requestAfterClosePopupGetsNewPopup()
{
    m_notificationPopup->showNotification(requestFor(texts().completionBody));
    QPointer<PopupWindow> old = m_notificationPopup->popup();
    QSignalSpy closed(m_notificationPopup.get(), &NotificationPopup::popupClosed);

    old->closePopup();
    QVERIFY(!old.isNull());
    QVERIFY(old->isVisible());

    m_notificationPopup->showNotification(requestFor(texts().reminderBody));

    QVERIFY(old.isNull());
    PopupWindow *popup = m_notificationPopup->popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(!popup->isClosing());
    QVERIFY(popup->bodyBox()->text().contains(Gbk::toUnicode(bodyLines(texts().reminderBody).at(2))));
    for (int slot = 1; slot <= SkinPieceArray::slotCount; ++slot)
        QVERIFY(popup->control(m_pieces[slot]));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_notificationPopup->popup(), popup);
    QCOMPARE(closed.count(), 0);
}

QTEST_MAIN(TestPopupDismissal)
#include "tst_popupdismissal.moc"
