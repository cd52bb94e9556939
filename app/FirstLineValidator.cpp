#include "FirstLineValidator.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QValidator::State FirstLineValidator::validate(QString &input, int &position) const
{
    static const QRegularExpression lineBreak(u"[\r\n]"_s);
    qsizetype first = input.indexOf(lineBreak);
    // The entry held no line break before this change, so every break came
    // with the text just put in, which ends at the caret: that text keeps
    // what stands before its first break.
    if (first >= 0 && first < position) {
        input.remove(first, position - first);
        position = int(first);
        first = input.indexOf(lineBreak, first);
    }
    // Any break still left, after the caret, ends the text.
    if (first >= 0)
        input.truncate(first);
    return Acceptable;
}
