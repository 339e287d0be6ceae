#pragma once
// The commands and the message texts of the tabs "КОРАЛ-К" and "КОРАЛ-ПЧ".
#include <QString>

namespace zent {

namespace PumpText {

inline const QString ReadKoralK = QStringLiteral("!ZESm");
inline const QString WriteKoralK = QStringLiteral("!ZESM");
inline const QString ReadKoralPc = QStringLiteral("!ZESp");
inline const QString WriteKoralPc = QStringLiteral("!ZESP");

inline const QString LevelsError = QStringLiteral("Ошибка! Проверте уровни!");
inline const QString ReadError = QStringLiteral("Ошибка чтения уставок");
// A write whose channel list has no item chosen: the block would carry channel "0".
inline const QString NoChannel = QStringLiteral("Не выбран номер аналогового канала");

}  // namespace PumpText

}  // namespace zent
