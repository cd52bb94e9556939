// Replacing a file's content on Windows.
//
// Written with the Windows API by hand: here the Windows API is the library.
// Qt's QSaveFile writes a temporary file and renames it over the target,
// which gives the file the temporary file's security descriptor and cuts it
// off its other hard links; it has no fallback for a folder the user cannot
// write either. ReplaceFileW does what a rename cannot: the file keeps its
// attributes, security descriptor, creation time, short name and streams.
//
// The target is first opened for its attributes only, not following a
// reparse point, so a folder, a device (NUL, CON, a serial port), a pipe or a
// reparse point other than a plain symbolic link is refused on what the
// handle says, before anything is opened for writing.
//
// An existing file is replaced through a temporary file in its folder when
// its name is not a symbolic link and it has no other hard link. Anything
// failing on that way (a folder the user cannot write, a name too long for a
// temporary file, a volume without ReplaceFileW) falls back to writing in
// place: the old bytes are read first, the new ones written over them from
// offset 0 and the file cut to their length; when that fails, the old bytes
// are written back and the old length restored.

#include "FileReplace.h"

#include <QDir>
#include <QFileInfo>

#include <limits>
#include <optional>
#include <string>

#include <windows.h>

namespace {

// A file handle closed on destruction unless closed earlier with close().
class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : m_handle(handle)
    { }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle()
    {
        if (isOpen())
            CloseHandle(m_handle);
    }

    HANDLE get() const { return m_handle; }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle)
    {
        if (isOpen())
            CloseHandle(m_handle);
        m_handle = handle;
    }

    // 0, or the error closing reported.
    DWORD close()
    {
        const BOOL closed = CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed ? 0 : GetLastError();
    }

private:
    HANDLE m_handle;
};

FileWriteResult resultOf(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD: return FileWriteResult::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return FileWriteResult::DiskFull;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY: return FileWriteResult::FolderMissing;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_NAME:
    case ERROR_BUFFER_OVERFLOW: return FileWriteResult::NameTooLong;
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_CANT_RESOLVE_FILENAME: return FileWriteResult::NotRegularFile;
    default: return FileWriteResult::Failed;
    }
}

HANDLE openFile(const std::wstring &name, DWORD access, DWORD creation)
{
    return CreateFileW(name.c_str(), access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The file for reading and writing, or for writing only when it may not be
// read; readable says which.
HANDLE openForWriting(const std::wstring &name, bool &readable)
{
    HANDLE file = openFile(name, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    readable = file != INVALID_HANDLE_VALUE;
    if (!readable && GetLastError() == ERROR_ACCESS_DENIED)
        file = openFile(name, GENERIC_WRITE, OPEN_EXISTING);
    return file;
}

// The bytes as the file's whole content, on disk. 0 or the first error.
DWORD writeWhole(HANDLE file, const QByteArray &bytes)
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return GetLastError();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        done += written;
    }
    if (!SetEndOfFile(file) || !FlushFileBuffers(file))
        return GetLastError();
    return 0;
}

std::optional<QByteArray> contentOf(HANDLE file)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart > std::numeric_limits<qsizetype>::max() / 2)
        return std::nullopt;
    QByteArray content(qsizetype(size.QuadPart), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < content.size()) {
        const DWORD chunk = DWORD(qMin<qsizetype>(content.size() - done, 1 << 30));
        DWORD read = 0;
        if (!ReadFile(file, content.data() + done, chunk, &read, nullptr))
            return std::nullopt;
        if (read == 0)
            break;
        done += read;
    }
    content.truncate(done);
    return content;
}

FileWriteResult createFile(const std::wstring &name, const QByteArray &bytes, bool throughLink)
{
    // CREATE_NEW does not follow a symbolic link: a dangling one is followed
    // the way an ordinary write follows it.
    Handle file(openFile(name, GENERIC_WRITE, throughLink ? OPEN_ALWAYS : CREATE_NEW));
    if (!file.isOpen())
        return resultOf(GetLastError());
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileWriteResult::NotRegularFile; // only when something else took the name meanwhile

    DWORD error = writeWhole(file.get(), bytes);
    if (!error)
        error = file.close();
    if (!error)
        return FileWriteResult::Written;
    // No half-written new file stays: the one created here is removed; one
    // created through a link is only emptied.
    if (throughLink) {
        if (file.isOpen())
            (void)writeWhole(file.get(), QByteArray());
    } else {
        if (file.isOpen())
            file.close();
        DeleteFileW(name.c_str());
    }
    return resultOf(error);
}

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A name for a new temporary file in folder, created empty there; nothing
// when there is none.
std::optional<std::wstring> temporaryFileIn(const std::wstring &folder)
{
    wchar_t name[MAX_PATH];
    // A short name ("qvXXXX.tmp"): the target's may take all a path allows.
    if (GetTempFileNameW(folder.c_str(), L"qv", 0, name) == 0)
        return std::nullopt;
    return std::wstring(name);
}

