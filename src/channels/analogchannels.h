#pragma once
// The per-channel values of input module 000 that the calibration works from: the live value and
// the sensor range of each analog channel; -999.0 stands for "no value".
#include <array>

namespace zent {

inline constexpr double NoValue = -999.0;

struct AnalogChannel {
    double live = NoValue;  // from the state answer
    double sensorMax = NoValue;  // upper sensor value, from the setpoint answer
    double sensorMin = NoValue;  // lower sensor value, from the setpoint answer
};

// Channels 1 to 8, indexed as the engineer counts them.
class AnalogChannels {
public:
    AnalogChannel &operator[](int channel) { return m_channels.at(channel - 1); }
    const AnalogChannel &operator[](int channel) const { return m_channels.at(channel - 1); }
    void reset() { m_channels.fill(AnalogChannel{}); }

private:
    std::array<AnalogChannel, 8> m_channels{};
};

}  // namespace zent
