#include "PlatformStartUp.h"

// Windows places every window where the program asks, so nothing is chosen
// before the QApplication exists. What Windows needs besides is built in:
// the icon and version resource (quenvalle.rc), and Qt's Chinese texts with
// the qt.conf that points the static Qt at them (resources.qrc).
void preparePlatform()
{ }
