#include "Dialogs.h"

#include "Gbk.h"
#include "MessageBoxFit.h"
#include "SaveDialog.h"
#include "Texts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <utility>

using namespace Qt::Literals::StringLiterals;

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

// Where Qt places a box without owner window: on the screen under the mouse.
static const QScreen *screenOfTheBox()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

static QMessageBox::StandardButton execBox(const QByteArray &text, const QByteArray &caption,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, Gbk::toUnicode(caption), QString(), buttons);
    setFittedText(box, Gbk::toUnicode(text), screenOfTheBox());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    if (const std::optional<QMessageBox::StandardButton> answer = std::exchange(answers().nextAnswer, std::nullopt)) {
        answers().answeredBox = {box.windowTitle(), box.text()};
        return *answer;
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool askQuestion(const QByteArray &text, const QByteArray &caption)
{
    return execBox(text, caption, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void showInformation(const QByteArray &text, const QByteArray &caption)
{
    execBox(text, caption, QMessageBox::Ok);
}

std::optional<QString> askSavePath(const QString &lastPath)
{
    SaveDialog dialog(Gbk::toUnicode(texts().saveDialogTitle));
    // "txt|*": one entry, described "txt", matching every file.
    const QList<QByteArray> filter = texts().saveDialogFilter.split('|');
    dialog.setNameFilter(u"%1 (%2)"_s.arg(QString::fromLatin1(filter.value(0)), QString::fromLatin1(filter.value(1))));
    dialog.setDefaultSuffix(QString::fromLatin1(texts().saveDialogDefaultSuffix));
    if (!lastPath.isEmpty())
        dialog.selectFile(lastPath);
    if (const std::optional<std::optional<QString>> path = std::exchange(answers().nextSavePath, std::nullopt)) {
        answers().proposedSavePath = lastPath;
        return *path;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
