/*
 * Validates limit texts in three passes: the form of each one, then a common place for the point,
 * then whether the digits convert. The first failure ends checkLimits with error set and values
 * emptied, so a caller never gets a partial list.
 */
#include "channels/setpointchecks.h"

#include "channels/channeltexts.h"
#include "link/decimaltext.h"

namespace zent {

bool checkLimitForm(const QString &limit, QString *error)
{
    if (limit.size() != 5)
        *error = ChannelTexts::LimitNotFiveCharacters;
    else if (limit.at(0) != QLatin1Char('-') && limit.at(0) != QLatin1Char('+'))
        *error = ChannelTexts::LimitWithoutSign;
    else if (!limit.contains(QLatin1Char('.')))
        *error = ChannelTexts::LimitWithoutPoint;
    else
        return true;
    return false;
}

bool isCommaDecimal(const QString &text)
{
    return commaDecimal(text).has_value();
}

LimitValues checkLimits(const QStringList &texts)
{
    LimitValues result;
    for (const QString &text : texts) {
        if (!checkLimitForm(text, &result.error)) {
            result.values.clear();
            return result;
        }
        // Swapping the sign for a digit keeps five characters, so the point stays put: "+12.5"
        // becomes "012.5".
        result.values << (text.startsWith(QLatin1Char('+')) ? QLatin1Char('0') + text.mid(1) : text);
    }
    // The form check has ensured a point in each text, so "012.5" beside "-1.25" fails here with 3
    // against 2.
    const qsizetype point = result.values.value(0).indexOf(QLatin1Char('.'));
    for (const QString &value : result.values) {
        if (value.indexOf(QLatin1Char('.')) != point) {
            result.error = ChannelTexts::PointsNotAligned;
            result.values.clear();
            return result;
        }
    }
    for (const QString &value : result.values) {
        if (!isCommaDecimal(pointAsComma(value.mid(1)))) {
            result.error = ChannelTexts::LimitNotANumber;
            result.values.clear();
            return result;
        }
    }
    return result;
}

}  // namespace zent
