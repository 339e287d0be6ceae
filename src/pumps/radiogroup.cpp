/*
 * Makes one radio button per item and leaves the choice to a button group, where each button's id
 * is its item's index, so reading and setting the choice work directly on ids.
 */
#include "pumps/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    auto *column = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        column->addWidget(button);
    }
}

QList<QAbstractButton *> RadioGroup::buttons() const
{
    return m_buttons->buttons();
}

int RadioGroup::itemIndex() const
{
    // checkedId gives -1 when no button is checked.
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group will not let its last checked button go.
    m_buttons->setExclusive(false);
    if (QAbstractButton *checked = m_buttons->checkedButton())
        checked->setChecked(false);
    // Restored so that the next click again leaves just one button checked.
    m_buttons->setExclusive(true);
}
