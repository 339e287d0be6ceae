#pragma once
// The catalogue of controller command heads; the bulk read and write take their heads from it by index.
#include <QString>

inline constexpr int OtvTerCount = 34;
extern const QString otv_ter[OtvTerCount];
