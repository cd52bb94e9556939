#include "SaveDialog.h"

#include "FileTypeNames.h"
#include "LocaleFileDetails.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// One for the program's run, never destroyed: the dialog's file information
// thread may still ask it while the dialog goes.
static FileTypeNames *fileTypeNames()
{
    static auto *const names = new FileTypeNames;
    return names;
}

SaveDialog::SaveDialog(const QString &title, const QString &folder)
    : QFileDialog(nullptr, title)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setWindowModality(Qt::ApplicationModal);
    setDirectory(folder);
    setIconProvider(fileTypeNames());
    setProxyModel(new LocaleFileDetails(this));
    fitDetailColumns();
}

// Qt sizes the detail view's columns for English samples ("128.88 GB",
// "10/29/81 02:02PM", "mp3Folder") and cuts the Chinese ones short. Sized
// here for the widest of the default locale's sizes and dates and for a
// type of ten Chinese characters, the longest most descriptions are.
void SaveDialog::fitDetailColumns()
{
    auto *view = findChild<QTreeView *>(u"treeView"_s); // Qt's name for its detail view
    if (!view)
        return;
    const QLocale locale;
    const QFontMetrics metrics(view->font());
    // The item's text margins on both sides, twice over.
    const int padding = 4 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const auto widest = [&](const QStringList &samples) {
        int width = 0;
        for (const QString &sample : samples)
            width = std::max(width, metrics.horizontalAdvance(sample));
        return width + padding;
    };
    QHeaderView *header = view->header();
    const auto fit = [&](LocaleFileDetails::Column column, const QStringList &samples) {
        header->resizeSection(column, std::max(header->sectionSizeHint(column), widest(samples)));
    };
    fit(LocaleFileDetails::Size,
        {locale.formattedDataSize(1023), // 1,023 字节
         locale.formattedDataSize(Q_INT64_C(1099500000000))}); // 1,023.99 GiB
    fit(LocaleFileDetails::Type, {QString(10, u'文')});
    // Two-digit month, day and hour.
    fit(LocaleFileDetails::DateModified,
        {locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat)});
}

// Widened as the view needs for its columns once the layout has given it its
// place, before the window is on the screen, and kept centred.
void SaveDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    if (m_widened)
        return;
    m_widened = true;
    const auto *view = findChild<QTreeView *>(u"treeView"_s);
    if (!view)
        return;
    const int shortfall = view->header()->length() - view->viewport()->width()
        + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const QRect screen = this->screen()->availableGeometry();
    const int wider = std::min(width() + shortfall, screen.width());
    if (wider > width())
        setGeometry(std::max(screen.left(), x() - (wider - width()) / 2), y(), wider, height());
}

void SaveDialog::accept()
{
    // QFileDialog asks only when the name exists, and a dangling link does
    // not: ask its very question, in its own words and translation.
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.constFirst());
        if (chosen.isSymLink() && !chosen.exists()
            && QMessageBox::warning(
                   this, windowTitle(),
                   QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                       .arg(chosen.fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
    }
    QFileDialog::accept();
}
