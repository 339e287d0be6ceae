/*
 * Scales the read coefficient by how far the live value lies from the middle of the sensor range,
 * and turns the result into four field digits. calculateCoefficient parses the read text, checks
 * the channel's values, computes, then hands the number to coefficientDigits, which works on the
 * text generalText makes. A failure comes back as an error text with digits left empty.
 */
#include "channels/calibration.h"

#include "channels/channeltexts.h"
#include "link/decimaltext.h"

#include <cmath>

namespace zent {

QString generalText(double value)
{
    // Zero has no logarithm, so it has to leave before the digit count below.
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(value);
    // Fixed notation with 15 significant digits, trailing zeros dropped.
    const int intDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
    // 1.02349 has one integer digit and gets 14 decimals; 0.05 counts as -1 and gets 16, so
    // leading zeros cost no significant digits.
    QString text = QString::number(value, 'f', std::max(0, 15 - intDigits));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<QString> coefficientDigits(double coefficient)
{
    if (!std::isfinite(coefficient) || coefficient < 0.0)
        return std::nullopt;
    QString text = generalText(coefficient);
    // One digit before the mark: the text then stands for the coefficient cut to three decimals.
    const bool oneDigit = text.size() == 1 || (text.size() > 2 && text.at(1) == QLatin1Char(','));
    if (!oneDigit || !text.at(0).isDigit())
        return std::nullopt;
    // "1,02349" becomes "102349" and then "1023"; a bare "1" has no second character to lose and
    // is padded to "1000".
    text.remove(1, 1);
    return (text + QStringLiteral("000000")).left(4);
}

CalibrationResult calculateCoefficient(const QString &readCoefficient, const AnalogChannel &channel,
                                       int sensorType)
{
    CalibrationResult result;
    const std::optional<double> coefficient = commaDecimal(pointAsComma(readCoefficient));
    if (!coefficient) {
        result.error = ChannelTexts::CoefficientNotRead;
        return result;
    }
    if (channel.live == NoValue) {
        result.error = ChannelTexts::NoLiveValue;
        return result;
    }
    if (channel.sensorMax == NoValue || channel.sensorMin == NoValue) {
        result.error = ChannelTexts::NoSetpoints;
        return result;
    }
    if (channel.sensorMax == channel.sensorMin) {
        result.error = ChannelTexts::EqualSensorLimits;
        return result;
    }
    // Where the live value lies in the sensor range, 0 at the lower and 1 at the upper value.
    const double fraction = (channel.live - channel.sensorMin) / (channel.sensorMax - channel.sensorMin);
    double newCoefficient = 0.0;
    // At mid-range both formulas give a factor of 1. With limits 0 and 100, live 48, type 2 and
    // coefficient 1, the fraction is 0.48, the result 11.68 / 12 = 0.9733 and the digits "0973".
    if (sensorType == 1)
        newCoefficient = 2.0 * fraction * *coefficient;
    else if (sensorType == 2)
        newCoefficient = (fraction * 16.0 + 4.0) / 12.0 * *coefficient;
    const std::optional<QString> digits = coefficientDigits(newCoefficient);
    if (!digits) {
        result.error = ChannelTexts::CoefficientOutOfRange.arg(generalText(newCoefficient));
        return result;
    }
    result.digits = *digits;
    return result;
}

}  // namespace zent
