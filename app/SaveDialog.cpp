/*
 * Sets up Qt's non-native save dialog as an ownerless, application-modal dialog that takes any
 * name and opens in firstFolder. accept adds the replace question that QFileDialog skips for a
 * dangling link.
 */
#include "SaveDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

SaveDialog::SaveDialog(const QString &title)
    : QFileDialog(nullptr, title)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setWindowModality(Qt::ApplicationModal);
    setDirectory(firstFolder());
}

void SaveDialog::accept()
{
    // QFileDialog asks only when the name exists, and a dangling link does
    // not: ask its very question, in its own words and translation.
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.constFirst());
        // The link itself exists but its target does not. Answering No, or closing the box, whose
        // default is No, returns and leaves the dialog open.
        if (chosen.isSymLink() && !chosen.exists()
            && QMessageBox::warning(this, windowTitle(),
                                    QCoreApplication::translate("QFileDialog",
                                                                "%1 already exists.\nDo you want to replace it?")
                                        .arg(chosen.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return;
    }
    QFileDialog::accept();
}

QString SaveDialog::firstFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location, or one that is not a directory, falls back to the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
