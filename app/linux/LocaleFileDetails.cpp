/*
 * Reformats only the display text of the Size and DateModified columns, in the default QLocale,
 * from the raw size and date of the source QFileSystemModel.
 */
#include "LocaleFileDetails.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant LocaleFileDetails::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Any other source model, role or column passes through unchanged.
    if (!files || role != Qt::DisplayRole || (index.column() != Size && index.column() != DateModified))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (index.column() == Size) // none for a folder, as Qt shows it
        return files->isDir(file) ? QIdentityProxyModel::data(index, role)
                                  : QVariant(QLocale().formattedDataSize(files->size(file)));
    return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
}
