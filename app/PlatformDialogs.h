#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

// The boxes and the save dialog as each platform shows them: app/linux has
// Qt's own, skinned and in Chinese whatever the locale; app/windows has
// Windows' own. Dialogs puts the program's texts and the answers given in
// advance in front of them.
namespace PlatformDialogs {

// A box without owner window that takes the input from every other window
// of the program while it is open, shows no icon and has OK as its default
// button. buttons is OK, or OK and Cancel; the result is the button pressed,
// Cancel for Escape and the close box.
QMessageBox::StandardButton execBox(const QString &text, const QString &caption, QMessageBox::StandardButtons buttons);

// What the save dialog opens with.
struct SaveDialogSettings
{
    QString title;
    QString filterDescription; // one filter entry, "txt"
    QString filterPattern; // and its pattern, "*"
    QString defaultSuffix; // added to a name without a suffix
    QString firstFolder; // where it opens without a last path
    QString lastPath; // pre-filled when not empty
};

// A modal save dialog that asks before it replaces an existing file and
// takes only names in an existing folder. The full path the user confirmed,
// in the platform's own form; nothing when cancelled.
std::optional<QString> askSavePath(const SaveDialogSettings &settings);

} // namespace PlatformDialogs
