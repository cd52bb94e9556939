/*
 * Draws the control skin as a proxy over the base style. The constructor wraps a new base style,
 * polish tints the palette from the frame colour, and drawPrimitive paints button panels, check
 * indicators and chosen frames itself, passing every other element to the base. Every colour is
 * m_frame made lighter or darker, so one frame colour yields the whole scheme. The helpers save
 * and restore the painter, except drawFocusMark, which draws within its caller's save.
 */
#include "ControlSkinStyle.h"

#include "ControlSkin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::Literals::StringLiterals;

ControlSkinStyle::ControlSkinStyle(QColor frame)
    : QProxyStyle(QStyleFactory::create(controlSkinBaseStyle()))
    , m_frame(frame)
{ }

void ControlSkinStyle::polish(QPalette &palette)
{
    // The base palette comes first, so these three colours replace its own.
    QProxyStyle::polish(palette);
    // lighter(150) returns a colour 50% brighter than the frame colour.
    palette.setColor(QPalette::Button, m_frame.lighter(150));
    palette.setColor(QPalette::Highlight, m_frame.darker(140));
    palette.setColor(QPalette::HighlightedText, Qt::white);
}

int ControlSkinStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                QStyleHintReturn *returnData) const
{
    // Plain captions on the boxes' buttons: 确定 and 取消 without pictures.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ControlSkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand: drawButtonPanel(option, painter); return;
    case PE_IndicatorCheckBox: drawCheckIndicator(option, painter); return;
    case PE_FrameLineEdit: drawFrame(option, painter, 0); return;
    // Group boxes get rounded corners of radius 3; edit boxes stay square.
    case PE_FrameGroupBox: drawFrame(option, painter, 3); return;
    case PE_Frame:
        // The log and the save dialog's lists; other frames (the popup's body
        // box among them) stay as they are.
        if (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget)) {
            drawFrame(option, painter, 0);
            return;
        }
        // Other frames fall through to the base style below.
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ControlSkinStyle::drawButtonPanel(const QStyleOption *option, QPainter *painter) const
{
    const bool enabled = option->state & State_Enabled;
    // State_On counts as pressed, so a checked toggle button looks held down.
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool hovered = enabled && (option->state & State_MouseOver);
    // Half a pixel inward puts a one-pixel pen on pixel centres: QRect(0,0,61,24) becomes a box
    // from 0.5 to 60.5, whose stroke fills pixels 0 through 60 exactly.
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient face(box.topLeft(), box.bottomLeft());
    if (!enabled) {
        face.setColorAt(0, m_frame.lighter(175));
        face.setColorAt(1, m_frame.lighter(160));
    } else if (pressed) {
        face.setColorAt(0, m_frame.lighter(120));
        face.setColorAt(1, m_frame.lighter(145));
    } else {
        face.setColorAt(0, m_frame.lighter(hovered ? 185 : 175));
        face.setColorAt(1, m_frame.lighter(hovered ? 145 : 130));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(face);
    painter->setPen(enabled ? m_frame.darker(pressed ? 150 : 125) : m_frame.lighter(120));
    painter->drawRoundedRect(box, 3, 3);
    // Drawn after the panel, so the ring lies over the face and frame.
    if (option->state & State_HasFocus)
        drawFocusMark(box, 3, painter);
    painter->restore();
}

void ControlSkinStyle::drawCheckIndicator(const QStyleOption *option, QPainter *painter) const
{
    const bool enabled = option->state & State_Enabled;
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, m_frame.lighter(165));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(face);
    painter->setPen(m_frame.darker(enabled ? 130 : 100));
    painter->drawRoundedRect(box, 2, 2);
    if (option->state & State_HasFocus)
        drawFocusMark(box, 2, painter);
    // State_NoChange is the partly checked state; it shows a bar instead of the tick.
    if (option->state & (State_On | State_NoChange)) {
        const QColor mark = enabled ? m_frame.darker(260) : m_frame;
        const qreal w = box.width();
        const qreal h = box.height();
        if (option->state & State_NoChange) {
            // For a 13-pixel box the bar is inset 3.25 pixels at each side and covers the middle
            // fifth of the height.
            painter->fillRect(box.adjusted(w * 0.25, h * 0.4, -w * 0.25, -h * 0.4), mark);
        } else {
            QPainterPath tick;
            tick.moveTo(box.left() + w * 0.22, box.top() + h * 0.52);
            tick.lineTo(box.left() + w * 0.42, box.top() + h * 0.74);
            tick.lineTo(box.left() + w * 0.8, box.top() + h * 0.26);
            // The stroke grows with the box but is never thinner than 1.5: a 13-wide box gets
            // about 1.86, a 9-wide box 1.5.
            painter->setPen(QPen(mark, qMax(1.5, w / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
    }
    painter->restore();
}

// The keyboard focus: a dark ring inside the frame, two pixels wide, so it
// stands out on every face and tells which button Space would press.
void ControlSkinStyle::drawFocusMark(const QRectF &box, qreal radius, QPainter *painter) const
{
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focusMarkColour(), 2));
    // Inset 1.5 with a 2-pixel pen, the ring covers the two pixels just inside the one-pixel frame
    // line.
    painter->drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
}

void ControlSkinStyle::drawFrame(const QStyleOption *option, QPainter *painter, qreal radius) const
{
    const bool focused = option->state & State_HasFocus;
    painter->save();
    // Antialiasing only when corners are rounded, so square frames keep sharp one-pixel edges.
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(focused ? m_frame.darker(140) : m_frame);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
}
