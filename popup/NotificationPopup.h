#pragma once

#include "PopupFade.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class PopupWindow;
class SkinPieceArray;
struct PopupRequest;

// The notification popup, as the rest of the program sees it.
//
// showNotification puts a popup with the request's title and body near the
// bottom-right corner of the primary screen and returns at once; the popup
// then lives on by itself. After the request's display time it fades out in
// 85 steps (about a second) and closes; its close button or a "关闭" message
// link in the body close it at once. A request while a popup is on screen
// refills that popup without restarting its display time.
//
// The popup is a tool window, which Qt does not count as a window that keeps
// the application running. A program that is to live on after its main
// window has closed, until the popup has gone, turns off
// QGuiApplication::quitOnLastWindowClosed and quits itself: at once when
// isShowing() is false, otherwise on popupClosed().
//
// The fade is an animation (PopupFade): the event loop runs on between its
// steps, so every other handler of the program (timers, clicks, a new
// showNotification, a modal box) runs while the popup fades, none inside it.
class NotificationPopup : public QObject
{
    Q_OBJECT

public:
    // pieces is written by every request and must outlive this object.
    explicit NotificationPopup(SkinPieceArray &pieces, QObject *parent = nullptr);
    ~NotificationPopup() override;

    // Shows the request; a request with an empty title or body is ignored.
    void showNotification(const PopupRequest &request);

    // Whether a popup exists; it stays on screen until it is destroyed.
    bool isShowing() const;
    // The popup on screen, or nullptr.
    PopupWindow *popup() const;

    // How long each fade step lasts; 12 ms makes the whole fade about a
    // second. Taken by every popup shown afterwards.
    void setFadeStepDuration(std::chrono::milliseconds duration);
    std::chrono::milliseconds fadeStepDuration() const { return m_fadeStepDuration; }

    static constexpr int fadeSteps = PopupFade::steps;

public slots:
    // Starts fading the popup out through the opacities 252, 249, ..., 3, 0,
    // after which it closes, and returns. Runs on the popup's display timer.
    void fadeOutPopup();

signals:
    // The popup has been destroyed and no other has taken its place.
    void popupClosed();
    // One fade step has set the popup's opacity, on the scale 0 to 255.
    void fadeStepped(int opacity);

private:
    void replaceClosingPopup();
    void createPopup();

    SkinPieceArray &m_pieces;
    QPointer<PopupWindow> m_popup;
    std::chrono::milliseconds m_fadeStepDuration{12};
};
