#pragma once
// The settings tab's button: a named widget (widgets/named.h) that is never the default button,
// so Enter in a field does not press it.
#include <QString>

class QPushButton;
class QWidget;

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent);
