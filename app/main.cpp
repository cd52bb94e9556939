// quenvalle: the work timer. Start-up prepares the toolkit, creates the
// popup's skin slots, shows the main window and runs the event loop; the
// program ends when none of its windows is left.

#include "AccessibleInterfaces.h"
#include "ChineseGuiFont.h"
#include "ChineseLocale.h"
#include "Clock.h"
#include "ControlSkin.h"
#include "Gbk.h"
#include "MainWindow.h"
#include "MainWindowBinding.h"
#include "NotificationPopup.h"
#include "PlatformStartGuard.h"
#include "PlatformStartUp.h"
#include "SkinPieceArray.h"
#include "Texts.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

#include <exception>
#include <optional>

using namespace Qt::Literals::StringLiterals;

// The default GUI font of every window, the popup's included.
static void useChineseGuiFont()
{
    QApplication::setFont(chineseGuiFont());
}

int main(int argc, char **argv)
{
    preparePlatform();
    // Until the window system is up, a failure to reach it ends the program
    // with -1 and a line naming the cause, instead of Qt's abort.
    std::optional<PlatformStartGuard> platformStart(std::in_place);
    QApplication app(argc, argv);
    platformStart.reset();
    try {
        // The program's own folder is its current folder, as it always has
        // been; nothing reads files relative to it, and the save dialog
        // starts in the documents folder, not here.
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        QApplication::setWindowIcon(QIcon(u":/quenvalle.png"_s));
        useChineseGuiFont();
        installAccessibleInterfaces();
        // Qt's own texts and formats in Chinese: 确定, 取消, the save dialog.
        QTranslator qtTexts;
        useChineseLocale(qtTexts);

        // The popup's skin slots: all zero before the first event, released
        // once when main returns, after the popup that writes them.
        SkinPieceArray pieces;
        NotificationPopup popup(pieces);

        SystemClock clock;
        QPointer<MainWindow> window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        new MainWindowBinding(*window, clock,
                              [&popup](const PopupRequest &request) { popup.showNotification(request); });
        applyControlSkin(ColourScheme::OliveGreen);

        // Qt alone would quit with the main window even while the popup is on
        // screen; the program lives on until the popup has gone too.
        app.setQuitOnLastWindowClosed(false);
        const auto quitWhenNoWindowIsLeft = [&] {
            if (!window && !popup.isShowing())
                QCoreApplication::quit();
        };
        QObject::connect(window, &QObject::destroyed, &app, quitWhenNoWindowIsLeft, Qt::QueuedConnection);
        QObject::connect(&popup, &NotificationPopup::popupClosed, &app, quitWhenNoWindowIsLeft, Qt::QueuedConnection);

        window->show();
        app.exec();
        return 0;
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, Gbk::toUnicode(texts().windowTitle),
                              Gbk::toUnicode(texts().startupFailed) + QString::fromLocal8Bit(error.what()));
        return -1;
    }
}
