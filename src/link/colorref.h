#pragma once
// Log colours as the controller's engineers know them: Windows COLORREF values 0x00BBGGRR.
#include <QtGlobal>

namespace zent {

using ColorRef = quint32;

namespace Colors {
inline constexpr ColorRef Black = 0x000000;
inline constexpr ColorRef Blue = 0xFF0000;
inline constexpr ColorRef Red = 0x0000FF;
inline constexpr ColorRef Green = 0x008000;
inline constexpr ColorRef Lime = 0x00FF00;
}  // namespace Colors

// Red, green and blue parts of a COLORREF.
constexpr int colorRefRed(ColorRef c)
{
    return int(c & 0xFF);
}
constexpr int colorRefGreen(ColorRef c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int colorRefBlue(ColorRef c)
{
    return int((c >> 16) & 0xFF);
}

}  // namespace zent
