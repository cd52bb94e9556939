#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program keeps its texts as GBK byte strings: lengths count bytes and a
// Chinese character takes two. Where a text meets a widget, a file name or a
// terminal it is converted as GB18030, the superset of GBK that has the same
// bytes for every GBK character and a byte form for every other character, so
// nothing the user types (an emoji in the log, say) is lost or turned into "?".
//
// Each platform converts with its own converter: core/linux through Qt's ICU
// converters, core/windows through the system's code page 54936.
namespace Gbk {

QByteArray fromUnicode(QStringView text);
QString toUnicode(QByteArrayView bytes);

// False where the system converts GBK only, not all of GB18030 (Wine has no
// code page 54936): there characters outside GBK turn into replacement
// characters both ways.
bool coversAllOfUnicode();

} // namespace Gbk
