#pragma once

#include <QFileDialog>

// Qt's own save dialog (not the desktop's: it takes the control skin and
// behaves the same everywhere), opening in the user's documents folder and
// asking before it replaces what a name stands for, a dangling symbolic link
// included: writing through one creates the file it points to. Every text
// in it is Chinese (with the default locale Chinese, see useChineseLocale),
// and it opens wide enough for its columns.
// Like every box of the program it has no owner window.
class SaveDialog : public QFileDialog // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    explicit SaveDialog(const QString &title);

    // The documents folder when there is one, else the home folder: never the
    // program's current folder, which is where the program is installed.
    static QString firstFolder();

protected:
    void showEvent(QShowEvent *event) override;
    void accept() override;

private:
    void fitDetailColumns();

    bool m_widened = false;
};
