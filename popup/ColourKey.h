#pragma once

#include <QRgb>

class QWidget;

// Makes every pixel of the window's border pieces that is drawn in the key
// colour see-through, as a window mask taken from the window as it is drawn
// now. Call it again
// after anything that changes where key-coloured pixels lie.
//
// The same code serves both platforms: Qt makes the mask a shape on X11 and
// a window region on Windows, both cutting exactly the key pixels. Windows'
// own colour key (SetLayeredWindowAttributes with LWA_COLORKEY) would not
// last: Qt sets the window's opacity during the fade through the same call
// with LWA_ALPHA alone, which turns the key off again.
void applyColourKey(QWidget *window, QRgb colour);
