#pragma once
// Small builders for the tab's widgets: each gets its form name as objectName.
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent);
QLineEdit *namedEdit(const QString &name, QWidget *parent);
QCheckBox *namedCheckBox(const QString &name, const QString &caption, QWidget *parent);
