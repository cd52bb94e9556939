// Replacing a file's content, on real files in a scratch folder on the build
// folder's disk (a tmpfs may refuse user extended attributes). An ordinary
// user's cases run this program again as nobody through setpriv; those, the
// device nodes and the bind mounts need root and are skipped without it.

#include "FileContents.h"
#include "FileReplace.h"
#include "FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;
const QByteArray oldContent = "old content\n";
const QByteArray newContent(4096, 'n');
// Between the two: writing the new content fails part-way.
constexpr rlim_t fullDiskAt = 1024;

QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(path);
}

// What a replace must keep of a file, as text for readable comparisons: the
// kind of the name itself, and the owner, group, mode, link count and
// extended attributes (ACLs among them) of the file it leads to.
QString identityOf(const QString &path)
{
    const QByteArray name = nameOf(path);
    struct stat named
    {
    };
    struct stat file
    {
    };
    if (::lstat(name.constData(), &named) != 0 || ::stat(name.constData(), &file) != 0)
        return u"<missing>"_s;
    QString text = u"%1 mode=%2 owner=%3:%4 links=%5"_s.arg(S_ISLNK(named.st_mode) ? u"link"_s : u"file"_s)
                       .arg(file.st_mode, 0, 8)
                       .arg(file.st_uid)
                       .arg(file.st_gid)
                       .arg(file.st_nlink);
    QByteArray list(65536, '\0');
    const ssize_t size = ::listxattr(name.constData(), list.data(), size_t(list.size()));
    QStringList attributes;
    for (const QByteArray &attribute : list.left(qMax<ssize_t>(size, 0)).split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(65536, '\0');
        const ssize_t length = ::getxattr(name.constData(), attribute.constData(), value.data(), size_t(value.size()));
        attributes.append(QString::fromLatin1(attribute + '=' + value.left(qMax<ssize_t>(length, 0)).toHex()));
    }
    attributes.sort();
    return text + u" xattrs=["_s + attributes.join(u' ') + u']';
}

// Every name under the folder, hidden ones included: a temporary file left
// behind shows here.
QStringList namesUnder(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    return names;
}

// A file to export to, as the user would pick it.
struct Target
{
    QString path; // what the save dialog returned
    QStringList names; // every name that must show the content afterwards
    bool asNobody = false; // written by an ordinary user
};

bool isRoot()
{
    return ::geteuid() == 0;
}

QString systemError(const char *what)
{
    return u"%1: %2"_s.arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

class FileReplaceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void replaceKeepsWhatTheFileIs_data();
    void replaceKeepsWhatTheFileIs();
    void failurePartWayKeepsTheOldFile_data();
    void failurePartWayKeepsTheOldFile();
    void leavesWhatIsNotARegularFileUntouched_data();
    void leavesWhatIsNotARegularFileUntouched();
    void refusesWhatTheUserMayNotWrite_data();
    void refusesWhatTheUserMayNotWrite();
    void createsANewFile_data();
    void createsANewFile();
    void protectedSymlinksStillApply();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void existingFileCases();
    QString setUp(const QString &kind, Target &target);
    QString whyNobodyCannotRun() const;
    int replace(const Target &target, const QByteArray &bytes);

    std::optional<QTemporaryDir> m_dir;
    QStringList m_mounts;
};

void FileReplaceTest::init()
{
    m_dir.emplace(QStringLiteral(SCRATCH_PARENT "/filereplace-XXXXXX"));
    QVERIFY(m_dir->isValid());
    // nobody's cases must reach their folders.
    QVERIFY(::chmod(nameOf(m_dir->path()).constData(), 0755) == 0);
}

void FileReplaceTest::cleanup()
{
    for (const QString &mount : std::as_const(m_mounts))
        ::umount2(nameOf(mount).constData(), MNT_DETACH);
    m_mounts.clear();
    m_dir.reset();
}

