#pragma once

#include "Gbk.h"

#include <QByteArray>

// A text written in the test as it stands, in the program's GBK bytes.
inline QByteArray gbk(const char16_t *text)
{
    return Gbk::fromUnicode(text);
}
