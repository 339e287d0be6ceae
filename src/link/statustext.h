#pragma once
// The fixed status texts of the log and the message boxes. Each text keeps the number the tool has
// always given it; the table is indexed by name only, so a bare number does not compile.
#include "link/enumtable.h"

#include <QString>

namespace zent {

enum class StatusId : int {
    PortClosed = 0,  // "Порт закрыт"
    PortOpened = 1,  // "Порт открыт"
    NoPortSelected = 2,  // "Не выбран порт"
    Connected = 3,  // "Установлено соединение с ЗЕНТ"
    ChecksumMismatch = 4,  // "Несовпадение контрольной суммы"
    Version = 5,  // "Версия"
    CommandRefused = 6,  // "Несуществующая или запрещённая команда"
    BadAutoCallTime = 7,  // "Неправильно введено время автовызова"
    AutoCallTimeSet = 8,  // "Время автовызова установлено"
    BadTime = 9,  // "Неправильно введено время"
    RecallTimeSet = 10,  // "Время повторнго вызова установлено"
    NoModeSelected = 11,  // "Не выбран режим"
    ModeSet = 12,  // "Режим работы установлен"
    PhonesSet = 13,  // "Номера телефонов установлены"
    NoDataToSend = 14,  // "Нет данных для передачи"
    ConfigurationSet = 15,  // "Конфигурация установлена"
    NoRowToEdit = 16,  // "Не выбрана строка для редактирования"
    NoRowToDelete = 17,  // "Не выбрана строка для удаления"
    NoDeviceType = 18,  // "Вы не ввели тип прибора"
    NoDeviceSpeed = 19,  // "Вы не ввели скорость прибора"
    NumberNeedsThreeDigits = 20,  // "В номере должно быть три цифры"
    AlarmModesSet = 21,  // "Режимы передачи изменений установлены"
    FtpSet = 22,  // "Параметры ФТП сервера установлены"
    WellControlSet = 23,  // "Уставки для системы управления скважинами установлены"
    WriteError = 24,  // "Ошибка записи"
    DateTimeSet = 25,  // "Дата и время установлены"
    DrainPumpsSet = 26,  // "Уставки для системы управления дренажными насосами установлены"
    PhonePermissionsSet = 27,  // "Список разрешённых команд для номеров учтановлен"
    NoAnswer = 28,  // "Нет ответа от ЗЕНТ"
    ReadError = 29,  // "Ошибка чтения уставок"
    PeriodChanged = 30,  // "Изменён период опроса"
    UpdateServerSet = 31,  // "Установлены настройки http сервера для загрузчика"
    FirmwareUpdate = 32,  // "Обновить прошивку ЗЕНТ"
    ReadCalibration = 33,  // "Прочитать юстировку"
    CalibrationWritten = 34,  // "Записаны значения юстировки"
    CommandDone = 35,  // "Команда выполнена"
    LevelTimeoutChanged = 36,  // "Изменён таймаут передачи уровней"
    UpdateServerChanged = 37,  // "Изменёны настройки http сервера для загрузчика"
    PhonesReadError = 38,  // "Ошибка получения номеров телефонов"
    NtpSet = 39,  // "Параметры для синхронизации времени  установлены"
    KoralPcSet = 40,  // "Уставки КОРАЛ-ПЧ установлены"
    PumpControlSet = 41,  // "Уставки Управление насосами -  установлены"
    TcpSet = 42,  // "Параметры TCP сервера установлены"
};
inline constexpr int StatusCount = static_cast<int>(StatusId::TcpSet) + 1;

namespace detail {
extern const QString StatusTexts[StatusCount];
}

// statusText[StatusId::Connected] and the like.
inline constexpr EnumTable<StatusId, QString, StatusCount, detail::StatusTexts> statusText{};

}  // namespace zent