// Builds the case named kind in the scratch folder, with the old content
// under every name. Empty, or why the case cannot run here.
QString FileReplaceTest::setUp(const QString &kind, Target &target)
{
    const auto owned = [](const QString &file, uid_t uid, gid_t gid, mode_t mode) {
        return ::chown(nameOf(file).constData(), uid, gid) == 0 && ::chmod(nameOf(file).constData(), mode) == 0;
    };
    const auto setAcl = [](const QString &file, acl_type_t type, const char *text) {
        acl_t acl = acl_from_text(text);
        const int result = acl_set_file(nameOf(file).constData(), type, acl);
        acl_free(acl);
        return result == 0;
    };
    const bool needsRoot = kind.contains(u"user's") || kind.contains(u"set-group-ID") || kind.contains(u"bind")
        || kind.contains(u"nobody");
    if (needsRoot && !isRoot())
        return u"needs root to set the owner, mount or run as nobody"_s;

    target.path = path(u"target.txt"_s);
    target.names = {target.path};
    if (kind.startsWith(u"name of ")) {
        const int length = kind.mid(8, 3).toInt();
        target.path = path(QString(length - 4, u'n') + u".txt"_s);
        target.names = {target.path};
    } else if (kind == u"symbolic link") {
        target.names.append(path(u"real.txt"_s));
        if (!writeFile(target.names[1], oldContent) || !QFile::link(u"real.txt"_s, target.path))
            return systemError("link");
        return {};
    } else if (kind.contains(u"folder")) {
        const QString folder = path(u"folder"_s);
        if (!QDir().mkdir(folder))
            return systemError("mkdir");
        target.path = folder + u"/target.txt"_s;
        target.names = {target.path};
    }
    if (!writeFile(target.path, oldContent))
        return systemError("write");

    if (kind == u"another user's 0640 file") {
        if (!owned(target.path, nobody, nogroup, 0640))
            return systemError("chown");
    } else if (kind == u"set-group-ID file") {
        if (!owned(target.path, 0, nogroup, 02750))
            return systemError("chown");
    } else if (kind == u"ACL") {
        if (!setAcl(target.path, ACL_TYPE_ACCESS, "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---"))
            return systemError("this file system refuses ACLs");
    } else if (kind == u"extended attributes") {
        if (::setxattr(nameOf(target.path).constData(), "user.origin", "kept", 4, 0) != 0)
            return systemError("this file system refuses user extended attributes");
        if (isRoot() && ::setxattr(nameOf(target.path).constData(), "trusted.origin", "kept too", 8, 0) != 0)
            return systemError("setxattr trusted");
    } else if (kind == u"no ACL in a folder with a default ACL") {
        if (!setAcl(path(u"folder"_s), ACL_TYPE_DEFAULT, "u::rwx,u:65534:rwx,g::r-x,m::rwx,o::r-x"))
            return systemError("this file system refuses ACLs");
    } else if (kind == u"second hard link") {
        target.names.append(path(u"other.txt"_s));
        if (::link(nameOf(target.path).constData(), nameOf(target.names[1]).constData()) != 0)
            return systemError("link");
    } else if (kind == u"bind-mounted file") {
        target.names.append(path(u"source.txt"_s));
        if (!writeFile(target.names[1], oldContent))
            return systemError("write");
        if (::mount(nameOf(target.names[1]).constData(), nameOf(target.path).constData(), nullptr, MS_BIND, nullptr)
            != 0)
            return systemError("bind mounts are refused here");
        m_mounts.append(target.path);
    }
    if (kind.startsWith(u"nobody")) {
        if (const QString reason = whyNobodyCannotRun(); !reason.isEmpty())
            return reason;
    }
    if (kind == u"nobody's file in a folder nobody cannot write") {
        target.asNobody = true;
        if (!owned(target.path, nobody, nogroup, 0644) || !owned(path(u"folder"_s), 0, 0, 0555))
            return systemError("chown");
    } else if (kind == u"nobody's file in a sticky world-writable folder") {
        target.asNobody = true;
        if (!owned(target.path, nobody, nogroup, 0644) || !owned(path(u"folder"_s), 0, 0, 01777))
            return systemError("chown");
    }
    return {};
}

