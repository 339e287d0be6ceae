#pragma once
// What a value of a field may be: why it does not fit the field's description, the form a given value
// takes, and what a choice's value means.
#include "blocks/fielddescription.h"

#include <QString>
#include <optional>

namespace zent {

// Why value cannot stand in a tagged block as it is: a character the controller's code page lacks,
// or "<" or ">", which begin and end a tag (a server "host<pass>x" would be read back with the
// password x). Nothing when it can.
std::optional<QString> taggedValueProblem(const QString &value);

// Why value does not fit description (too long, not of its kind, out of range), or nothing.
std::optional<QString> valueProblem(const FieldDescription &description, const QString &value);

// A value given on the command line in the form the field keeps: a choice's text, or its index
// with leading zeros, becomes its index; anything else stays as given.
QString normalizedValue(const FieldDescription &description, const QString &value);

// How far a text typed into a field's edit is from a value the field takes: taken as it is,
// unfinished (a start that more typing can complete: empty, a lone minus, a number below its range),
// or refused (no further typing makes it fit, so the edit does not take the key).
enum class FieldInput { Taken, Unfinished, Refused };
FieldInput fieldInput(const FieldDescription &description, const QString &text);

// What a value means where the key alone does not say it: a choice's text; empty otherwise.
QString valueMeaning(const FieldDescription &description, const QString &value);

}  // namespace zent
