#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include <optional>

// The program's modal boxes and its save dialog, with texts in GBK, shown as
// the platform shows them (PlatformDialogs). Boxes have no owner window, take
// the input from every other window of the program and show no icon; while one is open
// its own event loop goes on delivering timer events, so the countdown keeps
// running.
namespace Dialogs {

// OK and Cancel, OK the default; true only for OK (Escape and the close box
// count as Cancel).
bool askQuestion(const QByteArray &text, const QByteArray &caption);

// One OK button.
void showInformation(const QByteArray &text, const QByteArray &caption);

// The save dialog for the exported log, opening in the documents folder and
// pre-filled with the last path. The full path the user confirmed, in the
// platform's own form, with "txt" added to a name without a suffix; nothing
// when cancelled.
std::optional<QString> askSavePath(const QString &lastPath);

// Answers given in advance, for tests that set them before the action that
// asks: the next box or save dialog is not shown and returns the answer
// given. Each answer is used once.
void setNextAnswer(QMessageBox::StandardButton answer);
void setNextSavePath(const std::optional<QString> &path);

// What the last box answered in advance would have said.
struct AnsweredBox
{
    QString caption;
    QString text;
};
AnsweredBox lastAnsweredBox();

// The path the last save dialog answered in advance was pre-filled with.
QString lastProposedSavePath();

} // namespace Dialogs
