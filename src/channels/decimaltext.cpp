/*
 * Converts between the point and comma notations by plain text replacement, and parses comma
 * numbers strictly. commaDecimal rejects what it cannot read in full instead of returning a
 * partial value or zero.
 */
#include "channels/decimaltext.h"

#include <QLocale>
#include <cmath>

namespace zent {

QString Tochka_Zapitai(const QString &s)
{
    QString out = s;
    const qsizetype point = out.indexOf(QLatin1Char('.'));
    if (point >= 0)
        out[point] = QLatin1Char(',');
    return out;
}

QString Plus(const QString &s)
{
    // "010.5" becomes "+10.5", while "-10.5" stays as it is.
    if (s.startsWith(QLatin1Char('0')))
        return QLatin1Char('+') + s.mid(1);
    return s;
}

std::optional<double> commaDecimal(const QString &s)
{
    const QString text = s.trimmed();
    // A point has to be refused here: after the replacement below, "1.5" and "1,5" would look the
    // same.
    if (text.isEmpty() || text.contains(QLatin1Char('.')) || text.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    QString c = text;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only the characters of a plain decimal number: no "inf", "nan" or group separators.
    for (QChar ch : c)
        if ((ch < QLatin1Char('0') || ch > QLatin1Char('9')) && !QStringLiteral("+-.eE").contains(ch))
            return std::nullopt;
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(c, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace zent
