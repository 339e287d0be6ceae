#include "app/uihooks.h"

#include "app/apptitle.h"
#include "app/portwatcher.h"
#include "backup/compareview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

using namespace zent;

namespace {

UiHooks realHooks(QWidget *parent)
{
    UiHooks hooks;
    hooks.dialogs.message = [parent](const QString &text, BoxKind kind) {
        switch (kind) {
        case BoxKind::WrongInput: QApplication::beep(); [[fallthrough]];
        case BoxKind::Failure: QMessageBox::critical(parent, appTitle(), text); break;
        case BoxKind::Refusal: QMessageBox::warning(parent, appTitle(), text); break;
        case BoxKind::Information: QMessageBox::information(parent, appTitle(), text); break;
        }
    };
    hooks.dialogs.question = [parent](const QString &question) {
        return QMessageBox::question(parent, appTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
            == QMessageBox::Yes;
    };
    hooks.dialogs.fileChooser = [parent](FileDialogKind kind) {
        QFileDialog dialog(parent);
        if (kind == FileDialogKind::SaveReport) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilters({QStringLiteral("PDF (*.pdf)"), QStringLiteral("HTML (*.html *.htm)")});
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
                    dialog.setDefaultSuffix(filter.startsWith(QLatin1String("HTML")) ? QStringLiteral("html")
                                                                                     : QStringLiteral("pdf"));
                });
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                ? dialog.selectedFiles().constFirst()
                : QString();
        }
        if (kind == FileDialogKind::SavePicture) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QStringLiteral("PNG (*.png)"));
            dialog.setDefaultSuffix(QStringLiteral("png"));
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                ? dialog.selectedFiles().constFirst()
                : QString();
        }
        if (kind == FileDialogKind::SaveText) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QStringLiteral("txt (*.txt *.log)"));
            dialog.setDefaultSuffix(QStringLiteral("txt"));
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                ? dialog.selectedFiles().constFirst()
                : QString();
        }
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
    hooks.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Not modal: the engineer can look at the rows of the data tab beside it.
    hooks.showDifferences = [parent](const QList<BlockDifference> &blocks,
                                     const std::function<void()> &saveReport) {
        auto *view = new CompareView(blocks, saveReport, parent);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    };
    hooks.listPorts = &PortWatcher::systemPorts;
    return hooks;
}

}  // namespace

void fillEmptyHooks(UiHooks &hooks, QWidget *parent)
{
    UiHooks real = realHooks(parent);
    if (!hooks.dialogs.message)
        hooks.dialogs.message = std::move(real.dialogs.message);
    if (!hooks.dialogs.fileChooser)
        hooks.dialogs.fileChooser = std::move(real.dialogs.fileChooser);
    if (!hooks.dialogs.question)
        hooks.dialogs.question = std::move(real.dialogs.question);
    if (!hooks.listPorts)
        hooks.listPorts = std::move(real.listPorts);
    if (!hooks.openUrl)
        hooks.openUrl = std::move(real.openUrl);
    if (!hooks.showDifferences)
        hooks.showDifferences = std::move(real.showDifferences);
}
