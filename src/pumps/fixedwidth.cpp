/*
 * Pads and cuts the digit fields of a setpoint block, with an empty optional for a field that is
 * not there, so blockFlag never reads a missing character as off.
 */
#include "pumps/fixedwidth.h"

#include "link/numbertext.h"

namespace zent {

QString padCut(const QString &text, int width)
{
    return (QString(width, QLatin1Char('0')) + text).right(width);
}

std::optional<QString> blockField(const QString &block, int position, int length)
{
    if (position < 1 || block.size() < position - 1 + length)
        return std::nullopt;
    return block.mid(position - 1, length);
}

std::optional<bool> blockFlag(const QString &block, int position)
{
    const std::optional<QString> character = blockField(block, position, 1);
    if (!character)
        return std::nullopt;
    return *character != QLatin1String("0");
}

std::optional<int> channelItemIndex(QChar digit)
{
    if (!isDecimalDigit(digit))
        return std::nullopt;
    // '8' gives 7, the last item; '0' gives -1 and '9' gives 8, and both come back as -1.
    const int index = digit.unicode() - '1';
    return index >= 0 && index < 8 ? index : -1;
}

}  // namespace zent
