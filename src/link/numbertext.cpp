#include "link/numbertext.h"

namespace zent {

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString characterCount(qsizetype count)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const char *word = (last == 1 && lastTwo != 11)                  ? "символ"
        : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? "символа"
                                                                     : "символов";
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(word);
}

}  // namespace zent
