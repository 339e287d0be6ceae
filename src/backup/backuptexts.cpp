#include "backup/backuptexts.h"

namespace zent {

namespace BackupTexts {
const QString SelectAll = QStringLiteral("Выбрать все");
const QString SelectNone = QStringLiteral("Снять выбор");
const QString Read = QStringLiteral("Прочитать");
const QString Write = QStringLiteral("Записать");
const QString Compare = QStringLiteral("Сравнить");
const QString SaveHint = QStringLiteral("Сохранить");
const QString OpenHint = QStringLiteral("Открыть");

const QString CalibrationSet = QStringLiteral("Юстировка установлена");
const QString ChannelSet = QStringLiteral("ВИЛКОР №000 Канал №%1 - установлен");
const QString Discrete000Set = QStringLiteral("ВИЛКОР №000 Дискретные - установлены");
const QString Discrete999Set = QStringLiteral("ВИЛКОР №999 Дискретные - установлены");
const QString TimeoutSet = QStringLiteral("Таймаут передачи по уровням установлен");
const QString ConfigurationSet = QStringLiteral("Конфигурация установлена");
const QString TimeSet = QStringLiteral("Время установлено");
const QString PeriodSet = QStringLiteral("Период опроса установлен");
const QString FtpSet = QStringLiteral("Уставки ФТП сервера установленны");
const QString NtpSet = QStringLiteral("Параметры для синхронизации времени с NTP сервером  установленны");
const QString ResetCommand = QStringLiteral("Команда сброс");
const QString KoralKSet = QStringLiteral("Настройки КОРАЛ-К установлены");
const QString KoralPcSet = QStringLiteral("Настройки КОРАЛ - ПЧ установлены");
const QString ModesChanged = QStringLiteral("Изменён режим работы ЗЕНТ");
const QString PumpControlSet = QStringLiteral("Настройки \"Управление насосами\" установлены");

const QString SaveFailed = QStringLiteral("Не удалось сохранить файл %1: %2");
const QString OpenFailed = QStringLiteral("Не удалось открыть файл %1: %2");
const QString FileMissing = QStringLiteral("файл не найден");
const QString FileTooLarge = QStringLiteral("файл больше %1 байт, для файла настроек он слишком велик");
const QString NotASettingsFile = QStringLiteral("в файле нет ни одного ключа настроек, это не файл настроек");

const QString RowLength = QStringLiteral("%1: %2, нужно %3");
const QString RowStart = QStringLiteral("%1: текст должен начинаться с %2");
const QString RowDigit = QStringLiteral("%1: на месте %2 должна быть цифра");
const QString RowLetterV = QStringLiteral("%1: на месте %2 должна быть буква V");
const QString RowPhoneCount = QStringLiteral("%1: записей %2, нужно 5 записей по 13 символов");
const QString RowPhoneRecord = QStringLiteral("%1: запись %2 — %3, нужно 13");
const QString Or = QStringLiteral(" или ");
const QString BlocksDiffer = QStringLiteral("Сравнение: различаются блоков: %1");
}  // namespace BackupTexts

const QString BackupTexts::ProgressFormat = QStringLiteral("%v из %m");
const QString BackupTexts::Stop = QStringLiteral("Стоп");
const QString BackupTexts::NotRead = QStringLiteral("Не прочитан в последнем чтении");
const QString BackupTexts::NotWritten = QStringLiteral("Не записан: запись прервана раньше");
const QString BackupTexts::NotGiven = QStringLiteral("Контроллер не выдал этот блок");
const QString BackupTexts::Refused = QStringLiteral("Контроллер не принял этот блок");
const QString BackupTexts::BlockNotGiven = QStringLiteral("Блок %1 не получен");
const QString BackupTexts::BlockRefused = QStringLiteral("Блок %1 не принят контроллером");
const QString BackupTexts::ConfirmWrite = QStringLiteral("Записать %1 блоков в контроллер?");
const QString BackupTexts::ControllerVersion = QStringLiteral("Контроллер: %1");
const QString BackupTexts::SaveUnread = QStringLiteral("Последнее чтение не заполнило: %1.");
const QString BackupTexts::SaveEmpty = QStringLiteral("Отмеченные строки пусты: %1.");
const QString BackupTexts::SaveAnyway = QStringLiteral("Сохранить файл всё равно?");

}  // namespace zent
