#include "PopupFade.h"

#include <QWidget>

PopupFade::PopupFade(QWidget *window)
    : QAbstractAnimation(window)
    , m_window(window)
{ }

void PopupFade::setStepDuration(std::chrono::milliseconds duration)
{
    m_stepMs = static_cast<int>(duration.count());
}

int PopupFade::duration() const
{
    return steps * m_stepMs;
}

// Frames come at the animation's own rate, which may be slower than the
// steps, and a late frame may pass several; every step passed is taken in
// turn, so the opacities always come in full and in order, unless a step's
// handler stops the fade.
void PopupFade::updateCurrentTime(int currentTime)
{
    const int due = m_stepMs > 0 ? qMin(1 + currentTime / m_stepMs, steps) : steps;
    while (m_step < due && state() == QAbstractAnimation::Running) {
        ++m_step;
        const int opacity = 255 - 3 * m_step;
        m_window->setWindowOpacity(opacity / 255.0);
        emit stepped(opacity);
    }
}
