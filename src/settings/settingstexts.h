#pragma once
// The texts of the tab "Настройка": message boxes, log lines and the operator presets, kept in one
// place so that a typo cannot hide in a handler. Texts the window's status table already holds are
// taken from it.
#include "fields/fieldtexts.h"
#include "link/statustext.h"

#include <QString>

namespace zent {

namespace SettingsText {

// Device table
inline const QString &NoDataToSend = statusText[StatusId::NoDataToSend];
inline const QString &NoRowSelected = statusText[StatusId::NoRowToDelete];
inline const QString &NoDeviceType = statusText[StatusId::NoDeviceType];
inline const QString &NoDeviceSpeed = statusText[StatusId::NoDeviceSpeed];
inline const QString &NumberNeedsThreeDigits = statusText[StatusId::NumberNeedsThreeDigits];
inline const QString TableFull = QStringLiteral("В таблице уже 12 приборов, добавить ещё нельзя");
// The add/change panel's title while it adds a row and while it changes one.
inline const QString AddingTitle = QStringLiteral("Добавить");
inline const QString ChangingTitle = QStringLiteral("Изменить");

// Phones
inline const QString &PhonesStored = statusText[StatusId::PhonesSet];
inline const QString &PhonesReadError = statusText[StatusId::PhonesReadError];
// %1: the row number 1..5.
inline const QString PhoneIncomplete =
    QStringLiteral("Номер телефона %1 введён не полностью: нужно десять цифр");
// %1: the slot the controller refused.
inline const QString PhoneChainRefused =
    QStringLiteral("Запись номеров телефонов остановлена: контроллер не принял номер %1");

// FTP, NTP, TCP: the labels of the panels' fields, which messages name them by.
inline const QString FtpEnableLabel = QStringLiteral("Передача состояния на FTP");
inline const QString FtpPeriodLabel = QStringLiteral("Интервал передачи в минутах");
inline const QString DeviceNameLabel = QStringLiteral("Название устройства (макс. 10 символов)");
inline const QString FtpHostLabel = QStringLiteral("Адрес FTP - сервера");
inline const QString FtpPortLabel = QStringLiteral("Порт");
inline const QString FtpUserLabel = QStringLiteral("Логин");
inline const QString FtpPasswordLabel = QStringLiteral("Пароль");
inline const QString FtpFolderLabel = QStringLiteral("Папка (можно не указывать)");
inline const QString FtpProfileLabel = QStringLiteral("Настройки GPRS ОПСОС");
inline const QString FtpCommandPeriodLabel = QStringLiteral("Период проверки файла с командами в сек.");
inline const QString NtpServerLabel = QStringLiteral("Адрес NTP сервера");
inline const QString NtpZoneLabel = QStringLiteral("Часовая зона, значение от -47 до 48");
inline const QString NtpEnableLabel = QStringLiteral("включить синхронизацию времени");
inline const QString TcpEnableLabel = QStringLiteral("Разрешить периодическую передачу состояния");
inline const QString TcpPeriodLabel = QStringLiteral("Период  передачи в минутах");
inline const QString TcpNameLabel = QStringLiteral("Название устройства \n(макс. 10 символов)");
inline const QString TcpHostLabel = QStringLiteral("Адрес TCP - сервера \n(255.255.255.255)");
inline const QString TcpPortLabel = QStringLiteral("Порт (5000)");
// A value a tagged block cannot carry as it is: %1 the field's label, %2 why.
inline const QString FieldCharacter = QStringLiteral("Поле «%1»: %2");
// %1: the character.
inline const QString &TagCharacter = FieldText::TagCharacter;
inline const QString NoFtpPeriod = QStringLiteral("Не указан интервал передачи");
inline const QString NoDeviceName = QStringLiteral("Не указано название устройства");
inline const QString NoFtpHost = QStringLiteral("Не указан адрес ФТП");
inline const QString NoFtpPort = QStringLiteral("Не указан порт");
inline const QString NoFtpUser = QStringLiteral("Не указан логин пользователя");
inline const QString NoFtpPassword = QStringLiteral("Не указан пароль пользователя");
inline const QString NoFtpProfile = QStringLiteral("Не заданы команды настройки");
inline const QString NoNtpServer = QStringLiteral("Не указан адрес NTP сервера");
inline const QString NoNtpZone = QStringLiteral("Не указана часовая зона");
inline const QString NoTcpHost = QStringLiteral("Не указан адрес TCP");
inline const QString NoTcpPort = QStringLiteral("Не указан логин порт");
inline const QString TcpWritten = QStringLiteral("Записать пораметры TCP");

// Single values
inline const QString BadPeriod = QStringLiteral("Неправильно введён период опроса");
inline const QString BadWait = QStringLiteral("Неправильно введён таймаут ожидания ответа от устройства ");
inline const QString BadTimeout = QStringLiteral("Неправильно таймаут");
inline const QString NoPumpControl = QStringLiteral("Не выбран режим управления насосами");
inline const QString LimitedModeChannelLabel = QStringLiteral("Канал");
inline const QString LimitedModeWritten = QStringLiteral("Записать режим ограниченной передачи аварий.");
inline const QString ParameterWritten = QStringLiteral("Записать уставку по коду.");

inline const QString &ReadError = statusText[StatusId::ReadError];
inline const QString &WriteError = statusText[StatusId::WriteError];

}  // namespace SettingsText

// A GPRS access preset of a mobile operator for the FTP panel's "Настройки GPRS ОПСОС" field.
struct OperatorPreset {
    const char *caption;  // the preset button's caption
    const char *profile;  // the configuration text put into the field
};

// The public access settings of the two operators, in button order.
inline constexpr OperatorPreset OperatorPresets[] = {
    {"МТС", "bearer_type=gprs; access_point=internet.mts.ru; username=mts; password=mts"},
    {"Мег", "access_point=internet;username=gdata;password=gdata"},
};

}  // namespace zent
