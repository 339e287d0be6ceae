#include "channels/decimaltext.h"

#include <QLocale>
#include <cmath>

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
    if (s.startsWith(QLatin1Char('0')))
        return QLatin1Char('+') + s.mid(1);
    return s;
}

std::optional<double> commaDecimal(const QString &s)
{
    const QString text = s.trimmed();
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

std::optional<int> wholeNumber(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    const QString rest = s.mid(i);
    qsizetype digitsFrom = (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) ? 1 : 0;
    if (rest.size() <= digitsFrom || rest.size() - digitsFrom > 9)
        return std::nullopt;
    for (qsizetype k = digitsFrom; k < rest.size(); ++k)
        if (rest.at(k) < QLatin1Char('0') || rest.at(k) > QLatin1Char('9'))
            return std::nullopt;
    return rest.toInt();
}
