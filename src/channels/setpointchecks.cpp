#include "channels/setpointchecks.h"

#include "channels/channeltexts.h"
#include "channels/decimaltext.h"

namespace zent {

bool proverkaME(const QString &s, QString *error)
{
    if (s.size() != 5)
        *error = ChannelTexts::Limit5;
    else if (s.at(0) != QLatin1Char('-') && s.at(0) != QLatin1Char('+'))
        *error = ChannelTexts::LimitSign;
    else if (!s.contains(QLatin1Char('.')))
        *error = ChannelTexts::LimitPoint;
    else
        return true;
    return false;
}

bool Proverka(const QString &s)
{
    return commaDecimal(s).has_value();
}

LimitValues checkLimits(const QStringList &texts)
{
    LimitValues result;
    for (const QString &text : texts) {
        if (!proverkaME(text, &result.error)) {
            result.values.clear();
            return result;
        }
        result.values << (text.startsWith(QLatin1Char('+')) ? QLatin1Char('0') + text.mid(1) : text);
    }
    const qsizetype point = result.values.value(0).indexOf(QLatin1Char('.'));
    for (const QString &value : result.values) {
        if (value.indexOf(QLatin1Char('.')) != point) {
            result.error = ChannelTexts::PointPlace;
            result.values.clear();
            return result;
        }
    }
    for (const QString &value : result.values) {
        if (!Proverka(Tochka_Zapitai(value.mid(1)))) {
            result.error = ChannelTexts::LimitNumber;
            result.values.clear();
            return result;
        }
    }
    return result;
}

QString unitCode(int index)
{
    if (index < 0)
        return QStringLiteral("19");
    return (QStringLiteral("0") + QString::number(index)).right(2);
}

QString analogReadInner(const QString &module, int x)
{
    return QStringLiteral("#VLK") + module + QLatin1Char('u') + QString::number(x);
}

QString analogWriteInner(int channel, int type, const QString &unit, const QStringList &values)
{
    return QStringLiteral("#VLK000U") + QString::number(channel) + QString::number(type) + unit
        + values.join(QString());
}

QString discreteWriteInner(const QString &module, const QString &modes)
{
    return QStringLiteral("#VLK") + module + QStringLiteral("U9") + modes;
}

}  // namespace zent
