#pragma once
// The message texts of the tab "Обновление".
#include <QString>

namespace zent {

namespace UpdateText {

// The labels of the loader's texts and of the EEPROM switch.
inline const QString ServerLabel = QStringLiteral("Адрес http сервера");
inline const QString FirmwarePathLabel = QStringLiteral("http ресурс (URI), путь к файлу с прошивкой");
inline const QString EepromPathLabel = QStringLiteral("http ресурс (URI), путь к файлу с eeprom");
inline const QString UpdateEepromLabel = QStringLiteral("Обновить eeprom");

inline const QString NoServer = QStringLiteral("Не указан Адрес http сервера");
inline const QString NoFirmwarePath = QStringLiteral("Не указан  путь к файлу с прошивкой");
inline const QString NoEepromPath = QStringLiteral("Не указан  путь к файлу с eeprom");

// The examples shown in the labels.
inline const QString ExampleServer = QStringLiteral("update.example.org");
inline const QString ExampleFirmware = QStringLiteral("~user/firmware.hex");
inline const QString ExampleEeprom = QStringLiteral("~user/firmware.eep");

}  // namespace UpdateText

}  // namespace zent
