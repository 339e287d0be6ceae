/*
 * Builds a dialog that lays out a finished list of block differences as a two-level tree, one top
 * item per block and one child per field. The constructor does all the work: it fills the tree in
 * a single pass over the list, and no reference to the list is kept. A block without fields
 * carries its two texts on its own line instead of in children.
 */
#include "backup/compareview.h"

#include "backup/backuptexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace zent;

namespace {

void highlight(QTreeWidgetItem *item)
{
    const QBrush differs(QColor(255, 215, 215));
    // The item's own column count is the number of texts it was made with, so the whole line is
    // coloured, caption included.
    for (int column = 0; column < item->columnCount(); ++column) {
        item->setBackground(column, differs);
        QFont font = item->font(column);
        font.setBold(true);
        item->setFont(column, font);
    }
}

}  // namespace

CompareView::CompareView(const QList<BlockDifference> &blocks, const std::function<void()> &saveReport,
                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareView"));
    setWindowTitle(BackupTexts::CompareTitle);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("CompareTree"));
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({BackupTexts::CompareBlockColumn, BackupTexts::CompareRowColumn,
                             BackupTexts::CompareControllerColumn});
    m_tree->setAlternatingRowColors(true);
    m_tree->setUniformRowHeights(true);
    for (const BlockDifference &block : blocks) {
        // A block split into fields shows its fields; one whose layout is unknown its whole texts.
        auto *top = new QTreeWidgetItem(m_tree,
                                        {block.caption, block.fields.isEmpty() ? block.row : QString(),
                                         block.fields.isEmpty() ? block.controller : QString()});
        QFont font = top->font(0);
        font.setBold(true);
        top->setFont(0, font);
        if (block.fields.isEmpty()) {
            highlight(top);
            // A long block is cut at the column's edge; its whole text shows under the mouse.
            top->setToolTip(1, block.row);
            top->setToolTip(2, block.controller);
        }
        // Equal fields are listed too, without the highlight, so a differing one is seen among its
        // neighbours.
        for (const FieldDifference &field : block.fields) {
            auto *item = new QTreeWidgetItem(top, {field.name, field.row, field.controller});
            if (field.differs)
                highlight(item);
        }
    }
    // This has to come after the loop, since it opens the items that exist at the time of the
    // call.
    m_tree->expandAll();
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected; without this connection the
    // button would leave the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (saveReport) {
        QPushButton *save = buttons->addButton(BackupTexts::SaveReport, QDialogButtonBox::ActionRole);
        save->setObjectName(QStringLiteral("CompareSave"));
        // The connection holds its own copy of the function, so the caller's may go out of scope
        // while the dialog is open. The action role does not close the dialog.
        connect(save, &QPushButton::clicked, this, saveReport);
    }
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_tree, 1);
    column->addWidget(buttons);
    resize(640, 480);
}
