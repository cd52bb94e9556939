#pragma once

#include <QString>

class QMessageBox;
class QScreen;

// Gives a message box its text and a width that shows the box in full: its
// caption whole in the window manager's title bar, and each line of its text
// on one line of the box, as far as the screen allows. Without it the box
// takes Qt's width, which breaks a line of half a screen before its last
// word and leaves a title bar too narrow for even a short caption.
void setFittedText(QMessageBox &box, const QString &text, const QScreen *screen);
