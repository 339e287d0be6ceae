/*
 * Makes drop-down lists with nothing chosen and looks the choice up by the shown text.
 */
#include "channels/choicebox.h"

#include "widgets/named.h"

#include <QComboBox>

QComboBox *newChoiceBox(const QString &name, const QStringList &items, bool editable, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->addItems(items);
    box->setEditable(editable);
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    // Filling an empty box selects its first item, so this must follow addItems.
    box->setCurrentIndex(-1);
    return box;
}

int chosenIndex(const QComboBox *box)
{
    return box->findText(box->currentText(), Qt::MatchExactly);
}
