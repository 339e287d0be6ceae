/*
 * Makes field descriptions, one builder per sort of field: each goes through one shared helper for
 * the key, label, kind and width, then sets the extras its kind needs. Whatever a builder leaves
 * alone keeps the struct's default, so secret stays false unless the caller sets it on the
 * returned copy.
 */
#include "blocks/fielddescription.h"

namespace zent {

namespace {

int widthOf(int number)
{
    return int(QString::number(number).size());
}

// A description with its key, label, kind and width; the rest as the kind needs it.
FieldDescription description(const QString &key, const QString &label, FieldKind kind, int width)
{
    FieldDescription made;
    made.key = key;
    made.label = label;
    made.kind = kind;
    made.width = width;
    return made;
}

}  // namespace

FieldDescription textField(const QString &key, const QString &label, int width)
{
    return description(key, label, FieldKind::Text, width);
}

FieldDescription taggedTextField(const QString &key, const QString &label, int width)
{
    FieldDescription made = textField(key, label, width);
    made.tagged = true;
    return made;
}

FieldDescription numberField(const QString &key, const QString &label, int minimum, int maximum)
{
    // Either bound can be the longer one, and a minus sign counts: -100 to 50 gives a width of 4,
    // from the minimum.
    FieldDescription made =
        description(key, label, FieldKind::Number, qMax(widthOf(minimum), widthOf(maximum)));
    made.minimum = minimum;
    made.maximum = maximum;
    return made;
}

FieldDescription flagField(const QString &key, const QString &label)
{
    return description(key, label, FieldKind::Flag, 1);
}

FieldDescription choiceField(const QString &key, const QString &label, const QStringList &choices)
{
    // The width is that of the highest index, not of a choice's text: 12 choices end at index 11,
    // so it is 2.
    FieldDescription made = description(key, label, FieldKind::Choice, widthOf(int(choices.size()) - 1));
    made.maximum = int(choices.size()) - 1;
    made.choices = choices;
    return made;
}

FieldDescription digitsField(const QString &key, const QString &label, int width)
{
    return description(key, label, FieldKind::Digits, width);
}

}  // namespace zent
