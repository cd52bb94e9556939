#pragma once

#include <QFileIconProvider>
#include <QString>

// The save dialog's icons and file types: Qt's, but a folder, a drive, a
// link and anything else named in Chinese. Qt 6 asks for these under a
// context its Chinese translation does not have, and shows "Folder".
// Files keep the description of their type, which Qt gives in the default
// locale's language. Called from the dialog's file information thread as
// well: it holds nothing but its fixed names.
class FileTypeNames : public QFileIconProvider
{
public:
    FileTypeNames();

    QString type(const QFileInfo &info) const override;

private:
    const QString m_folder;
    const QString m_drive;
    const QString m_shortcut;
    const QString m_unknown;
};
