#pragma once
// The tab's drop-down lists: made with their form name and items and nothing chosen. An editable
// list counts typed text only when it is one of its items.
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

QComboBox *newChoiceBox(const QString &name, const QStringList &items, bool editable, QWidget *parent);
// The item the list shows, -1 when none: typed text counts only when it is one of the items, so
// nothing but "000"/"999" or "1".."8" can reach a command.
int chosenIndex(const QComboBox *box);
