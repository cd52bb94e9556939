#pragma once

#include <QFileDialog>

// Qt's own save dialog (not the desktop's: it takes the control skin and
// behaves the same on every desktop), opening in the folder given and
// asking before it replaces what a name stands for, a dangling symbolic link
// included: writing through one creates the file it points to. Every text
// in it is Chinese (with the default locale Chinese, see useChineseLocale),
// and it opens wide enough for its columns.
// Like every box of the program it has no owner window.
class SaveDialog : public QFileDialog // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    SaveDialog(const QString &title, const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;
    void accept() override;

private:
    void fitDetailColumns();

    bool m_widened = false;
};
