// What Windows shows of quenvalle.exe before it runs: the version resource
// (Explorer's details, in Chinese) and the program file's icon, the same
// picture as the main window's.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <windows.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A relative PROGRAM_FILE is resolved against the current directory. The result has backslashes
// and is a wide string, as the W functions below expect.
std::wstring programPath()
{
    return QDir::toNativeSeparators(QFileInfo(QString::fromUtf8(PROGRAM_FILE)).absoluteFilePath()).toStdWString();
}

// The icon group's header and entries as the resource keeps them.
#pragma pack(push, 2)
struct IconGroupHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
// Packed to two bytes so that each entry is 14 bytes, as in the resource, instead of being padded
// to 16 for the DWORD. The header stays 6 bytes, so header + 1 is the first entry.
struct IconGroupEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// Returning FALSE stops the enumeration at the first name. The name may be an integer ID, which
// FindResourceW and LoadImageW take as it stands.
BOOL CALLBACK takeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    *reinterpret_cast<LPCWSTR *>(found) = name;
    return FALSE;
}

} // namespace

class ProgramFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionText_data();
    void versionText();
    void versionNumbers();
    void iconIsTheWindowPicture();

private:
    // VerQueryValueW hands back pointers into this block, so it is kept for every test function.
    std::vector<char> m_versionInfo;
    HMODULE m_module = nullptr;
};

void ProgramFileTest::initTestCase()
{
    const std::wstring path = programPath();
    DWORD handle = 0;
    // A size of 0 means the file gives no version resource. The handle is only an out value here.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    QVERIFY2(size > 0, "no version resource");
    m_versionInfo.resize(size);
    QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, m_versionInfo.data()));
    // Mapped as data and as an image resource, so the program's code is never run and its imports
    // are not loaded.
    m_module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY(m_module);
}

void ProgramFileTest::cleanupTestCase()
{
    // Null when loading failed in initTestCase.
    if (m_module)
        FreeLibrary(m_module);
}

void ProgramFileTest::versionText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("product name") << u"ProductName"_s << u"Quenvalle"_s;
    QTest::newRow("description") << u"FileDescription"_s << QString::fromUtf8(PROGRAM_DESCRIPTION);
    QTest::newRow("file version") << u"FileVersion"_s << QString::fromUtf8(PROGRAM_VERSION);
    QTest::newRow("product version") << u"ProductVersion"_s << QString::fromUtf8(PROGRAM_VERSION);
    QTest::newRow("file name") << u"OriginalFilename"_s << u"quenvalle.exe"_s;
}

// Read through the table Windows itself reads first: Simplified Chinese
// (0804), Unicode (04B0).
void ProgramFileTest::versionText()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // For example, the key ProductName gives \StringFileInfo\080404B0\ProductName.
    const std::wstring path = u"\\StringFileInfo\\080404B0\\"_s.append(key).toStdWString();
    wchar_t *value = nullptr;
    UINT length = 0;
    QVERIFY2(VerQueryValueW(m_versionInfo.data(), path.c_str(), reinterpret_cast<void **>(&value), &length),
             "no such value");
    // The length counts characters including the terminating NUL, which would make the comparison
    // fail, so NULs are removed first.
    QCOMPARE(QString::fromWCharArray(value, int(length)).remove(QChar(0)), expected);
}

void ProgramFileTest::versionNumbers()
{
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_versionInfo.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    // Only three parts are compared: dwFileVersionMS 0x00010002 with dwFileVersionLS 0x00030000
    // gives "1.2.3". The fourth part, LOWORD of dwFileVersionLS, is not checked.
    const QString version = u"%1.%2.%3"_s.arg(HIWORD(fixed->dwFileVersionMS))
                                .arg(LOWORD(fixed->dwFileVersionMS))
                                .arg(HIWORD(fixed->dwFileVersionLS));
    QCOMPARE(version, QString::fromUtf8(PROGRAM_VERSION));
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));

    DWORD *translation = nullptr;
    QVERIFY(VerQueryValueW(m_versionInfo.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation),
                           &length));
    // Four bytes is exactly one language and code page pair. 1200 is 0x04B0, so the pair names the
    // same table that versionText reads.
    QCOMPARE(length, UINT(4));
    QCOMPARE(LOWORD(*translation), WORD(0x0804));
    QCOMPARE(HIWORD(*translation), WORD(1200));
}

// The first icon group, the one Explorer shows: one 128 x 128 picture of 32
// bits per pixel, the same pixels as the window's icon.
void ProgramFileTest::iconIsTheWindowPicture()
{
    LPCWSTR group = nullptr;
    EnumResourceNamesW(m_module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, takeFirstName,
                       reinterpret_cast<LONG_PTR>(&group));
    QVERIFY2(group, "no icon in the program file");
    HRSRC found = FindResourceW(m_module, group, MAKEINTRESOURCEW(14));
    QVERIFY(found);
    // The group's bytes begin with the header, and its entries follow it directly.
    const auto *header = static_cast<const IconGroupHeader *>(LockResource(LoadResource(m_module, found)));
    QVERIFY(header);
    QCOMPARE(header->count, WORD(1));
    const auto *entry = reinterpret_cast<const IconGroupEntry *>(header + 1);
    QCOMPARE(entry->width, BYTE(128));
    QCOMPARE(entry->height, BYTE(128));
    QCOMPARE(entry->bitCount, WORD(32));

    // Asking for the entry's own size makes Windows pick that entry rather than a size of its own
    // choosing.
    auto icon = static_cast<HICON>(LoadImageW(m_module, group, IMAGE_ICON, 128, 128, LR_DEFAULTCOLOR));
    QVERIFY(icon);
    // Both images are brought to one format so that pixel() reads them alike.
    const QImage drawn = QImage::fromHICON(icon).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    DestroyIcon(icon);
    const QImage picture = QImage(QString::fromUtf8(ICON_PICTURE)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null picture means ICON_PICTURE could not be read as an image.
    QVERIFY(!picture.isNull());
    QCOMPARE(drawn.size(), picture.size());
    // Windows hands the icon back premultiplied, so a colour under low alpha
    // can be one step off; the alpha must be exact.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb seen = drawn.pixel(x, y);
            const QRgb wanted = picture.pixel(x, y);
            // off is the largest difference over red, green and blue. Seen ff402010 against wanted
            // ff412010 gives 1 and passes, while any difference in alpha fails at once.
            const int off = qMax(qMax(qAbs(qRed(seen) - qRed(wanted)), qAbs(qGreen(seen) - qGreen(wanted))),
                                 qAbs(qBlue(seen) - qBlue(wanted)));
            if (qAlpha(seen) != qAlpha(wanted) || off > 1)
                QFAIL(qPrintable(u"pixel %1,%2 is %3, not %4"_s.arg(x).arg(y).arg(seen, 8, 16).arg(wanted, 8, 16)));
        }
    }
}

// QTEST_MAIN makes the application object and runs the slots in order, with initTestCase first and
// cleanupTestCase last.
QTEST_MAIN(ProgramFileTest)
#include "tst_programfile.moc"
