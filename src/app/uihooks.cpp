#include "app/uihooks.h"

#include "app/tform1.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

UiHooks defaultUiHooks(QWidget *parent)
{
    UiHooks hooks;
    hooks.message = [parent](const QString &text, bool beep) {
        if (beep)
            QApplication::beep();
        QMessageBox::critical(parent, QString::fromUtf8(AppTitle), text);
    };
    hooks.confirm = [parent](const QString &question) {
        return QMessageBox::question(parent, QString::fromUtf8(AppTitle), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    hooks.chooseFile = [parent](FileDialogKind kind) {
        QFileDialog dialog(parent);
        const bool csv = kind == FileDialogKind::SaveCsv;
        dialog.setNameFilter(csv ? QStringLiteral("csv (*.csv)") : QStringLiteral("ini (*.ini)"));
        if (kind == FileDialogKind::Save || csv) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("ini"));
            // Saving settings over an existing file asks nothing, as engineers are used to; a
            // recording empties its file, so the dialog asks before it takes an existing one.
            if (!csv)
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
