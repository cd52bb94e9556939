#include "PlatformStartGuard.h"

#include "Gbk.h"
#include "Texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The context's strings point into Qt's own static data, which outlives
// the guard.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// Only main's thread creates the application, and a guard at a time.
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    QStringList messages;
    for (const HeldMessage &held : std::as_const(heldMessages()))
        messages.append(held.text);
    const QString line = platformFailureLine(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                                             qEnvironmentVariable("WAYLAND_DISPLAY"), messages);
    std::fputs((line + u'\n').toLocal8Bit().constData(), stderr);
    // Ends here rather than returning to Qt, which would abort.
    std::_Exit(-1);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    previousHandler = qInstallMessageHandler(holdOrFail);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages()))
        qt_message_output(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    heldMessages().clear();
}

QString platformFailureLine(const QString &platform, const QString &display, const QString &waylandDisplay,
                            const QStringList &qtMessages)
{
    // Qt's X plugin says "could not connect to display NAME" when the
    // display does not answer (and the same without a name when none is
    // set); Qt names a plugin it cannot find or load in quotes.
    static const QRegularExpression unreachable(u"could not connect to display\\s*(\\S+)"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plugin(u"Qt platform plugin \"([^\"]+)\""_s);
    QString unreachableDisplay, pluginName;
    for (const QString &message : qtMessages) {
        if (const QRegularExpressionMatch match = unreachable.match(message); match.hasMatch())
            unreachableDisplay = match.captured(1);
        if (const QRegularExpressionMatch match = plugin.match(message); match.hasMatch())
            pluginName = match.captured(1);
    }

    const Texts &t = texts();
    QString cause;
    const bool windowSystem = platform.isEmpty() || platform.startsWith(u"xcb"_s) || platform.startsWith(u"wayland"_s);
    if (!unreachableDisplay.isEmpty())
        cause = Gbk::toUnicode(t.displayUnreachable).arg(unreachableDisplay);
    else if (windowSystem && display.isEmpty() && waylandDisplay.isEmpty())
        cause = Gbk::toUnicode(t.noDisplay);
    else
        cause = Gbk::toUnicode(t.platformFailed)
                    .arg(!pluginName.isEmpty()     ? pluginName
                             : !platform.isEmpty() ? platform
                                                   : u"xcb"_s);
    return Gbk::toUnicode(t.startupFailed) + cause;
}
