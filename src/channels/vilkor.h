#pragma once
// The shared per-channel values of input module 000: live value and sensor range of each analog
// channel; -999.0 stands for "no value".
#include <array>

namespace zent {

inline constexpr double NoValue = -999.0;

struct R_Kanal {
    double tek = NoValue;
    double max = NoValue;
    double min = NoValue;
};

// Channels 1 to 8, indexed as the engineer counts them.
class Vilkor {
public:
    R_Kanal &operator[](int kan) { return m_channels.at(kan - 1); }
    const R_Kanal &operator[](int kan) const { return m_channels.at(kan - 1); }
    void reset() { m_channels.fill(R_Kanal{}); }

private:
    std::array<R_Kanal, 8> m_channels{};
};

}  // namespace zent
