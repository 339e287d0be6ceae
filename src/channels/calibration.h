#pragma once
// "Рассчитать": a corrected calibration coefficient from the live value of a channel read with a
// 12 mA reference current, and the four digits the coefficient field takes.
#include "channels/analogchannels.h"

#include <QString>
#include <optional>

namespace zent {

// Either error is the message to show, or digits holds the four digits for the coefficient field.
struct CalibrationResult {
    QString error;
    QString digits;
};

// readCoefficient: the coefficient read from the module, as its field shows it ("01.000");
// channel: the channel's values; sensorType: the index of the sensor type (-1 none, 0 off,
// 1 "0 - 5  мА", 2 "4 - 20 мА").
CalibrationResult calculateCoefficient(const QString &readCoefficient, const AnalogChannel &channel,
                                       int sensorType);

// coefficient as the coefficient field's four digits: its general decimal text (15 significant
// digits, comma as mark) without its second character, cut to four. Nothing when the coefficient is
// outside 0 <= coefficient < 10.
std::optional<QString> coefficientDigits(double coefficient);
// value in its general decimal text, comma as decimal mark ("1,02349", "1").
QString generalText(double value);

}  // namespace zent
