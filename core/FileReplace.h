#pragma once

#include <QByteArray>
#include <QString>

// How writing a file ended; anything but Written names why it failed.
enum class FileWriteResult {
    Written,
    NoPermission,
    DiskFull,
    NotRegularFile,
    FolderMissing,
    NameTooLong,
    Failed,
};

// Makes bytes the whole content of the file at path, the way the user expects
// a text editor to save: a new file is created; an existing regular file keeps
// what it is (owner, group, mode, ACLs, extended attributes, other hard links)
// and, on any failure, its old content; anything that is not a regular file is
// left untouched. A symbolic link is followed as an ordinary write follows it.
// Written only once every byte is on disk and the file closed without error;
// no temporary file is left behind. One implementation per platform.
FileWriteResult replaceFileContent(const QString &path, const QByteArray &bytes);
