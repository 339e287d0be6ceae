/*
 * Creates a button owned by its parent, names it and switches off auto-default.
 */
#include "settings/panelparts.h"

#include "widgets/named.h"

#include <QPushButton>

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}
