#pragma once
// Number texts as the controller and its modules write them: a point as decimal mark, converted
// with a comma; the modules' "0" for plus.
#include "link/numbertext.h"
#include <QString>
#include <optional>

namespace zent {

// text with its first "." replaced by ",".
QString pointAsComma(const QString &text);
// text with a leading "0" replaced by "+".
QString leadingZeroAsPlus(const QString &text);
// A decimal number written with a comma as decimal mark (blanks around it allowed, an exponent
// allowed, a point not); nothing when the text is not such a number.
std::optional<double> commaDecimal(const QString &text);

}  // namespace zent
