#pragma once
// The message texts of the tab "Обновление".
#include <QString>

namespace zent {

namespace UpdateText {

inline const QString NoServer = QStringLiteral("Не указан Адрес http сервера");
inline const QString NoFirmwarePath = QStringLiteral("Не указан  путь к файлу с прошивкой");
inline const QString NoEepromPath = QStringLiteral("Не указан  путь к файлу с eeprom");

// The examples shown in the labels.
inline const QString ExampleServer = QStringLiteral("update.example.org");
inline const QString ExampleFirmware = QStringLiteral("~user/firmware.hex");
inline const QString ExampleEeprom = QStringLiteral("~user/firmware.eep");

}  // namespace UpdateText

}  // namespace zent
