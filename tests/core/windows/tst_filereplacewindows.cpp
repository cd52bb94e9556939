// Replacing a file's content on Windows, on real files in a scratch folder:
// what a replace keeps of a file (its attributes, its other hard links), what
// it refuses untouched, and that no temporary file stays behind.

#include "FileContents.h"
#include "FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray oldContent = "old content\r\n";
// 4096 bytes, unlike oldContent in both length and bytes, so a write that is cut short or never
// lands shows up when contentOf is compared.
const QByteArray newContent(4096, 'n');

// How the scratch folder is set up before the replace; replace() switches on it twice, first to
// build the case and then to choose which checks apply afterwards.
enum class Target {
    Missing,
    HiddenArchiveFile,
    ReadOnlyFile,
    Folder,
    SecondHardLink,
    InMissingFolder,
    NulDevice,
};

// The Win32 calls take wide strings with backslashes, while the Qt paths here use forward slashes.
std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Reads the attribute bits straight from the path without opening the file.
DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(nativeName(path).c_str());
}

} // namespace

class TestFileReplaceWindows : public QObject
{
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
};

void TestFileReplaceWindows::replace_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<FileWriteResult>("result");
    // The target's content afterwards; empty for a folder or device.
    QTest::addColumn<QByteArray>("content");
    // The names in the scratch folder afterwards.
    QTest::addColumn<QStringList>("names");

    // The names column is compared with a listing sorted by name, so the hard-link row lists
    // other.txt before target.txt.
    const QStringList target{u"target.txt"_s};
    QTest::newRow("new file") << Target::Missing << FileWriteResult::Written << newContent << target;
    QTest::newRow("existing file keeps its hidden and archive attributes")
        << Target::HiddenArchiveFile << FileWriteResult::Written << newContent << target;
    QTest::newRow("read-only file is left as it was")
        << Target::ReadOnlyFile << FileWriteResult::NoPermission << oldContent << target;
    QTest::newRow("folder is left as it was")
        << Target::Folder << FileWriteResult::NotRegularFile << QByteArray() << target;
    QTest::newRow("second hard link shows the new content under both names")
        << Target::SecondHardLink << FileWriteResult::Written << newContent
        << QStringList{u"other.txt"_s, u"target.txt"_s};
    // In these two rows nothing is made inside the scratch folder, so its listing afterwards is
    // expected to be empty.
    QTest::newRow("missing folder") << Target::InMissingFolder << FileWriteResult::FolderMissing << QByteArray()
                                    << QStringList();
    QTest::newRow("NUL device") << Target::NulDevice << FileWriteResult::NotRegularFile << QByteArray()
                                << QStringList();
}

void TestFileReplaceWindows::replace()
{
    QFETCH(Target, target);
    QFETCH(FileWriteResult, result);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);

    // Each row gets a fresh folder, which is removed when it goes out of scope at the end of
    // replace().
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Not const: the missing-folder and NUL rows point it elsewhere.
    QString path = scratch.filePath(u"target.txt"_s);
    const QString other = scratch.filePath(u"other.txt"_s);
    const DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;

    switch (target) {
    case Target::Missing: break;
    case Target::HiddenArchiveFile:
        QVERIFY(writeFile(path, oldContent));
        QVERIFY(SetFileAttributesW(nativeName(path).c_str(), keptAttributes));
        // SetFileAttributesW can succeed without the bits staying, so they are read back before
        // the row is trusted.
        if ((attributesOf(path) & keptAttributes) != keptAttributes)
            QSKIP("The file system cannot hold the hidden attribute (Wine keeps it in an extended attribute)");
        break;
    case Target::ReadOnlyFile:
        QVERIFY(writeFile(path, oldContent));
        // This call replaces every attribute, so the file ends up read-only and nothing else.
        QVERIFY(SetFileAttributesW(nativeName(path).c_str(), FILE_ATTRIBUTE_READONLY));
        break;
    case Target::Folder: QVERIFY(QDir(scratch.path()).mkdir(u"target.txt"_s)); break;
    case Target::SecondHardLink:
        QVERIFY(writeFile(path, oldContent));
        // The new name comes first and the existing file second; both names then refer to one
        // file, which holds oldContent.
        QVERIFY(CreateHardLinkW(nativeName(other).c_str(), nativeName(path).c_str(), nullptr));
        break;
    case Target::InMissingFolder: path = scratch.filePath(u"missing/target.txt"_s); break;
    // NUL is the device name, outside the scratch folder, so the folder stays empty.
    case Target::NulDevice: path = u"NUL"_s; break;
    }

    QCOMPARE(replaceFileContent(path, newContent), result);

    switch (target) {
    case Target::Folder:
        QVERIFY(QFileInfo(path).isDir());
        // The folder must stay empty, so the replace put no file inside it.
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        break;
    case Target::InMissingFolder: QVERIFY(!QFileInfo::exists(path)); break;
    case Target::NulDevice: break;
    // Covers the missing, hidden-archive, read-only and hard-link rows.
    default: QCOMPARE(contentOf(path), content);
    }
    if (target == Target::HiddenArchiveFile)
        QCOMPARE(attributesOf(path) & keptAttributes, keptAttributes);
    if (target == Target::ReadOnlyFile)
        QVERIFY(attributesOf(path) & FILE_ATTRIBUTE_READONLY);
    if (target == Target::SecondHardLink) {
        QCOMPARE(contentOf(other), content);
        BY_HANDLE_FILE_INFORMATION information{};
        // FILE_READ_ATTRIBUTES is enough to read the link count, and the handle is closed before
        // any check so that a failing QVERIFY, which returns, does not leave it open.
        HANDLE file = CreateFileW(nativeName(path).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        QVERIFY(file != INVALID_HANDLE_VALUE);
        const bool known = GetFileInformationByHandle(file, &information);
        CloseHandle(file);
        QVERIFY(known);
        // A count of two means the content was written into the shared file; a new file under
        // target.txt would drop the count to one and leave other.txt with the old content.
        QCOMPARE(information.nNumberOfLinks, DWORD(2));
    }

    // No temporary file stays, whatever the outcome.
    QDir folder(scratch.path());
    // Hidden and system entries are listed too, so a leftover temporary file with those attributes
    // still shows up.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             names);

    // QTemporaryDir cannot remove a read-only file.
    if (target == Target::ReadOnlyFile)
        SetFileAttributesW(nativeName(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A QCoreApplication is enough here, since only files are touched.
QTEST_GUILESS_MAIN(TestFileReplaceWindows)
#include "tst_filereplacewindows.moc"
