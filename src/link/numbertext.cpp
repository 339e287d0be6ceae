/*
 * Converts and checks typed numbers, and words a character count in Russian.
 */
#include "link/numbertext.h"

#include "link/russianplural.h"

namespace zent {

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    // Surrounding blanks are allowed; empty text or a value outside int gives nothing.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

bool allDigits(const QString &text)
{
    // Empty text passes, since no character fails the test; a sign or blank does not.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString characterCount(qsizetype count)
{
    return countedNoun(count,
                       {QStringLiteral("символ"), QStringLiteral("символа"), QStringLiteral("символов")});
}

}  // namespace zent
