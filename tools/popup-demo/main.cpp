// Shows a notification by itself and exits once it has gone, so the popup can
// be looked at without running a work period.
//   quenvalle-popup-demo [completion|reminder]    (completion when left out)

#include "ChineseGuiFont.h"
#include "NotificationPopup.h"
#include "PopupRequest.h"
#include "PopupWindow.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // In the program's own font, as the program shows it.
    QApplication::setFont(chineseGuiFont());
    // The popup is a tool window, which does not keep the application alive.
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList arguments = QApplication::arguments().mid(1);
    const QString which = arguments.value(0, QStringLiteral("completion"));
    if (arguments.size() > 1 || (which != QLatin1String("completion") && which != QLatin1String("reminder"))) {
        QTextStream(stderr) << "usage: quenvalle-popup-demo [completion|reminder]" << Qt::endl;
        return 2;
    }
    const QByteArray &body = which == QLatin1String("reminder") ? texts().reminderBody : texts().completionBody;

    SkinPieceArray pieces;
    NotificationPopup notificationPopup(pieces);
    QObject::connect(&notificationPopup, &NotificationPopup::popupClosed, &app, &QCoreApplication::quit);
    notificationPopup.showNotification({texts().popupTitle, body, notificationDisplayMs});

    // Where the popup is, for whoever takes a picture of it.
    const QRect where = notificationPopup.popup()->geometry();
    QTextStream(stdout) << "popup " << where.x() << ' ' << where.y() << ' ' << where.width() << ' ' << where.height()
                        << Qt::endl;
    return app.exec();
}
