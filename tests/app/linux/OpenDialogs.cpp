/*
 * Linux versions of the dialog hooks, built on whenShown: the check sees Qt's own box or save
 * dialog, and its answer becomes a click on that button, a chosen file confirmed, or a rejected
 * dialog when it gives no path.
 */
#include "OpenDialogs.h"

#include "WhenShown.h"

#include <QAbstractButton>
#include <QFileDialog>

void whenBoxShown(std::function<QMessageBox::StandardButton(const ShownBox &)> check)
{
    whenShown<QMessageBox>([check = std::move(check)](QMessageBox *box) {
        box->button(check({box->windowTitle(), box->text()}))->click();
    });
}

void whenSaveDialogShown(std::function<std::optional<QString>(const QString &title)> check)
{
    whenShown<QFileDialog>([check = std::move(check)](QFileDialog *dialog) {
        const std::optional<QString> path = check(dialog->windowTitle());
        // No path means cancel, so the dialog is rejected and no file is chosen.
        if (!path) {
            dialog->reject();
            return;
        }
        dialog->selectFile(*path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept() checks the name
    });
}
