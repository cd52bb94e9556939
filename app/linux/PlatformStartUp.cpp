#include "PlatformStartUp.h"

#include <QByteArray>
#include <QtGlobal>

// A window cannot place itself on a Wayland desktop, and the popup belongs at
// the bottom-right corner: run through XWayland where it is there, unless
// the user chose a platform.
void preparePlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
