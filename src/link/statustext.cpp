/*
 * Supplies the wording behind statusText, one string for each StatusId, found by the id's numeric
 * value.
 */
#include "link/statustext.h"

namespace zent {

// Position alone ties a text to its id: Connected is 3, so its text stands fourth. Swapped entries
// still compile, and a missing one leaves the last text empty. StatusCount is computed from
// PhonesReadError, so an id added after it would not be counted.
const QString detail::StatusTexts[StatusCount] = {
    QStringLiteral("Порт закрыт"),  // PortClosed
    QStringLiteral("Порт открыт"),  // PortOpened
    QStringLiteral("Не выбран порт"),  // NoPortSelected
    QStringLiteral("Установлено соединение с ЗЕНТ"),  // Connected
    QStringLiteral("Версия"),  // Version
    QStringLiteral("Номера телефонов установлены"),  // PhonesSet
    QStringLiteral("Нет данных для передачи"),  // NoDataToSend
    QStringLiteral("Не выбрана строка для удаления"),  // NoRowToDelete
    QStringLiteral("Вы не ввели тип прибора"),  // NoDeviceType
    QStringLiteral("Вы не ввели скорость прибора"),  // NoDeviceSpeed
    QStringLiteral("В номере должно быть три цифры"),  // NumberNeedsThreeDigits
    QStringLiteral("Ошибка записи"),  // WriteError
    QStringLiteral("Нет ответа от ЗЕНТ"),  // NoAnswer
    QStringLiteral("Ошибка чтения уставок"),  // ReadError
    QStringLiteral("Записаны значения юстировки"),  // CalibrationWritten
    QStringLiteral("Команда выполнена"),  // CommandDone
    QStringLiteral("Ошибка получения номеров телефонов"),  // PhonesReadError
};

}  // namespace zent
