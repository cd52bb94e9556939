#pragma once

#include <QValidator>

// Keeps a single-line entry to one line, as a single-line edit box does: of
// text that comes in with line breaks (typed, pasted, dropped or inserted)
// only its first line goes in, and the entry's own text around it stays. So a
// pasted line break cannot put lines into the log that look like the
// program's own entries. A QLineEdit runs every change of its text through
// its validator and takes the text the validator leaves; Qt's own validators
// only accept or refuse, hence this one.
class FirstLineValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};
