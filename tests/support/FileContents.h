#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's whole content, or "<unreadable>" when it cannot be read, so a
// comparison shows what went wrong.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes bytes the file's whole content; false when that failed.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
