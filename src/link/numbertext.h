#pragma once
// Reading a whole number typed by the engineer or sent by the controller.
#include <QString>
#include <optional>

namespace zent {

// The decimal whole number in text (blanks around it and a sign allowed), or nothing when the
// text is not one or does not fit an int.
std::optional<int> wholeNumber(const QString &text);

// True for "0" to "9" alone (QChar::isDigit takes the digits of every script).
bool isDecimalDigit(QChar c);
// True when every character is a decimal digit (an empty text too).
bool allDigits(const QString &text);

// "1 символ", "3 символа", "12 символов": the count with the word in its Russian plural form.
QString characterCount(qsizetype count);

}  // namespace zent
