#include "Notifier.h"

#include "PopupFade.h"
#include "PopupRequest.h"
#include "PopupWindow.h"

Notifier::Notifier(SkinPieceArray &pieces, QObject *parent)
    : QObject(parent)
    , m_pieces(pieces)
{
}

Notifier::~Notifier()
{
    if (m_popup) {
        m_popup->disconnect(this);
        delete m_popup;
    }
}

void Notifier::showNotification(const PopupRequest &request)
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

bool Notifier::isShowing() const
{
    return !m_popup.isNull();
}

PopupWindow *Notifier::popup() const
{
    return m_popup;
}

void Notifier::setFadeStepDuration(std::chrono::milliseconds duration)
{
    m_fadeStepDuration = duration;
}

void Notifier::fadeOutPopup()
{
    if (m_popup)
        m_popup->fadeOut();
}

// A popup told to close whose close has not been carried out yet: the close
// is completed now, and a new popup takes its place.
void Notifier::replaceClosingPopup()
{
    PopupWindow *closing = m_popup;
    closing->disconnect(this);
    m_popup = nullptr;
    delete closing;
}

void Notifier::createPopup()
{
    m_popup = new PopupWindow;
    m_popup->fade()->setStepDuration(m_fadeStepDuration);
    connect(m_popup, &PopupWindow::displayTimeElapsed, this, &Notifier::fadeOutPopup);
    connect(m_popup, &PopupWindow::fadeStepped, this, &Notifier::fadeStepped);
    connect(m_popup, &QObject::destroyed, this, [this] {
        m_popup = nullptr;
        emit popupClosed();
    });
}
