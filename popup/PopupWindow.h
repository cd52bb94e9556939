#pragma once

#include "ControlRef.h"

#include <QByteArray>
#include <QHash>
#include <QWidget>

class BodyBox;
class PictureButton;
class PopupFade;
class QLabel;
class QTimer;
class SkinPiece;
class SkinPieceArray;
struct PopupRequest;

// The notification popup's window: a borderless white window out of the
// taskbar, framed by eight skin pieces, with the title in the blue title bar,
// a close button at its right end and the body below.
//
// It is shown, told to fade and replaced by NotificationPopup; it closes itself at the
// end of its fade, through its close button or a "关闭" message link. A close
// is deferred: the window stays until the event loop next handles deferred
// deletions, then it is destroyed with everything in it, its display timer
// and its fade included.
// A window of its own, never a child, so it takes no parent.
class PopupWindow : public QWidget // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    // The window as loaded, before any request: 248 x 168, centred on the
    // primary screen, not yet shown; its display timer stopped.
    PopupWindow();

    // Lays the window out for the request: eight new border pieces (written
    // to the slots of pieces), the body box sized to the measured body, the
    // window placed near the bottom-right corner of the primary screen, the
    // corners cut, the texts set and the display timer given the request's
    // display time. The title and body must not be empty.
    void present(const PopupRequest &request, SkinPieceArray &pieces);

    // Sets the display timer's period in milliseconds by the rule of
    // TimerPeriod: 0 or less stops it, its current period changes nothing,
    // any other restarts it.
    void setDisplayPeriod(int milliseconds);

    // Stops the display timer, so that it fires only once, and fades the
    // window out (PopupFade), then closes it. A fade under way goes on as it
    // was; a closing window does not fade.
    void fadeOut();

    // The deferred close, which ends a fade; the window is destroyed by the
    // event loop.
    void closePopup();
    bool isClosing() const { return m_closing; }

    qint32 windowId() const { return m_windowId; }
    // The control a reference names, or nullptr when it names a control of
    // another window or none at all.
    QWidget *control(ControlRef ref) const;

    QLabel *titleLabel() const { return m_title; }
    BodyBox *bodyBox() const { return m_body; }
    PictureButton *closeButton() const { return m_closeButton; }
    QTimer *displayTimer() const { return m_displayTimer; }
    PopupFade *fade() const { return m_fade; }

public slots:
    void closeOnButton();
    // Closes on a message link whose text is exactly "关闭" in GBK.
    void closeOnLink(const QByteArray &message);

signals:
    // The display timer's event: time to fade out.
    void displayTimeElapsed();
    // One fade step has set the window's opacity, on the scale 0 to 255.
    void fadeStepped(int opacity);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ControlRef addControl(QWidget *control);
    SkinPiece *newSkinPiece();

    const qint32 m_windowId;
    qint32 m_lastControlId = 0;
    QHash<qint32, QWidget *> m_controls;
    bool m_closing = false;

    PictureButton *m_closeButton = nullptr;
    QLabel *m_title = nullptr;
    QTimer *m_displayTimer = nullptr;
    PopupFade *m_fade = nullptr;
    BodyBox *m_body = nullptr;
};
