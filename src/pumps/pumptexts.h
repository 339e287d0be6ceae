#pragma once
// The message texts of the tabs "КОРАЛ-К" and "КОРАЛ-ПЧ".
#include <QString>

namespace zent {

namespace PumpText {

// A level longer than its four characters.
inline const QString LevelTooLong = QStringLiteral("Ошибка! Проверте уровни!");
// A block whose channel position holds no digit.
inline const QString ReadError = QStringLiteral("Ошибка чтения уставок");
// A write whose channel list has no item chosen: the block would carry channel "0".
inline const QString NoChannelSelected = QStringLiteral("Не выбран номер аналогового канала");

}  // namespace PumpText

}  // namespace zent
