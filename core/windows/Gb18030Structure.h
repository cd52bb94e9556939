#pragma once

#include <QByteArrayView>

// The byte structure of GB18030: one byte below 0x80; two bytes, a lead of
// 0x81-0xFE and a second byte of 0x40-0x7E or 0x80-0xFE; four bytes, lead,
// 0x30-0x39, 0x81-0xFE, 0x30-0x39.
namespace Gb18030Structure {

// The length of the character that starts at bytes[at]: 1, 2 or 4, or 0 when
// no whole character starts there (a stray byte, or one cut off at the end).
qsizetype characterLength(QByteArrayView bytes, qsizetype at);

} // namespace Gb18030Structure
