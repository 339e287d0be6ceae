#include "channels/calibration.h"

#include "channels/channeltexts.h"
#include "channels/decimaltext.h"

#include <cmath>

namespace zent {

QString generalText(double kn)
{
    if (kn == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(kn))
        return QString::number(kn);
    // Fixed notation with 15 significant digits, trailing zeros dropped.
    const int intDigits = int(std::floor(std::log10(std::fabs(kn)))) + 1;
    QString text = QString::number(kn, 'f', std::max(0, 15 - intDigits));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<QString> coefficientDigits(double kn)
{
    if (!std::isfinite(kn) || kn < 0.0)
        return std::nullopt;
    QString text = generalText(kn);
    // One digit before the mark: the text then stands for kn cut to three decimals.
    const bool oneDigit = text.size() == 1 || (text.size() > 2 && text.at(1) == QLatin1Char(','));
    if (!oneDigit || !text.at(0).isDigit())
        return std::nullopt;
    text.remove(1, 1);
    return (text + QStringLiteral("000000")).left(4);
}

CalibrationResult calculateCoefficient(const QString &edit44, const R_Kanal &channel, int sensorType)
{
    CalibrationResult r;
    const std::optional<double> ks = commaDecimal(Tochka_Zapitai(edit44));
    if (!ks) {
        r.error = ChannelTexts::NetKoef;
        return r;
    }
    if (channel.tek == NoValue) {
        r.error = ChannelTexts::NetTekushih;
        return r;
    }
    if (channel.max == NoValue || channel.min == NoValue) {
        r.error = ChannelTexts::NetUstavok;
        return r;
    }
    if (channel.max == channel.min) {
        r.error = ChannelTexts::RavnyePredely;
        return r;
    }
    const double prom = (channel.tek - channel.min) / (channel.max - channel.min);
    double kn = 0.0;
    if (sensorType == 1)
        kn = 2.0 * prom * *ks;
    else if (sensorType == 2)
        kn = (prom * 16.0 + 4.0) / 12.0 * *ks;
    const std::optional<QString> digits = coefficientDigits(kn);
    if (!digits) {
        r.error = ChannelTexts::KoefVneDiapazona.arg(generalText(kn));
        return r;
    }
    r.digits = *digits;
    return r;
}

}  // namespace zent
