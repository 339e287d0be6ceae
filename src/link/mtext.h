#pragma once
// The fixed status texts of the log and the message boxes, indexed as the tool has always used them.
#include <QString>

inline constexpr int MtextCount = 43;
extern const QString Mtext[MtextCount];
