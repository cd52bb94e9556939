#pragma once

#include <QIdentityProxyModel>

// The save dialog's files with their sizes and modification dates in the
// default locale, as the rest of the dialog. Qt's file system model writes
// them in the system's locale, English under LANG=C.
class LocaleFileDetails : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of QFileSystemModel.
    enum Column { Name, Size, Type, DateModified };

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
