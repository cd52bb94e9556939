// Replacing a file's content on Linux.
//
// Written with POSIX and Linux calls rather than through GIO's g_file_replace,
// which was tried on every case below and falls short on most of them: it
// opens a device for writing before refusing it and blocks for ever on a FIFO;
// its temporary file loses the ACLs and extended attributes; where it writes
// in place (a second hard link, a symbolic link, a folder the user cannot
// write) it truncates first, so a full disk loses the old content; on a
// bind-mounted file the rename fails with EBUSY and so does the save; and
// closing the stream after a failed write renames the half-written temporary
// file over the target. Wrapping all that would take more code than this.
// The extended attributes and ACLs are copied by libattr and libacl.
//
// The target is first opened with O_PATH. That resolves the name exactly as
// an ordinary open does (symbolic links and fs.protected_symlinks included)
// but opens nothing for reading or writing, so a device, FIFO, socket or
// folder is refused on fstat() alone. The regular file found is then reopened
// through /proc/self/fd, which is that very inode whatever befalls the name.
//
// An existing file is replaced atomically through a temporary file beside it
// when its name is not a symbolic link, it has no other hard link, and the
// temporary file takes on its owner, group, mode, ACLs and extended
// attributes. Anything failing on that way (a folder the user cannot write, a
// rename refused on a mount point, a full disk) falls back to writing in
// place: the old bytes are read first, the new ones written over them from
// offset 0 and the file cut to their length; when that fails, the old bytes
// are written back and the old length restored.

#include "FileReplace.h"

#include <QByteArrayView>
#include <QFile>

#include <acl/libacl.h>
#include <attr/libattr.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed on destruction unless closed earlier with close().
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    { }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

    // 0, or the error close() reported (a network file system may report a
    // failed write only here).
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

FileWriteResult resultOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return FileWriteResult::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileWriteResult::DiskFull;
    case ENOENT:
    case ENOTDIR: return FileWriteResult::FolderMissing;
    case ENAMETOOLONG: return FileWriteResult::NameTooLong;
    case EISDIR:
    case ENXIO: return FileWriteResult::NotRegularFile;
    default: return FileWriteResult::Failed;
    }
}

// Writes the bytes from offset 0, going on after a short write: a full disk
// cuts a write short first and fails the next one with ENOSPC. 0 or the error.
int writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}

// The bytes as the file's whole content, on disk. 0 or the first error.
int writeWhole(int fd, QByteArrayView bytes)
{
    if (const int error = writeAll(fd, bytes))
        return error;
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

FileWriteResult createFile(const QByteArray &name, const QByteArray &bytes)
{
    Fd file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    bool throughLink = false;
    if (!file.isOpen() && errno == EEXIST) {
        // O_EXCL does not follow a symbolic link: the name is a dangling
        // link, and an ordinary write creates the file it points to.
        throughLink = true;
        file.reset(::open(name.constData(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
    }
    if (!file.isOpen())
        return resultOf(errno);
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return FileWriteResult::NotRegularFile; // only when something else took the name meanwhile

    int error = writeWhole(file.get(), bytes);
    if (!error)
        error = file.close();
    if (!error)
        return FileWriteResult::Written;
    // No half-written new file stays: the one created here is removed. One
    // created through a link is only emptied, since removing it would mean
    // resolving the link here.
    if (throughLink)
        (void)::truncate(name.constData(), 0);
    else
        ::unlink(name.constData());
    return resultOf(error);
}

// Gives the temporary file the target's owner, group, mode, ACLs and extended
// attributes; false when any of them cannot be had.
bool takeOnMetadata(const QByteArray &name, int target, const struct stat &status, const QByteArray &temporary,
                    int file)
{
    // Owner first: changing it clears the set-user-ID and set-group-ID bits,
    // which the mode, set last, brings back.
    if (::fchown(file, status.st_uid, status.st_gid) != 0)
        return false;
    // libattr leaves the ACLs to libacl, which sets them whole, so an ACL the
    // temporary file inherited from its folder does not stay.
    if (attr_copy_fd(name.constData(), target, temporary.constData(), file, nullptr, nullptr) != 0
        || perm_copy_fd(name.constData(), target, temporary.constData(), file, nullptr) != 0
        || ::fchmod(file, status.st_mode & 07777) != 0)
        return false;
    struct stat now
    {
    };
    return ::fstat(file, &now) == 0 && now.st_uid == status.st_uid && now.st_gid == status.st_gid
        && now.st_mode == status.st_mode;
}

bool replaceThroughTemporaryFile(const QByteArray &name, int target, const struct stat &status, const QByteArray &bytes)
{
    // A rename would replace a symbolic link itself, or cut the file off its
    // other names.
    struct stat named
    {
    };
    if (status.st_nlink != 1 || ::lstat(name.constData(), &named) != 0 || named.st_dev != status.st_dev
        || named.st_ino != status.st_ino)
        return false;

    // A short name: the target's may already take all the folder allows.
    QByteArray temporary = folderOf(name) + "/.quenvalle-XXXXXX";
    Fd file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen())
        return false;
    // Metadata after the content: a write by anyone but root clears the
    // set-user-ID bit.
    if (writeAll(file.get(), bytes) == 0 && takeOnMetadata(name, target, status, temporary, file.get())
        && ::fsync(file.get()) == 0 && file.close() == 0 && ::rename(temporary.constData(), name.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

// old: the file's bytes before, or nothing when it could not be read (a
// file the user may write but not read), and then a failure cannot undo.
FileWriteResult overwriteInPlace(Fd &file, const std::optional<QByteArray> &old, const QByteArray &bytes)
{
    int error = writeWhole(file.get(), bytes);
    if (error) {
        if (old)
            (void)writeWhole(file.get(), *old);
        return resultOf(error);
    }
    // After a successful fsync() the new content is on disk: a close() that
    // fails even so is reported, though nothing is left to undo it with.
    error = file.close();
    return error ? resultOf(error) : FileWriteResult::Written;
}

std::optional<QByteArray> contentOf(int fd)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

} // namespace

FileWriteResult replaceFileContent(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // open() would stop at a NUL and write some other file.
    if (name.isEmpty() || name.contains('\0'))
        return FileWriteResult::Failed;

    Fd target(::open(name.constData(), O_PATH | O_CLOEXEC));
    if (!target.isOpen())
        return errno == ENOENT ? createFile(name, bytes) : resultOf(errno);
    struct stat status
    {
    };
    if (::fstat(target.get(), &status) != 0)
        return resultOf(errno);
    if (!S_ISREG(status.st_mode))
        return FileWriteResult::NotRegularFile;

    // Opening it for writing asks the kernel whether a direct write may
    // happen (mode, ACL, read-only mount, immutable file) before anything is
    // done; a file the user may write but not read is opened for writing only.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(target.get());
    Fd file(::open(self.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    const bool readable = file.isOpen();
    if (!readable && errno == EACCES)
        file.reset(::open(self.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return resultOf(errno);

    if (replaceThroughTemporaryFile(name, file.get(), status, bytes))
        return FileWriteResult::Written;
    std::optional<QByteArray> old;
    if (readable) {
        old = contentOf(file.get());
        if (!old)
            return FileWriteResult::Failed;
    }
    return overwriteInPlace(file, old, bytes);
}
