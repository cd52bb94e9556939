// Windows' own message box and save dialog, called directly: a QMessageBox
// draws a box of its own, and GetSaveFileNameW takes the save dialog's
// options as the program states them.

#include "PlatformDialogs.h"

#include <QDebug>
#include <QDir>

#include <string>
#include <vector>

#include <windows.h>

#include <commdlg.h>

namespace PlatformDialogs {

QMessageBox::StandardButton execBox(const QString &text, const QString &caption, QMessageBox::StandardButtons buttons)
{
    // Task-modal: every window of the program is disabled while the box is
    // open. Its message loop goes on dispatching to Qt's own window, which
    // delivers the timers.
    const UINT kind = buttons.testFlag(QMessageBox::Cancel) ? MB_OKCANCEL : MB_OK;
    const int pressed = MessageBoxW(nullptr, text.toStdWString().c_str(), caption.toStdWString().c_str(),
                                    kind | MB_DEFBUTTON1 | MB_TASKMODAL);
    return pressed == IDOK ? QMessageBox::Ok : QMessageBox::Cancel;
}

// The longest path Windows takes, its terminating zero included.
constexpr DWORD longestPath = 32768;

std::optional<QString> askSavePath(const SaveDialogSettings &settings)
{
    // Pairs of description and pattern, each ended by a zero, the list by
    // one more: the string's own terminator.
    std::wstring filter = settings.filterDescription.toStdWString() + L'\0' + settings.filterPattern.toStdWString();
    filter += L'\0';
    const std::wstring title = settings.title.toStdWString();
    const std::wstring suffix = settings.defaultSuffix.toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(settings.firstFolder).toStdWString();
    std::vector<wchar_t> file(longestPath, L'\0');
    const std::wstring last = QDir::toNativeSeparators(settings.lastPath).left(longestPath - 1).toStdWString();
    std::copy(last.begin(), last.end(), file.begin());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    // Modal to the window the user asked from.
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = longestPath;
    // Windows itself opens in the folder last chosen from the second time
    // on, and in the last path's folder when there is one.
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = suffix.c_str();
    // "File must exist" is left out: in a save dialog it would refuse every
    // new name. The current folder stays where it is: Windows keeps a
    // process's current folder open, and the user could not remove the
    // folder exported to, or eject its drive, while the program runs.
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetSaveFileNameW(&dialog))
        return QString::fromWCharArray(file.data());
    if (const DWORD error = CommDlgExtendedError())
        qWarning("The save dialog could not open (common dialog error 0x%lx)", error);
    return std::nullopt;
}

} // namespace PlatformDialogs
