#pragma once
// The texts of the live state answer: a module piece's error status, logged red after the module's
// number.
#include <QString>

namespace zent {

namespace StateText {
inline const QString PieceLinkError = QStringLiteral("Ошибка связи");
inline const QString PieceBlocked = QStringLiteral("Заблокирован");
inline const QString PieceBadCommand = QStringLiteral("Неверный код команды");
inline const QString PieceBadChannel = QStringLiteral("Неверный код канала");
}  // namespace StateText

}  // namespace zent
