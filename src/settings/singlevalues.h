#pragma once
// The single-value settings on the wire: polling period and wait, timeout, pump-control selector,
// limited alarm mode and a parameter by code. Answers taken apart, write commands built.
#include <QString>
#include <QStringList>
#include <optional>

namespace zent {

// A number typed into a fixed-width field: a whole decimal number from 0 to the largest the field
// holds (999 for three digits); nothing otherwise.
std::optional<int> fieldNumber(const QString &text, int width);
// value written in decimal, zeros in front up to width digits.
QString padded(int value, int width);

// The number at 1-based positions from..from+width-1 of an answer, or nothing when they hold none.
std::optional<int> answerNumber(const QString &answer, int from, int width);

// A write command built from checked entries: the command, or the first failing entry's message
// when an entry is not a number that fits its field.
struct CheckedWrite {
    QString command;
    QString error;
};
// Period "!ZESE" + 3 digits + 4 digits, or the error text.
CheckedWrite periodWrite(const QString &period, const QString &wait);
// Timeout "!ZESA" + 3 digits, or the error text.
CheckedWrite timeoutWrite(const QString &seconds);

// The pump-control selector's items; an item's index is its code on the wire.
const QStringList &pumpControlItems();

// The item index in position 6 of a pump-control answer, when it is a digit below itemCount.
std::optional<int> pumpControlIndex(const QString &answer, int itemCount);

// The parameter code under which the controller keeps the limited alarm mode's channel.
inline constexpr int LimitedModeCode = 257;

// The value from position 8 of a parameter answer ("$ZEX" + code + value) as a whole number.
std::optional<int> limitedModeChannel(const QString &answer);

// "!ZEX" + the code in three digits (+ a value for a write).
QString parameterCommand(int code, const QString &value = QString());

}  // namespace zent
