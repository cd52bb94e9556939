/*
 * Helpers for finding and driving Windows' standard dialogs on the calling thread. findDialog
 * scans the thread's top-level windows for a visible one of the standard dialog class, filtered by
 * caption and owner. The others read the title, class and children of a found window, post button
 * clicks to it, and pick out a message box's text, a save dialog's file name field and its folder.
 */
#include "DialogWindows.h"

#include <commdlg.h>
#include <dlgs.h>

using namespace Qt::Literals::StringLiterals;

QString windowText(HWND window)
{
    // The extra element is room for the terminating null, so an empty title still gives a valid
    // one-character buffer.
    std::vector<wchar_t> text(GetWindowTextLengthW(window) + 1);
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return QString::fromWCharArray(text.data());
}

QString className(HWND window)
{
    wchar_t name[256] = {};
    // The zeroed buffer yields an empty name if the call fails.
    GetClassNameW(window, name, 256);
    return QString::fromWCharArray(name);
}

HWND findDialog(const QString &caption, HWND owner)
{
    struct Search
    {
        QString caption;
        HWND owner;
        HWND found;
    } search{caption, owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto *wanted = reinterpret_cast<Search *>(context);
            // An empty caption or a null owner matches any window.
            if (IsWindowVisible(window) && className(window) == u"#32770"_s
                && (wanted->caption.isEmpty() || windowText(window) == wanted->caption)
                && (!wanted->owner || GetWindow(window, GW_OWNER) == wanted->owner)) {
                wanted->found = window;
                // FALSE stops the enumeration at the first match; with no match, found stays
                // nullptr.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> childWindows(HWND window)
{
    std::vector<HWND> all;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            reinterpret_cast<std::vector<HWND> *>(context)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

void press(HWND dialog, int button)
{
    // The click is posted, not sent, so press returns at once and the dialog's own loop handles
    // it.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

QString boxText(HWND box)
{
    for (HWND child : childWindows(box)) {
        if (className(child) == u"Static"_s && GetWindowTextLengthW(child) > 0)
            return windowText(child);
    }
    return QString();
}

HWND fileNameField(HWND dialog)
{
    // When cmb13 is a combo box, the text sits in its Edit child; without cmb13, edt1 is used.
    const HWND field = GetDlgItem(dialog, cmb13);
    if (field && className(field) == u"ComboBox"_s)
        return FindWindowExW(field, nullptr, L"Edit", nullptr);
    return field ? field : GetDlgItem(dialog, edt1);
}

QString folderOf(HWND dialog)
{
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    return QString::fromWCharArray(folder);
}