// Empty when nobody can run this program and reach the scratch folder: a
// checkout in a private home folder keeps nobody out.
QString FileReplaceTest::whyNobodyCannotRun() const
{
    QProcess child;
    child.start(u"setpriv"_s,
                {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, QCoreApplication::applicationFilePath(),
                 u"--reach"_s, m_dir->path()});
    if (child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return {};
    return u"nobody cannot run %1 or reach %2"_s.arg(QCoreApplication::applicationFilePath(), m_dir->path());
}

// Runs the replace in this process, or as nobody in a child; the result as a
// number, or -1 when the child did not end normally.
int FileReplaceTest::replace(const Target &target, const QByteArray &bytes)
{
    if (!target.asNobody)
        return int(replaceFileContent(target.path, bytes));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(u"setpriv"_s,
                {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, QCoreApplication::applicationFilePath(),
                 u"--replace"_s, target.path, QString::fromLatin1(bytes)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

// The same files for success and for a failure part-way.
void FileReplaceTest::existingFileCases()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {
             "plain file",
             "another user's 0640 file",
             "set-group-ID file",
             "ACL",
             "extended attributes",
             "no ACL in a folder with a default ACL",
             "second hard link",
             "symbolic link",
             "name of 249 bytes",
             "name of 255 bytes",
             "bind-mounted file",
             "nobody's file in a folder nobody cannot write",
             "nobody's file in a sticky world-writable folder",
         })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void FileReplaceTest::replaceKeepsWhatTheFileIs_data()
{
    existingFileCases();
}

void FileReplaceTest::replaceKeepsWhatTheFileIs()
{
    QFETCH(QString, kind);
    Target target;
    if (const QString reason = setUp(kind, target); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QStringList identities;
    for (const QString &name : std::as_const(target.names))
        identities.append(identityOf(name));
    const QStringList names = namesUnder(m_dir->path());

    QCOMPARE(replace(target, newContent), int(FileWriteResult::Written));

    for (qsizetype i = 0; i < target.names.size(); ++i) {
        QCOMPARE(contentOf(target.names[i]), newContent);
        QCOMPARE(identityOf(target.names[i]), identities[i]);
    }
    QCOMPARE(namesUnder(m_dir->path()), names);
}

void FileReplaceTest::failurePartWayKeepsTheOldFile_data()
{
    existingFileCases();
}

void FileReplaceTest::failurePartWayKeepsTheOldFile()
{
    QFETCH(QString, kind);
    Target target;
    if (const QString reason = setUp(kind, target); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    QStringList identities;
    for (const QString &name : std::as_const(target.names))
        identities.append(identityOf(name));
    const QStringList names = namesUnder(m_dir->path());

    {
        FileSizeLimit limit(fullDiskAt);
        QCOMPARE(replace(target, newContent), int(FileWriteResult::DiskFull));
    }

    for (qsizetype i = 0; i < target.names.size(); ++i) {
        QCOMPARE(contentOf(target.names[i]), oldContent);
        QCOMPARE(identityOf(target.names[i]), identities[i]);
    }
    QCOMPARE(namesUnder(m_dir->path()), names);
}

void FileReplaceTest::leavesWhatIsNotARegularFileUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    for (const char *kind : {"character device", "block device", "FIFO", "socket", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << false;
    QTest::newRow("link to a FIFO") << u"FIFO"_s << true;
    QTest::newRow("link to a character device") << u"character device"_s << true;
}

void FileReplaceTest::leavesWhatIsNotARegularFileUntouched()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    const QByteArray node = nameOf(path(u"node"_s));
    int made = 0;
    int socketFd = -1;
    if (kind.endsWith(u"device")) {
        if (!isRoot())
            QSKIP("needs root to make a device node");
        // Numbers of the null device and of a loop device, in the scratch folder.
        made = kind.startsWith(u"character") ? ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3))
                                             : ::mknod(node.constData(), S_IFBLK | 0660, makedev(7, 200));
    } else if (kind == u"FIFO") {
        made = ::mkfifo(node.constData(), 0666);
    } else if (kind == u"folder") {
        made = ::mkdir(node.constData(), 0755);
    } else {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(node.size()) >= sizeof address.sun_path)
            QSKIP("the scratch folder's path is too long for a socket address");
        std::memcpy(address.sun_path, node.constData(), size_t(node.size()));
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made = ::bind(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    }
    QVERIFY2(made == 0, qPrintable(systemError("making the node")));
    const QString target = throughLink ? path(u"link"_s) : path(u"node"_s);
    if (throughLink)
        QVERIFY(QFile::link(u"node"_s, target));

    // A reader keeps a wrong open of the FIFO for writing from blocking, and
    // would receive what was written.
    const int reader = kind == u"FIFO" ? ::open(node.constData(), O_RDONLY | O_NONBLOCK) : -1;
    // Anything written, opened for writing, changed, created or removed here
    // shows as an event.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, nameOf(m_dir->path()).constData(),
                                IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                                    | IN_MOVED_TO)
            >= 0);
    struct stat before
    {
    };
    QVERIFY(::lstat(node.constData(), &before) == 0);

    QCOMPARE(replaceFileContent(target, newContent), FileWriteResult::NotRegularFile);

    struct stat after
    {
    };
    QVERIFY(::lstat(node.constData(), &after) == 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    char event[4096];
    QCOMPARE(::read(watch, event, sizeof event), ssize_t(-1));
    QCOMPARE(errno, EAGAIN);
    if (reader >= 0) {
        char byte;
        QVERIFY(::read(reader, &byte, 1) <= 0);
        ::close(reader);
    }
    ::close(watch);
    if (socketFd >= 0)
        ::close(socketFd);
}

void FileReplaceTest::refusesWhatTheUserMayNotWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("nobody's own read-only file") << u"read-only"_s;
    QTest::newRow("root's file in a sticky world-writable folder") << u"root's"_s;
    QTest::newRow("new file in root's folder") << u"new"_s;
}

void FileReplaceTest::refusesWhatTheUserMayNotWrite()
{
    QFETCH(QString, kind);
    if (!isRoot())
        QSKIP("needs root to run as nobody");
    if (const QString reason = whyNobodyCannotRun(); !reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString folder = path(u"folder"_s);
    QVERIFY(QDir().mkdir(folder));
    Target target{folder + u"/target.txt"_s, {}, true};
    if (kind == u"read-only") {
        // The folder is nobody's: renaming over the file would work, a
        // direct write would not.
        QVERIFY(::chown(nameOf(folder).constData(), nobody, nogroup) == 0);
        QVERIFY(writeFile(target.path, oldContent));
        QVERIFY(::chown(nameOf(target.path).constData(), nobody, nogroup) == 0);
        QVERIFY(::chmod(nameOf(target.path).constData(), 0444) == 0);
    } else if (kind == u"root's") {
        QVERIFY(::chmod(nameOf(folder).constData(), 01777) == 0);
        QVERIFY(writeFile(target.path, oldContent));
    }
    const QString identity = identityOf(target.path);
    const QStringList names = namesUnder(m_dir->path());

    QCOMPARE(replace(target, newContent), int(FileWriteResult::NoPermission));

    QCOMPARE(namesUnder(m_dir->path()), names);
    if (kind != u"new") {
        QCOMPARE(contentOf(target.path), oldContent);
        QCOMPARE(identityOf(target.path), identity);
    }
}

void FileReplaceTest::createsANewFile_data()
{
    QTest::addColumn<bool>("danglingLink");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("new name") << false << false;
    QTest::newRow("dangling link") << true << false;
    QTest::newRow("new name, disk full") << false << true;
    QTest::newRow("dangling link, disk full") << true << true;
}

void FileReplaceTest::createsANewFile()
{
    QFETCH(bool, danglingLink);
    QFETCH(bool, diskFull);
    const QString target = path(u"target.txt"_s);
    // The link is followed as a write follows it: the file is made where it points.
    const QString file = danglingLink ? path(u"made.txt"_s) : target;
    if (danglingLink)
        QVERIFY(QFile::link(u"made.txt"_s, target));

    FileWriteResult result;
    {
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(fullDiskAt);
        result = replaceFileContent(target, newContent);
    }

    QCOMPARE(QFileInfo(target).isSymLink(), danglingLink);
    if (!diskFull) {
        QCOMPARE(result, FileWriteResult::Written);
        QCOMPARE(contentOf(file), newContent);
        return;
    }
    QCOMPARE(result, FileWriteResult::DiskFull);
    // Nothing half-written stays: a new name is gone again; a file made
    // through a link, which only the link names, is left empty.
    QStringList expected = danglingLink ? QStringList{file, target} : QStringList{};
    expected.sort();
    QCOMPARE(namesUnder(m_dir->path()), expected);
    if (danglingLink)
        QCOMPARE(QFileInfo(file).size(), 0);
}

void FileReplaceTest::protectedSymlinksStillApply()
{
    // With fs.protected_symlinks, nobody's link in a sticky world-writable
    // folder may not lead root's write anywhere. Resolving the link by hand
    // and writing the result would get around that.
    if (!isRoot())
        QSKIP("needs root to write through another user's link");
    QFile setting(u"/proc/sys/fs/protected_symlinks"_s);
    if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1")
        QSKIP("fs.protected_symlinks is off on this machine");
    const QString folder = path(u"shared"_s);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(nameOf(folder).constData(), 01777) == 0);
    QVERIFY(writeFile(path(u"precious.txt"_s), oldContent));
    const QString link = folder + u"/link"_s;
    QVERIFY(QFile::link(path(u"precious.txt"_s), link));
    QVERIFY(::lchown(nameOf(link).constData(), nobody, nogroup) == 0);

    QCOMPARE(replaceFileContent(link, newContent), FileWriteResult::NoPermission);
    QCOMPARE(contentOf(path(u"precious.txt"_s)), oldContent);
}

int main(int argc, char *argv[])
{
    // The child that writes as another user: the result is its exit code.
    if (argc == 4 && qstrcmp(argv[1], "--replace") == 0)
        return int(replaceFileContent(QFile::decodeName(argv[2]), QByteArray(argv[3])));
    if (argc == 3 && qstrcmp(argv[1], "--reach") == 0)
        return ::access(argv[2], X_OK) == 0 ? 0 : 1;
    QCoreApplication app(argc, argv);
    FileReplaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filereplace.moc"
