#pragma once
// A choice field's value as the command line prints it, by the text the window shows with its code
// after it («4 - 20 мА (2)»), and that printed form taken back as the code when it is typed.
#include "blocks/fielddescription.h"

#include <QString>

// value with its choice's text: "TEXT (CODE)" for a choice the code names; value as it is otherwise.
QString withChoiceText(const zent::FieldDescription &description, const QString &value);

// A value typed for a field: the printed "TEXT (CODE)" of a choice as its code, so that a line of
// show can be given to set; anything else as it is.
QString withoutChoiceText(const zent::FieldDescription &description, const QString &value);
