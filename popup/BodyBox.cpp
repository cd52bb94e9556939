#include "BodyBox.h"

#include "Gbk.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The box is 120 pixels high and a body may have nine lines (the reminder
// has). The popup's 12-pixel GUI font spaces its lines 15 to 17 pixels apart
// by its own metrics, which would push the ninth line out of the box; 13
// pixels a line fit all nine and keep the glyphs of neighbouring lines apart.
constexpr int linePitch = 13;

// A fixed line height puts the baseline four fifths down the line, where the
// tops of Chinese characters rise one pixel above the line; the text starts
// one pixel down so that a first line keeps its top row. Rich text lays out a
// block's top margin only below another block and the label clips its
// contents margins, so the gap is a block of its own: a line this high
// holding only a zero-width space (an empty block would be dropped), which
// adds nothing to the body's width.
constexpr int topGap = 1;

} // namespace

BodyBox::BodyBox(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // Links are handled here: address links go to the desktop, message
    // links to the popup.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this, &BodyBox::activateLink);
}

void BodyBox::setBody(const QByteArray &body)
{
    // <br> rather than a raw line break: HTML drops a line break right after
    // an opening tag, which would swallow the body's leading empty lines.
    QString html = Gbk::toUnicode(body);
    html.replace(u"\r\n"_s, u"<br>"_s);
    const QString gap
        = u"<p style=\"margin:0; line-height:%1px; -qt-line-height-type:fixed\">&#8203;</p>"_s.arg(topGap);
    const QString lines
        = u"<div style=\"white-space:pre; line-height:%1px; -qt-line-height-type:fixed\">"_s.arg(linePitch);
    setText(gap + lines + html + u"</div>"_s);
}

void BodyBox::activateLink(const QString &target)
{
    const QUrl address(target);
    if (address.isValid() && !address.scheme().isEmpty())
        QDesktopServices::openUrl(address);
    else
        emit messageLinkActivated(Gbk::fromUnicode(target));
}
