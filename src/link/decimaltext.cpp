/*
 * Swaps single characters in number texts without checking that they are numbers, and strictly
 * parses comma decimals independently of the system locale.
 */
#include "link/decimaltext.h"

#include <QLocale>
#include <cmath>

namespace zent {

QString pointAsComma(const QString &text)
{
    QString out = text;
    const qsizetype point = out.indexOf(QLatin1Char('.'));
    if (point >= 0)
        out[point] = QLatin1Char(',');
    return out;
}

// Just one character changes: "012" becomes "+12", and a lone "0" becomes "+".
QString leadingZeroAsPlus(const QString &text)
{
    if (text.startsWith(QLatin1Char('0')))
        return QLatin1Char('+') + text.mid(1);
    return text;
}

std::optional<double> commaDecimal(const QString &text)
{
    // A point must be refused before the comma is replaced, as the two look alike afterwards:
    // "1,5" gives 1.5, "1.5" nothing.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1Char('.')) || trimmed.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    QString withPoint = trimmed;
    withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only the characters of a plain decimal number: no "inf", "nan" or group separators.
    for (QChar ch : withPoint)
        if ((ch < QLatin1Char('0') || ch > QLatin1Char('9')) && !QStringLiteral("+-.eE").contains(ch))
            return std::nullopt;
    // The C locale reads a point as decimal mark on every system.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(withPoint, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zent
