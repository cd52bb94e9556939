#include "Gbk.h"

#include "Gb18030Structure.h"
#include "GbkCodePage.h"

#include <windows.h>

// Windows' own converters do the converting; around them this file keeps the
// converters' edges the same as on Linux, where Windows' converters differ
// by code page and version: bytes that are no whole character (a stray byte,
// a character cut off at the end) become one replacement character each and
// never take the byte after them along, and a surrogate without its partner
// becomes the substitute byte 0x1A. Only whole characters and well-formed
// UTF-16 are handed to the system.

namespace {

constexpr char substitute = '\x1A';

bool gb18030Available()
{
    return gbkCodePage() == 54936;
}

void appendDecoded(QString &text, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const int byteCount = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(gbkCodePage(), 0, bytes.data(), byteCount, nullptr, 0);
    const qsizetype start = text.size();
    text.resize(start + length);
    MultiByteToWideChar(gbkCodePage(), 0, bytes.data(), byteCount, reinterpret_cast<wchar_t *>(text.data() + start),
                        length);
}

void appendEncoded(QByteArray &bytes, QStringView text)
{
    if (text.isEmpty())
        return;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int charCount = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(gbkCodePage(), 0, wide, charCount, nullptr, 0, nullptr, nullptr);
    const qsizetype start = bytes.size();
    bytes.resize(start + length);
    WideCharToMultiByte(gbkCodePage(), 0, wide, charCount, bytes.data() + start, length, nullptr, nullptr);
}

} // namespace

namespace Gbk {

QByteArray fromUnicode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        if (!c.isSurrogate())
            continue;
        appendEncoded(bytes, text.sliced(runStart, at - runStart));
        bytes.append(substitute);
        runStart = at + 1;
    }
    appendEncoded(bytes, text.sliced(runStart));
    return bytes;
}

QString toUnicode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = Gb18030Structure::characterLength(bytes, at);
        if (length != 0 && (length != 4 || gb18030Available())) {
            at += length;
            continue;
        }
        appendDecoded(text, bytes.sliced(runStart, at - runStart));
        text.append(QChar::ReplacementCharacter);
        at += length != 0 ? length : 1;
        runStart = at;
    }
    appendDecoded(text, bytes.sliced(runStart));
    return text;
}

bool coversAllOfUnicode()
{
    return gb18030Available();
}

} // namespace Gbk
