#pragma once
// "Рассчитать": a corrected calibration coefficient from the live value of a channel read with a
// 12 mA reference current, and the four digits the coefficient field takes.
#include "channels/vilkor.h"

#include <QString>
#include <optional>

namespace zent {

// Either error is the message to show, or digits holds the four digits for the coefficient field.
struct CalibrationResult {
    QString error;
    QString digits;
};

// edit44: the coefficient read from the module; channel: the channel's values; sensorType: the
// index of the sensor type (-1 none, 0 off, 1 "0 - 5  мА", 2 "4 - 20 мА").
CalibrationResult calculateCoefficient(const QString &edit44, const R_Kanal &channel, int sensorType);

// kn as the coefficient field's four digits: its general decimal text (15 significant digits,
// comma as mark) without its second character, cut to four. Nothing when kn is outside 0 <= kn < 10.
std::optional<QString> coefficientDigits(double kn);
// kn in its general decimal text, comma as decimal mark ("1,02349", "1").
QString generalText(double kn);

}  // namespace zent
