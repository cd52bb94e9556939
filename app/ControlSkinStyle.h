#pragma once

#include <QColor>
#include <QProxyStyle>

// How the control skin draws: push buttons, check boxes, group boxes, edit
// boxes, scroll bars and the other standard controls of every window, present
// and future (message boxes and the save dialog included), drawn with the
// frame colour of a colour scheme. Labels keep their look, and so do the
// notification popup's own controls, which draw themselves.
// Owned by the application once set, so it takes no parent.
class ControlSkinStyle : public QProxyStyle // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    explicit ControlSkinStyle(QColor frame);

    QColor frameColour() const { return m_frame; }
    // The ring that marks the push button or check box with the keyboard focus.
    QColor focusMarkColour() const { return m_frame.darker(260); }

    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    void drawButtonPanel(const QStyleOption *option, QPainter *painter) const;
    void drawCheckIndicator(const QStyleOption *option, QPainter *painter) const;
    void drawFocusMark(const QRectF &box, qreal radius, QPainter *painter) const;
    void drawFrame(const QStyleOption *option, QPainter *painter, qreal radius) const;

    QColor m_frame;
};
