/*
 * Supplies the Qt versions of the window's boxes, file dialogs, port list, link opening and
 * compare view, and uses them just where the caller left a hook empty. fillEmptyHooks has
 * realHooks build a whole set, then moves over the missing ones. The file chooser sets up a dialog
 * for the kind asked and hands it to runFileDialog, which exchanges folder and name with places.
 * The hooks keep parent and places as plain pointers, so both must outlive them.
 */
#include "app/uihooks.h"

#include "app/apptitle.h"
#include "app/filedialogplaces.h"
#include "app/portwatcher.h"
#include "backup/compareview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

using namespace zent;

namespace {

// Runs a file dialog from where places say (the last folder, a name for a save), and keeps the
// folder of the file chosen; empty when cancelled.
QString runFileDialog(QFileDialog &dialog, FileDialogKind kind, FileDialogPlaces *places)
{
    if (places) {
        if (const QString folder = places->folder(); !folder.isEmpty())
            dialog.setDirectory(folder);
        if (const QString name = places->suggestedName(kind); !name.isEmpty())
            dialog.selectFile(name);
    }
    // Cancelling returns before places is told anything, so the remembered folder changes with a
    // real choice only.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString chosen = dialog.selectedFiles().constFirst();
    if (places)
        places->chosen(chosen);
    return chosen;
}

UiHooks realHooks(QWidget *parent, FileDialogPlaces *places)
{
    UiHooks hooks;
    hooks.dialogs.message = [parent](const QString &text, BoxKind kind) {
        switch (kind) {
        // Wrong input beeps and then falls through to the same critical box as a failure.
        case BoxKind::WrongInput: QApplication::beep(); [[fallthrough]];
        case BoxKind::Failure: QMessageBox::critical(parent, appTitle(), text); break;
        case BoxKind::Refusal: QMessageBox::warning(parent, appTitle(), text); break;
        case BoxKind::Information: QMessageBox::information(parent, appTitle(), text); break;
        }
    };
    hooks.dialogs.question = [parent](const QString &question) {
        // No is the default button, so pressing Enter at once declines, and an answer other than
        // Yes gives false.
        return QMessageBox::question(parent, appTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No)
            == QMessageBox::Yes;
    };
    hooks.dialogs.fileChooser = [parent, places](FileDialogKind kind) {
        QFileDialog dialog(parent);
        if (kind == FileDialogKind::SaveReport) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilters({QStringLiteral("PDF (*.pdf)"), QStringLiteral("HTML (*.html *.htm)")});
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            // The suffix added to a name typed without one follows the filter: with HTML picked,
            // "report" becomes "report.html". The starting suffix is pdf because the PDF filter
            // comes first and this signal comes with a later change.
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
                    dialog.setDefaultSuffix(filter.startsWith(QLatin1String("HTML")) ? QStringLiteral("html")
                                                                                     : QStringLiteral("pdf"));
                });
            return runFileDialog(dialog, kind, places);
        }
        if (kind == FileDialogKind::SavePicture) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QStringLiteral("PNG (*.png)"));
            dialog.setDefaultSuffix(QStringLiteral("png"));
            return runFileDialog(dialog, kind, places);
        }
        if (kind == FileDialogKind::SaveText) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QStringLiteral("txt (*.txt *.log)"));
            dialog.setDefaultSuffix(QStringLiteral("txt"));
            return runFileDialog(dialog, kind, places);
        }
        // Kinds not handled above end here: all but SaveCsv use the ini filter, and all but the
        // two saves open a file.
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
            // AnyFile lets a name through that does not exist, so the code that loads the file
            // must handle a failure to open it.
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        return runFileDialog(dialog, kind, places);
    };
    hooks.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Not modal: the engineer can look at the rows of the data tab beside it.
    hooks.showDifferences = [parent](const QList<BlockDifference> &blocks,
                                     const std::function<void()> &saveReport) {
        // The view deletes itself when closed, so no pointer to it is kept, and each call opens
        // another.
        auto *view = new CompareView(blocks, saveReport, parent);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    };
    hooks.listPorts = &PortWatcher::systemPorts;
    return hooks;
}

}  // namespace

// Hooks already set are kept, so a second call changes nothing. preferencesFile is not filled,
// since an empty one has its own meaning.
void fillEmptyHooks(UiHooks &hooks, QWidget *parent, FileDialogPlaces *places)
{
    UiHooks real = realHooks(parent, places);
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