bool replaceThroughTemporaryFile(const std::wstring &name, const std::wstring &folder, DWORD attributes,
                                 const QByteArray &bytes)
{
    const std::optional<std::wstring> temporary = temporaryFileIn(folder);
    if (!temporary)
        return false;
    // ReplaceFileW moves the old file to the backup name before the new one
    // takes its name, so a failure half way still has the old file to put
    // back.
    const std::optional<std::wstring> backup = temporaryFileIn(folder);
    const auto removeTemporaryFiles = [&] {
        DeleteFileW(temporary->c_str());
        if (backup)
            DeleteFileW(backup->c_str());
    };
    if (!backup) {
        removeTemporaryFiles();
        return false;
    }

    Handle file(openFile(*temporary, GENERIC_WRITE, TRUNCATE_EXISTING));
    if (!file.isOpen() || writeWhole(file.get(), bytes) != 0 || file.close() != 0) {
        removeTemporaryFiles();
        return false;
    }
    // ReplaceFileW gives the new file the old one's attributes; Wine's does
    // not, so the temporary file has them before.
    SetFileAttributesW(temporary->c_str(),
                       attributes
                           & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
                              | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    if (ReplaceFileW(name.c_str(), temporary->c_str(), backup->c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr)) {
        DeleteFileW(backup->c_str());
        return true;
    }
    // The old file went to the backup name and the new one did not take its
    // place: the old one goes back.
    if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        MoveFileExW(backup->c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING);
    removeTemporaryFiles();
    return false;
}

// old: the file's bytes before, or nothing when it could not be read (a file
// the user may write but not read), and then a failure cannot undo.
FileWriteResult overwriteInPlace(Handle &file, const std::optional<QByteArray> &old, const QByteArray &bytes)
{
    DWORD error = writeWhole(file.get(), bytes);
    if (error) {
        if (old)
            (void)writeWhole(file.get(), *old);
        return resultOf(error);
    }
    error = file.close();
    return error ? resultOf(error) : FileWriteResult::Written;
}

bool sameFile(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
}

// Whether the open handle is a regular file on a disk, and what it is.
bool regularFile(HANDLE handle, BY_HANDLE_FILE_INFORMATION &information)
{
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information)
        && !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

FileWriteResult replaceFileContent(const QString &path, const QByteArray &bytes)
{
    // The Windows API would stop at a NUL and write some other file.
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return FileWriteResult::Failed;
    const std::wstring name = nativeName(path);

    // Attributes only, not following a reparse point, and a folder opens too
    // (FILE_FLAG_BACKUP_SEMANTICS), so that it can be refused.
    Handle named(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                             nullptr));
    if (!named.isOpen()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? createFile(name, bytes, false) : resultOf(error);
    }
    if (GetFileType(named.get()) != FILE_TYPE_DISK)
        return FileWriteResult::NotRegularFile;
    BY_HANDLE_FILE_INFORMATION status{};
    if (!GetFileInformationByHandle(named.get(), &status))
        return resultOf(GetLastError());
    if (status.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileWriteResult::NotRegularFile;
    bool symbolicLink = false;
    if (status.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (!GetFileInformationByHandleEx(named.get(), FileAttributeTagInfo, &tag, sizeof tag)
            || tag.ReparseTag != IO_REPARSE_TAG_SYMLINK)
            return FileWriteResult::NotRegularFile;
        symbolicLink = true;
    }

    // Opening it for writing asks Windows whether a direct write may happen
    // (security descriptor, read-only attribute, read-only volume) before
    // anything is done; a file the user may write but not read is opened for
    // writing only.
    bool readable = false;
    Handle file(openForWriting(name, readable));
    if (!file.isOpen()) {
        const DWORD error = GetLastError();
        // A symbolic link leading nowhere: the file it names is created.
        return symbolicLink && error == ERROR_FILE_NOT_FOUND ? createFile(name, bytes, true) : resultOf(error);
    }
    BY_HANDLE_FILE_INFORMATION opened{};
    if (!regularFile(file.get(), opened))
        return FileWriteResult::NotRegularFile;
    // Windows lets nobody write a read-only file, administrators included,
    // and refuses the open above; a file system that leaves that to Unix
    // permissions (Wine's, for root) is held to it here.
    if (opened.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return FileWriteResult::NoPermission;
    // Something else took the name between the two opens.
    if (!symbolicLink && !sameFile(status, opened))
        return FileWriteResult::Failed;

    // Replacing by name would replace a symbolic link itself, or cut the file
    // off its other names.
    if (!symbolicLink && opened.nNumberOfLinks == 1) {
        // ReplaceFileW opens the file itself and would meet this handle.
        file.close();
        const std::wstring folder = nativeName(QFileInfo(path).absolutePath());
        if (replaceThroughTemporaryFile(name, folder, opened.dwFileAttributes, bytes))
            return FileWriteResult::Written;
        file.reset(openForWriting(name, readable));
        if (!file.isOpen())
            return resultOf(GetLastError());
        if (!regularFile(file.get(), opened) || !sameFile(status, opened))
            return FileWriteResult::Failed;
    }

    std::optional<QByteArray> old;
    if (readable) {
        old = contentOf(file.get());
        if (!old)
            return FileWriteResult::Failed;
    }
    return overwriteInPlace(file, old, bytes);
}
