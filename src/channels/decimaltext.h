#pragma once
// Number texts as the controller and its modules write them: a point as decimal mark, converted
// with a comma; the modules' "0" for plus.
#include "link/numbertext.h"
#include <QString>
#include <optional>

namespace zent {

// s with its first "." replaced by ",".
QString Tochka_Zapitai(const QString &s);
// s with a leading "0" replaced by "+".
QString Plus(const QString &s);
// A decimal number written with a comma as decimal mark (blanks around it allowed, an exponent
// allowed, a point not); nothing when the text is not such a number.
std::optional<double> commaDecimal(const QString &s);

}  // namespace zent
