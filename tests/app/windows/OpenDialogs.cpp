#include "OpenDialogs.h"

#include "DialogWindows.h"

#include <QCoreApplication>
#include <QTimer>

// Looks for the next dialog of this thread every 20 ms, from inside the
// event loop of whichever dialog is open; once found, hands it to act and
// stops.
static void whenDialogShown(std::function<void(HWND)> act)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        if (const HWND dialog = findDialog()) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(20);
}

void whenBoxShown(std::function<QMessageBox::StandardButton(const ShownBox &)> check)
{
    whenDialogShown([check = std::move(check)](HWND box) {
        press(box, check({windowText(box), boxText(box)}) == QMessageBox::Ok ? IDOK : IDCANCEL);
    });
}

void whenSaveDialogShown(std::function<std::optional<QString>(const QString &title)> check)
{
    whenDialogShown([check = std::move(check)](HWND dialog) {
        const std::optional<QString> path = check(windowText(dialog));
        if (!path) {
            press(dialog, IDCANCEL);
            return;
        }
        SetWindowTextW(fileNameField(dialog), path->toStdWString().c_str());
        press(dialog, IDOK);
    });
}
