/*
 * Turns the four texts into Unicode once, so type only picks a stored name.
 */
#include "FileTypeNames.h"

#include "Gbk.h"
#include "Texts.h"

#include <QFileInfo>

FileTypeNames::FileTypeNames()
    : m_folder(Gbk::toUnicode(texts().folderType))
    , m_drive(Gbk::toUnicode(texts().driveType))
    , m_shortcut(Gbk::toUnicode(texts().shortcutType))
    , m_unknown(Gbk::toUnicode(texts().unknownType))
{ }

// In the order of QAbstractFileIconProvider::type, whose files' types it
// keeps.
QString FileTypeNames::type(const QFileInfo &info) const
{
    // Root comes first, because a drive root is also a directory.
    if (info.isRoot())
        return m_drive;
    if (info.isFile())
        return QFileIconProvider::type(info);
    if (info.isDir())
        return m_folder;
    // isFile and isDir follow links, so only a link with no target gets here.
    if (info.isSymLink())
        return m_shortcut;
    return m_unknown;
}
