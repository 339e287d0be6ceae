#include "pumps/fixedwidth.h"

namespace zent {

QString padCut(const QString &text, int width)
{
    return (QString(width, QLatin1Char('0')) + text).right(width);
}

std::optional<QString> blockField(const QString &block, int pos, int length)
{
    if (pos < 1 || block.size() < pos - 1 + length)
        return std::nullopt;
    return block.mid(pos - 1, length);
}

std::optional<bool> blockFlag(const QString &block, int pos)
{
    const std::optional<QString> c = blockField(block, pos, 1);
    if (!c)
        return std::nullopt;
    return *c != QLatin1String("0");
}

std::optional<int> channelItem(QChar digit)
{
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return std::nullopt;
    const int index = digit.unicode() - '1';
    return index >= 0 && index < 8 ? index : -1;
}

}  // namespace zent
