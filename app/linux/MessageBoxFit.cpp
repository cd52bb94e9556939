#include "MessageBoxFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The widest a QMessageBox grows: past it Qt breaks the text anywhere, even
// inside a word. Qt 6 allows the screen's width up to 1024 pixels, else the
// screen less 480 and at most 1000; the box must stay within it.
static int widestBox(const QScreen *screen)
{
    const int width = screen->availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// What a title bar takes for the caption: the caption in the title font, or
// the box's font if that is wider, bold as window managers draw it, and room
// for the window icon, the minimize, maximize and close buttons and their
// spacing, six times the height of a line of it. The window manager's own
// font and buttons are beyond reach, hence the generous room.
static int captionWidth(const QString &caption, const QFont &boxFont)
{
    int width = 0;
    int lineHeight = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), boxFont}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        width = std::max(width, metrics.horizontalAdvance(caption));
        lineHeight = std::max(lineHeight, metrics.height());
    }
    return width + 6 * lineHeight;
}

// The width a line takes on one line of the label; the CR of a CR LF
// break is no character of it.
static int lineWidth(QStringView line, const QFontMetricsF &metrics)
{
    if (line.endsWith(u'\r'))
        line.chop(1);
    // Rounded up and one more: laid out at its exact width, a line can still
    // break before its last character.
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(line.toString()))) + 1;
}

void setFittedText(QMessageBox &box, const QString &text, const QScreen *screen)
{
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    const QFont font = label ? label->font() : box.font();
    const QFontMetricsF metrics(font);
    const QMargins margins = box.layout()->contentsMargins() + box.contentsMargins();
    const int around = margins.left() + margins.right();
    // No wider than four fifths of the screen, and within Qt's widest box.
    const int widestLine = std::min(screen->availableGeometry().width() * 4 / 5, widestBox(screen) - around);

    // Elides in the middle every line too wide, a long path say. Left alone,
    // Qt wraps such a line and grows the box as tall as the text takes, past
    // the bottom of the screen with the OK button.
    QStringList lines = text.split(u'\n');
    int width = captionWidth(box.windowTitle(), box.font()) - around;
    for (QString &line : lines) {
        if (lineWidth(line, metrics) > widestLine)
            line = QFontMetrics(font).elidedText(line, Qt::ElideMiddle, widestLine - 1);
        width = std::max(width, lineWidth(line, metrics));
    }
    box.setText(lines.join(u'\n'));
    // The label at least that wide: Qt lays the box out around it.
    if (label)
        label->setMinimumWidth(std::min(width, widestLine));
}
