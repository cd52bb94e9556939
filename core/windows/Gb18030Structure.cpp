/*
 * Measures the GB18030 character at an offset by testing each byte against its range, returning 0
 * for anything else.
 */
#include "Gb18030Structure.h"

namespace {

bool within(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

} // namespace

namespace Gb18030Structure {

qsizetype characterLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const qsizetype left = bytes.size() - at;
    if (byte(0) < 0x80)
        return 1;
    if (!within(byte(0), 0x81, 0xFE) || left < 2)
        return 0;
    if (within(byte(1), 0x40, 0x7E) || within(byte(1), 0x80, 0xFE))
        return 2;
    // A digit second byte needs four bytes in all: 81 30 81 30 gives 4, while 81 30 at the end
    // gives 0.
    if (within(byte(1), 0x30, 0x39) && left >= 4 && within(byte(2), 0x81, 0xFE) && within(byte(3), 0x30, 0x39))
        return 4;
    return 0;
}

} // namespace Gb18030Structure
