#include "ControlSkin.h"

#include "ControlSkinStyle.h"

#include <QApplication>
#include <QStyleFactory>

using namespace Qt::Literals::StringLiterals;

QColor frameColourOf(ColourScheme scheme)
{
    switch (scheme) {
    case ColourScheme::SteelBlue: return QColor(123, 158, 189);
    case ColourScheme::OliveGreen: return QColor(164, 185, 127);
    case ColourScheme::Silver: return QColor(198, 197, 215);
    }
    return QColor();
}

// The application owns the style it is given and deletes it when it is
// replaced, which the analyser cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void applyControlSkin(ColourScheme scheme)
{
    // Setting a style re-polishes every widget of the application and becomes
    // the style of every widget created later.
    const QColor frame = frameColourOf(scheme);
    if (frame.isValid())
        QApplication::setStyle(new ControlSkinStyle(frame));
    else
        removeControlSkin();
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void removeControlSkin()
{
    QApplication::setStyle(QStyleFactory::create(controlSkinBaseStyle()));
}

QString controlSkinBaseStyle()
{
    // Fusion draws every remaining control from the palette, so the scheme's
    // tint reaches scroll bars, combo boxes and item views too.
    return u"Fusion"_s;
}
