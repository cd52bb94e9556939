#pragma once

#include <QAbstractAnimation>

#include <chrono>

class QWidget;

// The popup's fade-out: the window's opacity steps through 252, 249, ..., 3, 0
// on the scale 0 to 255, a step every step duration (so the first as it
// starts), and one step duration after the last, finished() is emitted.
//
// An animation, so the fade never holds the event loop: every other handler
// runs between its steps as it would anyway, and a modal box opened
// meanwhile does not hold the fade up. start() while it runs changes nothing;
// stop() ends it where it is, and no step follows.
//
// Its steps go by the animation's time rather than by its values: a
// QVariantAnimation reports a value only when it changes, so neither at its
// start nor with no duration at all.
class PopupFade : public QAbstractAnimation
{
    Q_OBJECT

public:
    static constexpr int steps = 85;

    // Fades window, which owns the fade; it goes with the window.
    explicit PopupFade(QWidget *window);

    // Taken by the next start; 0 takes all the steps at once.
    void setStepDuration(std::chrono::milliseconds duration);

    int duration() const override;

signals:
    // One step has set the window's opacity, on the scale 0 to 255. Its
    // handler must not destroy the window, only close it deferred.
    void stepped(int opacity);

protected:
    void updateCurrentTime(int currentTime) override;

private:
    QWidget *const m_window;
    int m_stepMs = 12;
    int m_step = 0;
};
