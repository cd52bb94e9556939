/*
 * Linux forms of the dialogs: execBox runs a message box fitted to the screen under the mouse, and
 * askSavePath fills a SaveDialog from the settings and returns its first chosen file.
 */
#include "PlatformDialogs.h"

#include "MessageBoxFit.h"
#include "SaveDialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace PlatformDialogs {

// Where Qt places a box without owner window: on the screen under the mouse.
static const QScreen *screenOfTheBox()
{
    // screenAt gives null when the cursor is on no screen.
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QMessageBox::StandardButton execBox(const QString &text, const QString &caption, QMessageBox::StandardButtons buttons)
{
    // Built without text; setFittedText sets it, with overlong lines elided.
    QMessageBox box(QMessageBox::NoIcon, caption, QString(), buttons);
    setFittedText(box, text, screenOfTheBox());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> askSavePath(const SaveDialogSettings &settings)
{
    SaveDialog dialog(settings.title, settings.firstFolder);
    // A description of txt and a pattern of * give the single filter "txt (*)".
    dialog.setNameFilter(u"%1 (%2)"_s.arg(settings.filterDescription, settings.filterPattern));
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (!settings.lastPath.isEmpty())
        dialog.selectFile(settings.lastPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace PlatformDialogs
