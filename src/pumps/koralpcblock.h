#pragma once
// The "КОРАЛ-ПЧ" setpoint block (pressure control through a frequency converter): taking an
// answer's 35-character block apart and building the block to write.
#include <QString>
#include <array>
#include <optional>

namespace zent {

inline constexpr int KoralPcBlockLength = 35;
inline constexpr int KoralPcPressureCount = 4;  // set pressure, deviation, lower and upper alarm
inline constexpr int KoralPcValueCount = 6;  // setpoints 8 to 13
// Width of setpoints 8 to 13 in the block.
inline constexpr std::array<int, KoralPcValueCount> KoralPcValueWidths = {3, 2, 3, 2, 2, 2};

// What a read block carries. A field the block does not hold in full stays empty, so its widget
// keeps what the emptying before the read gave it.
struct KoralPcRead {
    std::optional<bool> rotation;  // 1
    std::optional<QString> sensor;  // 2-4, digits without the comma
    std::array<std::optional<QString>, KoralPcPressureCount> pressures;  // 5, 9, 13, 17
    std::optional<int> channelIndex;  // 21: the digit minus 1; -1 when no item 1-8 matches
    std::array<std::optional<QString>, KoralPcValueCount> values;  // 22 to 35
    // No digit at position 21: nothing after it was taken.
    bool error = false;
};

KoralPcRead parseKoralPc(const QString &block);

// The widgets' texts for a write.
struct KoralPcValues {
    bool rotation = false;
    QString sensor;
    std::array<QString, KoralPcPressureCount> pressures;
    int channelIndex = 0;  // 0-7: the caller refuses a write without a channel
    std::array<QString, KoralPcValueCount> values;
};

// The 35-character block; a text longer than its field keeps only its last characters.
QString buildKoralPc(const KoralPcValues &values);

}  // namespace zent
