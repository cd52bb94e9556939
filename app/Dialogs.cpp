#include "Dialogs.h"

#include "Gbk.h"
#include "SaveDialog.h"
#include "Texts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace Dialogs {

// Elides in the middle every line too wide for the screen, a long path say.
// Left alone, Qt wraps such a line and grows the box as tall as the text
// takes, past the bottom of the screen with the OK button. The sentences of
// the program's own boxes are far narrower than any screen.
static QString fittedToScreen(const QString &text, const QFontMetrics &metrics, const QScreen *screen)
{
    const int width = screen->availableGeometry().width() * 4 / 5;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line, Qt::ElideMiddle, width);
    }
    return lines.join(u'\n');
}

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
    const auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    box.setText(fittedToScreen(Gbk::toUnicode(text), label ? label->fontMetrics() : box.fontMetrics(),
                               screenOfTheBox()));
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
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
    dialog.setNameFilter(u"%1 (%2)"_s.arg(QString::fromLatin1(filter.value(0)),
                                          QString::fromLatin1(filter.value(1))));
    dialog.setDefaultSuffix(QString::fromLatin1(texts().saveDialogDefaultSuffix));
    if (!lastPath.isEmpty())
        dialog.selectFile(lastPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace Dialogs
