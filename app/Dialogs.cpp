#include "Dialogs.h"

#include "Gbk.h"
#include "PlatformDialogs.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace Dialogs {

namespace {

// What a test said in advance, and what the last dialog answered that way
// would have shown.
struct Answers
{
    std::optional<QMessageBox::StandardButton> nextAnswer;
    AnsweredBox answeredBox;
    // Outer: whether a path is given in advance; inner: the path, or Cancel.
    std::optional<std::optional<QString>> nextSavePath;
    QString proposedSavePath;
};

Answers &answers()
{
    static Answers given;
    return given;
}

} // namespace

static QMessageBox::StandardButton execBox(const QByteArray &text, const QByteArray &caption,
                                           QMessageBox::StandardButtons buttons)
{
    const QString shownCaption = Gbk::toUnicode(caption);
    const QString shownText = Gbk::toUnicode(text);
    if (const std::optional<QMessageBox::StandardButton> answer = std::exchange(answers().nextAnswer, std::nullopt)) {
        answers().answeredBox = {shownCaption, shownText};
        return *answer;
    }
    return PlatformDialogs::execBox(shownText, shownCaption, buttons);
}

bool askQuestion(const QByteArray &text, const QByteArray &caption)
{
    return execBox(text, caption, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void showInformation(const QByteArray &text, const QByteArray &caption)
{
    execBox(text, caption, QMessageBox::Ok);
}

// The documents folder when there is one, else the home folder: never the
// program's current folder, which is where the program is installed.
static QString firstSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::optional<QString> askSavePath(const QString &lastPath)
{
    if (const std::optional<std::optional<QString>> path = std::exchange(answers().nextSavePath, std::nullopt)) {
        answers().proposedSavePath = lastPath;
        return *path;
    }
    // "txt|*": one entry, described "txt", matching every file.
    const QList<QByteArray> filter = texts().saveDialogFilter.split('|');
    return PlatformDialogs::askSavePath({
        .title = Gbk::toUnicode(texts().saveDialogTitle),
        .filterDescription = QString::fromLatin1(filter.value(0)),
        .filterPattern = QString::fromLatin1(filter.value(1)),
        .defaultSuffix = QString::fromLatin1(texts().saveDialogDefaultSuffix),
        .firstFolder = firstSaveFolder(),
        .lastPath = lastPath,
    });
}

void setNextAnswer(QMessageBox::StandardButton answer)
{
    answers().nextAnswer = answer;
    answers().answeredBox = {};
}

void setNextSavePath(const std::optional<QString> &path)
{
    answers().nextSavePath = path;
    answers().proposedSavePath.clear();
}

AnsweredBox lastAnsweredBox()
{
    return answers().answeredBox;
}

QString lastProposedSavePath()
{
    return answers().proposedSavePath;
}

} // namespace Dialogs
