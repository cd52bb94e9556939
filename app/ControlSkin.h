#pragma once

#include <QColor>
#include <QString>

// The three colour schemes of the control skin, by their frame colours.
enum class ColourScheme {
    SteelBlue = 1,
    OliveGreen = 2,
    Silver = 3,
};

QColor frameColourOf(ColourScheme scheme);

// Skins every window, present and future, in the scheme's colour; a value
// outside the three schemes removes the skin.
void applyControlSkin(ColourScheme scheme);

// Every window back to the plain style the skin draws over.
void removeControlSkin();

// The style under the skin.
QString controlSkinBaseStyle();
