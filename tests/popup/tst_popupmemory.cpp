// A thousand popups shown and faded out in a row leave the process's memory
// where it was: nothing of a closed popup stays behind.

#include "NotificationPopup.h"
#include "PopupRequest.h"
#include "QuietOffscreen.h"
#include "ResidentMemory.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestPopupMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenPlatformNotes(); }
    void thousandPopupsLeaveMemoryFlat();

private:
    // Shows one popup with a display time of 1 ms and waits until it has
    // faded out and gone.
    static bool showAndFadeOut(NotificationPopup &notificationPopup, int index);
};

bool TestPopupMemory::showAndFadeOut(NotificationPopup &notificationPopup, int index)
{
    QSignalSpy closed(&notificationPopup, &NotificationPopup::popupClosed);
    const QByteArray &body = index % 2 ? texts().completionBody : texts().reminderBody;
    notificationPopup.showNotification({texts().popupTitle, body, 1});
    return notificationPopup.isShowing() && closed.wait(10000) && !notificationPopup.isShowing();
}

void TestPopupMemory::thousandPopupsLeaveMemoryFlat()
{
    SkinPieceArray pieces;
    NotificationPopup notificationPopup(pieces);
    notificationPopup.setFadeStepDuration(0ms);

    // Warm up first: fonts, glyph caches and the allocator's pools settle.
    for (int i = 0; i < 100; ++i)
        QVERIFY(showAndFadeOut(notificationPopup, i));
    const qint64 before = residentKilobytes();
    QVERIFY(before > 0);

    for (int i = 0; i < 1000; ++i)
        QVERIFY2(showAndFadeOut(notificationPopup, i), qPrintable(QString::number(i)));
    const qint64 growth = residentKilobytes() - before;
    qInfo("resident set grew by %lld kB over 1000 popups", growth);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back in quarantine, so the resident
    // set grows anyway; there, its leak check at exit is the measure.
    Q_UNUSED(growth);
#else
    QVERIFY2(growth < 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(growth)));
#endif
}

QTEST_MAIN(TestPopupMemory)
#include "tst_popupmemory.moc"
