#pragma once

#include "Gbk.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// A text as the scenario runner prints it back into the program's GBK bytes:
// the runner writes CR, LF and a backslash as "\r", "\n" and "\\".
inline QByteArray unescaped(QStringView text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            plain += next == u'r' ? u'\r' : next == u'n' ? u'\n' : next;
        } else {
            plain += text[i];
        }
    }
    return Gbk::fromUnicode(plain);
}
