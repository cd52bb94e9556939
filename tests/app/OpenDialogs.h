#pragma once

// For tests that look at a box or the save dialog of the program while it is
// really open, whichever the platform shows: the check runs from a timer
// inside the event loop of the next one opened, and gives the answer.
// linux/ looks at Qt's widgets, windows/ at Windows' own dialogs.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

struct ShownBox
{
    QString caption;
    QString text;
};

// check returns the button to press: Ok or Cancel.
void whenBoxShown(std::function<QMessageBox::StandardButton(const ShownBox &)> check);

// check gets the dialog's title and returns the path to confirm, as a user
// types it (the dialog adds the default suffix), or nothing to cancel.
void whenSaveDialogShown(std::function<std::optional<QString>(const QString &title)> check);
