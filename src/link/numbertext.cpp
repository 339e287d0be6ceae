#include "link/numbertext.h"

#include "link/russianplural.h"

namespace zent {

std::optional<int> wholeNumber(const QString &text)
{
    // Qt reads a number only up to a NUL: "30", NUL and anything after it is no number.
    if (text.contains(QChar(0)))
        return std::nullopt;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (!isDecimalDigit(c))
            return false;
    return true;
}

QString characterCount(qsizetype count)
{
    return countedNoun(count,
                       {QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")});
}

}  // namespace zent
