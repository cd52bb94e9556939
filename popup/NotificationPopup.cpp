#include "NotificationPopup.h"

#include "PopupFade.h"
#include "PopupRequest.h"
#include "PopupWindow.h"

NotificationPopup::NotificationPopup(SkinPieceArray &pieces, QObject *parent)
    : QObject(parent)
    , m_pieces(pieces)
{ }

NotificationPopup::~NotificationPopup()
{
    if (m_popup) {
        m_popup->disconnect(this);
        delete m_popup;
    }
}

void NotificationPopup::showNotification(const PopupRequest &request)
{
    if (request.title.isEmpty() || request.body.isEmpty())
        return;

    if (m_popup && m_popup->isClosing())
        replaceClosingPopup();
    if (!m_popup) {
        createPopup();
    } else if (m_popup->isMinimized()) {
        m_popup->setWindowState(m_popup->windowState() & ~Qt::WindowMinimized);
    } else {
        // Brought to the front but not activated: the user may be typing.
        m_popup->raise();
    }

    m_popup->present(request, m_pieces);
    m_popup->show();
}

bool NotificationPopup::isShowing() const
{
    return !m_popup.isNull();
}

PopupWindow *NotificationPopup::popup() const
{
    return m_popup;
}

void NotificationPopup::setFadeStepDuration(std::chrono::milliseconds duration)
{
    m_fadeStepDuration = duration;
}

void NotificationPopup::fadeOutPopup()
{
    if (m_popup)
        m_popup->fadeOut();
}

// A popup told to close whose close has not been carried out yet: the close
// is completed now, and a new popup takes its place.
void NotificationPopup::replaceClosingPopup()
{
    PopupWindow *closing = m_popup;
    closing->disconnect(this);
    m_popup = nullptr;
    delete closing;
}

void NotificationPopup::createPopup()
{
    m_popup = new PopupWindow;
    m_popup->fade()->setStepDuration(m_fadeStepDuration);
    connect(m_popup, &PopupWindow::displayTimeElapsed, this, &NotificationPopup::fadeOutPopup);
    connect(m_popup, &PopupWindow::fadeStepped, this, &NotificationPopup::fadeStepped);
    connect(m_popup, &QObject::destroyed, this, [this] {
        m_popup = nullptr;
        emit popupClosed();
    });
}
