#pragma once
// The texts of the field description: why a field's value is refused, and the words a change is
// logged in.
#include <QString>

namespace zent {

namespace FieldText {

// %1: the block's caption, %2: the field's label, %3: the field's key, %4: the reason.
inline const QString RowField = QStringLiteral("Строка \"%1\": поле \"%2\" (%3): %4");
// %1: the length given, %2: the longest allowed.
inline const QString TooLong = QStringLiteral("длина %1, допускается не больше %2");
inline const QString NotNumber = QStringLiteral("не число");
// %1, %2: the smallest and the largest value allowed.
inline const QString OutOfRange = QStringLiteral("значение вне пределов %1…%2");
inline const QString NotFlag = QStringLiteral("допускается 0 или 1");
// %1: the values allowed.
inline const QString NotChoice = QStringLiteral("допускается одно из: %1");
inline const QString NotDigits = QStringLiteral("допускаются только цифры");
// A tagged block's text value holding "<" or ">" (%1: the character).
inline const QString TagCharacter =
    QStringLiteral("символ «%1» недопустим: он открывает или закрывает тег блока");
inline const QString ControlCharacter = QStringLiteral("управляющий символ в значении");
// %1: the block's caption, %2: its length, %3: the longest the controller takes.
inline const QString RowTooLong = QStringLiteral("Строка \"%1\": длина %2, допускается не больше %3");
// A block the controller did not give (%1: its name), so its fields cannot be set.
inline const QString BlockUnreadable = QStringLiteral("%1: the block could not be read");
inline const QString Hidden = QStringLiteral("***");
// The log of a write: a field changed, %1 its label, %2 its key, %3 the value before, %4 after.
inline const QString FieldChanged = QStringLiteral("%1 (%2): «%3» → «%4»");
// A secret changed (%1 its label, %2 its key): neither value is shown.
inline const QString SecretFieldChanged = QStringLiteral("%1 (%2): изменён");
// A block whose fields could not be told apart on a side (%1: its caption).
inline const QString BlockTextChanged = QStringLiteral("%1: текст блока изменён");

}  // namespace FieldText

}  // namespace zent
