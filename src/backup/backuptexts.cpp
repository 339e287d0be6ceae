#include "backup/backuptexts.h"

#include <array>

namespace {

const std::array<BulkRowInfo, BulkRowCount> rows{{
    {QStringLiteral("Юстировка"), QStringLiteral("CheckBox23"), QStringLiteral("Edit69"),
     QStringLiteral("Нет данных \"Юстировка\"")},
    {QStringLiteral("ВИЛКОР Канал №1"), QStringLiteral("CheckBox24"), QStringLiteral("Edit70"),
     QStringLiteral("Нет данных \"Канал 1\"")},
    {QStringLiteral("ВИЛКОР Канал №2"), QStringLiteral("CheckBox25"), QStringLiteral("Edit71"),
     QStringLiteral("Нет данных \"Канал 2\"")},
    {QStringLiteral("ВИЛКОР Канал №3"), QStringLiteral("CheckBox26"), QStringLiteral("Edit72"),
     QStringLiteral("Нет данных \"Канал 3\"")},
    {QStringLiteral("ВИЛКОР Канал №4"), QStringLiteral("CheckBox27"), QStringLiteral("Edit73"),
     QStringLiteral("Нет данных \"Канал 4\"")},
    {QStringLiteral("ВИЛКОР Канал №5"), QStringLiteral("CheckBox28"), QStringLiteral("Edit74"),
     QStringLiteral("Нет данных \"Канал 5\"")},
    {QStringLiteral("ВИЛКОР Канал №6"), QStringLiteral("CheckBox29"), QStringLiteral("Edit75"),
     QStringLiteral("Нет данных \"Канал 6\"")},
    {QStringLiteral("ВИЛКОР Канал №7"), QStringLiteral("CheckBox30"), QStringLiteral("Edit76"),
     QStringLiteral("Нет данных \"Канал 7\"")},
    {QStringLiteral("ВИЛКОР Канал №8"), QStringLiteral("CheckBox31"), QStringLiteral("Edit77"),
     QStringLiteral("Нет данных \"Канал 8\"")},
    {QStringLiteral("ВИЛКОР Дискретные №000"), QStringLiteral("CheckBox32"), QStringLiteral("Edit78"),
     QStringLiteral("Нет данных \"Дискретные Каналы\" №000")},
    {QStringLiteral("ВИЛКОР Дискретные №999"), QStringLiteral("CheckBox33"), QStringLiteral("Edit79"),
     QStringLiteral("Нет данных \"Дискретные Каналы\" №999")},
    {QStringLiteral("Период опроса"), QStringLiteral("CheckBox20"), QStringLiteral("Edit66"),
     QStringLiteral("Период опроса")},
    // The one row whose message had no fixed wording: it follows the pattern of the others.
    {QStringLiteral("Таймаут передачи по уровням"), QStringLiteral("CheckBox48"), QStringLiteral("Edit85"),
     QStringLiteral("Нет данных \"Таймаут передачи по уровням\"")},
    {QStringLiteral("Конфигурация"), QStringLiteral("CheckBox19"), QStringLiteral("Edit65"),
     QStringLiteral("Нет данных \"Конфигурация\"")},
    {QStringLiteral("FTP"), QStringLiteral("CheckBox21"), QStringLiteral("Edit67"),
     QStringLiteral("Нет данных \"FTP\"")},
    {QStringLiteral("Телефоны"), QStringLiteral("CheckBox17"), QStringLiteral("Edit63"),
     QStringLiteral("Нет данных \"Телефоны\"")},
    {QStringLiteral("Разрешения"), QStringLiteral("CheckBox18"), QStringLiteral("Edit64"),
     QStringLiteral("Нет данных \"Разрешения\"")},
    {QStringLiteral("КОРАЛ-К"), QStringLiteral("CheckBox22"), QStringLiteral("Edit68"),
     QStringLiteral("Нет данных \"КОРАЛ-К\"")},
    {QStringLiteral("Параметры для синхронизации времени "), QStringLiteral("CheckBox50"),
     QStringLiteral("Edit94"), QStringLiteral("Нет данных \"синхронизации времени\"")},
    {QStringLiteral("КОРАЛ-ПЧ"), QStringLiteral("CheckBox52"), QStringLiteral("Edit96"),
     QStringLiteral("Нет данных \"КОРАЛ-ПЧ\"")},
    {QStringLiteral("Управление насосами"), QStringLiteral("CheckBox51"), QStringLiteral("Edit95"),
     QStringLiteral("Нет данных \"Управление насосами\"")},
}};

}  // namespace

const BulkRowInfo &bulkRowInfo(int entry)
{
    return rows.at(std::size_t(entry - 1));
}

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
