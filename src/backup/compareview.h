#pragma once
// The result of a compare: each differing block by its caption, the row's value and the
// controller's value side by side, split into named fields where the layout is known, the
// differing fields highlighted.
#include "backup/blockfields.h"

#include <QDialog>
#include <functional>

class QTreeWidget;

class CompareView : public QDialog {
    Q_OBJECT
public:
    // saveReport: what «Сохранить…» does (no such button when empty).
    CompareView(const QList<zent::BlockDifference> &blocks, const std::function<void()> &saveReport,
                QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }

private:
    QTreeWidget *m_tree = nullptr;
};
