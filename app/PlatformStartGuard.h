#pragma once

#include <QString>
#include <QtGlobal>

// Watches over the creation of the application object. When the window
// system cannot be reached (no display, a display that does not answer, a
// platform plugin that cannot start), Qt ends the process with a fatal
// message and abort(); while a guard lives, the process instead ends with
// exit code -1 and one line on standard error that names the cause. Qt's
// messages meanwhile are held back, and passed on when the guard ends.
class PlatformStartGuard
{
public:
    PlatformStartGuard();
    ~PlatformStartGuard();

    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
};

// The line a failed start prints, from what the environment asked for and
// the messages Qt gave while trying.
QString platformFailureLine(const QString &platform, const QString &display, const QString &waylandDisplay,
                            const QStringList &qtMessages);
