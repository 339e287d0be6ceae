#pragma once
// The fixed status texts of the log and the message boxes that are no block's confirmation (those
// are in the block catalogue). The table is indexed by name only, so a bare number does not compile.
#include "link/enumtable.h"

#include <QString>

namespace zent {

enum class StatusId : int {
    PortClosed,  // "Порт закрыт"
    PortOpened,  // "Порт открыт"
    NoPortSelected,  // "Не выбран порт"
    Connected,  // "Установлено соединение с ЗЕНТ"
    Version,  // "Версия"
    PhonesSet,  // "Номера телефонов установлены"
    NoDataToSend,  // "Нет данных для передачи"
    NoRowToDelete,  // "Не выбрана строка для удаления"
    NoDeviceType,  // "Вы не ввели тип прибора"
    NoDeviceSpeed,  // "Вы не ввели скорость прибора"
    NumberNeedsThreeDigits,  // "В номере должно быть три цифры"
    WriteError,  // "Ошибка записи"
    NoAnswer,  // "Нет ответа от ЗЕНТ"
    ReadError,  // "Ошибка чтения уставок"
    CalibrationWritten,  // "Записаны значения юстировки"
    CommandDone,  // "Команда выполнена"
    PhonesReadError,  // "Ошибка получения номеров телефонов"
};
inline constexpr int StatusCount = static_cast<int>(StatusId::PhonesReadError) + 1;

namespace detail {
extern const QString StatusTexts[StatusCount];
}

// statusText[StatusId::Connected] and the like.
inline constexpr EnumTable<StatusId, QString, StatusCount, detail::StatusTexts> statusText{};

}  // namespace zent
