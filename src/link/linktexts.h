#pragma once
// The link's own log lines about the port: a command refused while closed, a lost device and the
// retrying that follows; and why a text cannot go on the line.
#include <QString>

namespace zent {

namespace LinkText {
// A command given while the port is closed.
inline const QString PortNotOpen = QStringLiteral("Порт не открыт: нажмите «Пуск»");
// The same while a lost port is being retried: «Пуск» is not what the engineer needs to press.
inline const QString PortNotOpenRetrying = QStringLiteral("Порт не открыт: идёт повторное подключение");
// The device vanished (%1: the port, %2: the system's error text).
inline const QString PortLost = QStringLiteral("Связь с портом %1 потеряна: %2");
// Said once when the retrying begins (%1: the port).
inline const QString Retrying =
    QStringLiteral("Повторное подключение к порту %1 каждые 2 с; «Стоп» прекращает попытки");
// A character code page 1251 has no byte for (%1: the character, %2: its code point in hex).
inline const QString NotInCodePage =
    QStringLiteral("символ «%1» (U+%2) не передаётся: его нет в кодировке контроллера (CP1251)");
}  // namespace LinkText

}  // namespace zent
