#include "settings/singlevalues.h"

#include "blocks/blockcatalogue.h"
#include "link/numbertext.h"
#include "settings/settingstexts.h"
#include "settings/taggedblock.h"

namespace zent {

std::optional<int> fieldNumber(const QString &text, int width)
{
    const std::optional<int> value = wholeNumber(text);
    // Measures the number written anew, not the typed text: 1000 has four digits and fails a width
    // of 3.
    if (!value || *value < 0 || QString::number(*value).size() > width)
        return std::nullopt;
    return value;
}

QString padded(int value, int width)
{
    // Pads but never cuts, so the width must be checked beforehand.
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

std::optional<int> answerNumber(const QString &answer, int from, int width)
{
    // Positions count from 1, mid from 0: from 9 with width 4 reads indexes 8 to 11.
    return wholeNumber(answer.mid(from - 1, width));
}

CheckedWrite periodWrite(const QString &period, const QString &wait)
{
    const std::optional<int> seconds = fieldNumber(period, 3);
    if (!seconds)
        return {QString(), SettingsText::BadPeriod};
    const std::optional<int> ms = fieldNumber(wait, 4);
    if (!ms)
        return {QString(), SettingsText::BadWait};
    return {blockRecord(BlockId::Period).writeHead + padded(*seconds, 3) + padded(*ms, 4), QString()};
}

CheckedWrite timeoutWrite(const QString &seconds)
{
    const std::optional<int> value = fieldNumber(seconds, 3);
    if (!value)
        return {QString(), SettingsText::BadTimeout};
    return {blockRecord(BlockId::LevelTimeout).writeHead + padded(*value, 3), QString()};
}

const QStringList &pumpControlItems()
{
    static const QStringList items{QStringLiteral("Управление запрещено"),
                                   QStringLiteral("Управление ВАРТО 3м"), QStringLiteral("Управление ПЧ")};
    return items;
}

std::optional<int> pumpControlIndex(const QString &answer, int itemCount)
{
    if (answer.size() < 6 || !isDecimalDigit(answer.at(5)))
        return std::nullopt;
    const int index = answer.at(5).unicode() - '0';
    if (index >= itemCount)
        return std::nullopt;
    return index;
}

std::optional<int> limitedModeChannel(const QString &answer)
{
    return wholeNumber(answer.mid(7));
}

QString parameterCommand(int code, const QString &value)
{
    return blockRecord(BlockId::ParameterByCode).read + padded(code, 3) + value;
}

}  // namespace zent
