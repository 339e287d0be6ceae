#include "app/uihooks.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

UiHooks defaultUiHooks(QWidget *parent)
{
    UiHooks hooks;
    hooks.message = [parent](const QString &text, bool beep) {
        if (beep)
            QApplication::beep();
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
    };
    hooks.confirm = [parent](const QString &question) {
        return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    hooks.chooseFile = [parent](FileDialogKind kind) {
        QFileDialog dialog(parent);
        dialog.setNameFilter(QStringLiteral("ini (*.ini)"));
        if (kind == FileDialogKind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("ini"));
            // Saving over an existing file asks nothing, as engineers are used to.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return hooks;
}
