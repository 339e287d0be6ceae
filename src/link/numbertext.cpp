#include "link/numbertext.h"

#include "link/russianplural.h"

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
    return countedNoun(count,
                       {QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")});
}

}  // namespace zent
