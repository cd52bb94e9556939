#pragma once

#include <QFileDialog>

// Qt's own save dialog (not the desktop's: it takes the control skin and
// behaves the same everywhere), opening in the user's documents folder and
// asking before it replaces what a name stands for, a dangling symbolic link
// included: writing through one creates the file it points to.
class SaveDialog : public QFileDialog
{
public:
    explicit SaveDialog(const QString &title);

    // The documents folder when there is one, else the home folder: never the
    // program's current folder, which is where the program is installed.
    static QString firstFolder();

protected:
    void accept() override;
};
