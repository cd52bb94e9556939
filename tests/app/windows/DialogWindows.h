#pragma once

// Windows' own dialogs of this thread, looked at and driven through the
// Windows API, for the tests of the boxes and the save dialog.

#include <QString>

#include <vector>

#include <windows.h>

QString windowText(HWND window);
QString className(HWND window);

// The visible dialog-class window of this thread with that caption (any
// caption when none is given) and, when an owner is given, owned by it.
HWND findDialog(const QString &caption = QString(), HWND owner = nullptr);

std::vector<HWND> childWindows(HWND window);

// Clicks one of the dialog's buttons (IDOK, IDCANCEL, IDYES ...).
void press(HWND dialog, int button);

// The text of the message box: its one static control with text.
QString boxText(HWND box);

// The save dialog's file name field, its edit control, and its folder.
HWND fileNameField(HWND dialog);
QString folderOf(HWND dialog);
