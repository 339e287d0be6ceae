/*
 * Ties widgets to settings fields by storing a key, a choice index or a grid's column keys as
 * dynamic properties on the widget, where the readers at the end find them again. The bind
 * functions first check the key and the widget against the field's description, or for a grid
 * against the fields that exist, and record the binding last. A mismatch ends the program through
 * qFatal, so callers get no error to handle. Widgets need their mask, buttons, rows or number
 * items in place before they are bound, since the checks run once, at that moment.
 */
#include "widgets/fieldbinding.h"

#include "fields/fieldkeys.h"
#include "link/numbertext.h"
#include "widgets/fieldedit.h"
#include "widgets/maskedit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVariant>

using namespace zent;

namespace {

const char *const KeyProperty = "boundField";
const char *const ChoiceProperty = "boundChoice";
const char *const ColumnsProperty = "boundColumns";

// Since qFatal does not return, code after a failed check needs no else branch: boundDescription
// can take fields.first() right after its test for an empty list.
[[noreturn]] void panelFault(const QString &key, const char *why)
{
    qFatal("field binding %s: %s", qPrintable(key), why);
}

// The label is not compared, so like fields may be labelled differently and still share a widget.
bool sameLimits(const FieldDescription &a, const FieldDescription &b)
{
    return a.kind == b.kind && a.width == b.width && a.minimum == b.minimum && a.maximum == b.maximum
        && a.choices == b.choices && a.tagged == b.tagged;
}

const FieldDescription &describedBy(const QString &key, FieldKind kind)
{
    const FieldDescription &field = boundDescription(key);
    if (field.kind != kind)
        panelFault(key, "the widget cannot show a field of this kind");
    return field;
}

}  // namespace

const FieldDescription &boundDescription(const QString &key)
{
    const QList<FieldRef> fields = fieldsMatching(key);
    if (fields.isEmpty())
        panelFault(key, "names no field");
    const FieldDescription &first = fieldDescription(fields.first());
    for (const FieldRef &field : fields)
        if (!sameLimits(fieldDescription(field), first))
            panelFault(key, "names fields that take different values");
    return first;
}

void markBound(QObject *widget, const QString &key)
{
    widget->setProperty(KeyProperty, key);
}

void bindEdit(QLineEdit *edit, const QString &key)
{
    limitEditToField(edit, boundDescription(key));
    markBound(edit, key);
}

void bindMaskEdit(MaskEdit *edit, const QString &key)
{
    const FieldDescription &field = boundDescription(key);
    // Fixed places do not count towards the width: the mask "00:00" has five positions but four
    // input places, so it fits a field of width 4.
    const MaskModel &mask = edit->model();
    if (field.kind != FieldKind::Digits && field.kind != FieldKind::Text)
        panelFault(key, "a masked edit shows only a text or digits field");
    if (mask.inputCount() != field.width)
        panelFault(key, "the mask's input places are not the field's width");
    for (int pos = 0; pos < mask.size(); ++pos)
        if (field.kind == FieldKind::Digits && !mask.isLiteral(pos) && !mask.isDigitPlace(pos))
            panelFault(key, "a digits field's mask takes other characters than digits");
    markBound(edit, key);
}

void bindComboBox(QComboBox *box, const QString &key)
{
    const FieldDescription &field = boundDescription(key);
    if (field.kind == FieldKind::Choice) {
        // The choice is kept by its index, not its text. clear() loses it and addItems() may
        // select the first item, so it is set again explicitly: -1 stays -1, and index 5 in a list
        // that now has three items becomes -1.
        const int chosen = box->currentIndex();
        box->clear();
        box->addItems(field.choices);
        box->setCurrentIndex(chosen < box->count() ? chosen : -1);
    } else if (field.kind == FieldKind::Number) {
        // A number list keeps its own items; they are only checked here.
        for (int i = 0; i < box->count(); ++i) {
            const std::optional<int> number = wholeNumber(box->itemText(i));
            if (!number || *number < field.minimum || *number > field.maximum)
                panelFault(key, "a list item is no number of the field's range");
        }
    } else {
        panelFault(key, "a list shows only a choice or number field");
    }
    markBound(box, key);
}

void bindCheckBox(QAbstractButton *box, const QString &key)
{
    describedBy(key, FieldKind::Flag);
    markBound(box, key);
}

void bindChoiceButtons(const QList<QAbstractButton *> &buttons, const QString &key)
{
    const FieldDescription &field = describedBy(key, FieldKind::Choice);
    if (buttons.size() != field.choices.size())
        panelFault(key, "not one button per choice");
    // The stored index is the position in field.choices, so the third button answers 2 from
    // boundChoice.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setText(field.choices.at(i));
        buttons.at(i)->setProperty(ChoiceProperty, int(i));
        markBound(buttons.at(i), key);
    }
}

void bindTableColumns(QTableWidget *grid, const QStringList &columnKeys)
{
    if (columnKeys.size() != grid->columnCount())
        panelFault(columnKeys.join(QLatin1Char(' ')), "not one key per column");
    // replace() edits in place, hence the copy of the key. For row 2, "channel*.unit" is looked up
    // as "channel2.unit". A grid with no rows yet passes without a look at its keys.
    for (const QString &key : columnKeys)
        for (int row = 1; row <= grid->rowCount(); ++row)
            if (!findField(QString(key).replace(QLatin1Char('*'), QString::number(row))))
                panelFault(key, "a row has no field");
    grid->setProperty(ColumnsProperty, columnKeys);
}

QString boundFieldKey(const QObject *widget)
{
    return widget->property(KeyProperty).toString();
}

int boundChoice(const QObject *widget)
{
    // An unset property gives an invalid QVariant whose toInt() is 0, which would read as the
    // first choice; isValid() tells the two apart.
    const QVariant choice = widget->property(ChoiceProperty);
    return choice.isValid() ? choice.toInt() : -1;
}

QStringList boundColumnKeys(const QObject *widget)
{
    return widget->property(ColumnsProperty).toStringList();
}
