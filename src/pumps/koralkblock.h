#pragma once
// The "КОРАЛ-К" setpoint block (level-based pump control): taking an answer's block apart and
// building the 79-character block to write.
#include <QString>
#include <array>
#include <optional>

namespace zent {

inline constexpr int KoralKLevelCount = 14;  // lower 1-6, upper 1-6, alarm lower, alarm upper
inline constexpr int KoralKOutputCount = 8;  // "ТК1" to "ТК8"
inline constexpr int KoralKBlockLength = 79;  // what the tool always writes
// A block shorter than the middle one carries only the fields up to the reporting choice
// (position 62); the middle one carries them up to the delay (position 73); a longer one also
// carries "ТК5" to "ТК8" and the most pumps at once.
inline constexpr int KoralKMiddleMinLength = 67;
inline constexpr int KoralKMiddleMaxLength = 78;

// What a read block carries. A field the block does not hold in full stays empty, so its widget
// keeps what the emptying before the read gave it.
struct KoralKRead {
    std::optional<bool> towerMode;  // 1: anything but "0" is "Башня"
    std::optional<bool> rotation;  // 2
    std::optional<QString> sensor;  // 3-5, digits without the comma
    std::array<std::optional<QString>, KoralKLevelCount> levels;  // 6-61, four characters each
    std::optional<bool> reportingAllowed;  // 62
    // The block has 67 characters or more: positions 63 on were looked at, and the enabled state
    // of the groups is to be recomputed.
    bool middleRead = false;
    std::array<std::optional<bool>, KoralKOutputCount> outputs;  // 63-66 and 74-77
    std::optional<bool> discreteSensor;  // 67
    std::optional<int> driveMode;  // 68: "0" item 0, anything else item 1
    std::optional<int> channelIndex;  // 69: the digit minus 1; -1 when no item 1-8 matches
    std::optional<bool> enabled;  // 70
    std::optional<QString> delay;  // 71-73
    std::optional<QString> mostPumps;  // 78-79
    // Position 69 is not a digit: nothing after it was taken.
    bool error = false;
};

KoralKRead parseKoralK(const QString &block);

// The widgets' state for a write; levels already padded to four characters.
struct KoralKValues {
    bool pumpingStationMode = false;  // "КНС" chosen; otherwise "Башня"
    bool rotation = false;
    QString sensor;  // digits of the sensor box
    std::array<QString, KoralKLevelCount> levels;
    bool reportingForbidden = false;
    std::array<bool, KoralKOutputCount> outputs{};
    bool analogSensor = false;
    int driveMode = 0;
    int channelIndex = 0;  // 0-7: the caller refuses a write without a channel
    bool enabled = false;
    QString delay;
    QString mostPumps;
};

QString buildKoralK(const KoralKValues &values);

// A level padded to four characters with zeros in front; nothing when it is longer than four.
std::optional<QString> padLevel(const QString &level);

}  // namespace zent
