#pragma once
// A widget bound to a field of a settings block by the field's key ("ftp.server") takes what the
// field allows and keeps the key, so that whoever holds the window finds which field each widget
// shows. A view that shows whichever of like blocks or rows is chosen binds with "*" in place of the
// block's or row's number ("channel*.unit", "configuration.*.number"): its widget takes the limits
// those fields share. A key that names no field, like fields that differ, or a widget that cannot
// show its field is a fault of the panel, stopped at once (any test that builds the panel finds it).
#include <QList>
#include <QString>
#include <QStringList>

class MaskEdit;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QObject;
class QTableWidget;
namespace zent {
struct FieldDescription;
}  // namespace zent

// The field's width and a validator refusing what no further typing could make fit (fieldedit.h).
void bindEdit(QLineEdit *edit, const QString &key);
// The mask's input places are the field's characters, its fixed characters only shown: the mask
// must have as many input places as the field's width, each a digit place for a digits field.
void bindMaskEdit(MaskEdit *edit, const QString &key);
// A choice field's list takes the field's choices as its items (what was chosen stays chosen); a
// number field's list must hold numbers of the field's range only.
void bindComboBox(QComboBox *box, const QString &key);
// A flag field: on is "1".
void bindCheckBox(QAbstractButton *box, const QString &key);
// A choice field shown as one button per choice, in the choices' order, each captioned by its choice.
void bindChoiceButtons(const QList<QAbstractButton *> &buttons, const QString &key);
// A grid of like rows: cell (row, column) shows the field columnKeys[column] names with its "*" as
// the row's number from 1.
void bindTableColumns(QTableWidget *grid, const QStringList &columnKeys);
// Records that a widget shows the field key names, for a binding made elsewhere (a tagged block's).
void markBound(QObject *widget, const QString &key);

// The key a widget is bound by; empty when it is bound to none.
QString boundFieldKey(const QObject *widget);
// A choice button's choice (its index), -1 for any other widget.
int boundChoice(const QObject *widget);
// A grid's column keys; empty for any other widget.
QStringList boundColumnKeys(const QObject *widget);
// The description the widget bound by key takes its limits from (the first of like fields).
const zent::FieldDescription &boundDescription(const QString &key);
