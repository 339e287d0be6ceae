#pragma once
// Fixed-width digit fields of the setpoint blocks: zero padding on the way out, cutting on the way in.
#include <QString>
#include <optional>

namespace zent {

// text with `width` zeros put in front, cut to its last `width` characters ("7", 2 gives "07";
// "1234", 3 gives "234"; "" gives all zeros).
QString padCut(const QString &text, int width);

// The `length` characters of block from 1-based position `position`, or nothing when the block ends
// before the field does: a cut-short field is never taken for a whole one.
std::optional<QString> blockField(const QString &block, int position, int length);

// The single character at 1-based position `position` as a flag: anything but "0" is on.
std::optional<bool> blockFlag(const QString &block, int position);

// A channel digit as the item index of the list "1" to "8" (the digit minus 1), -1 for a digit
// that names no item ("0", "9"), nothing when the character is not a digit.
std::optional<int> channelItemIndex(QChar digit);

}  // namespace zent
