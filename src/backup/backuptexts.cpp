/*
 * Holds the Russian wording of the data tab as constants that other code fills in and shows. The
 * header has to come first: a const at namespace scope is local to its file unless an extern
 * declaration precedes it, and without one the other files would not link. The numbered places
 * follow QString::arg, so rewording may move them within a text but must keep each number with its
 * meaning.
 */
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

// The order of the forms matters: 21 takes the first, 22 the second, 11 and 25 the third.
const NounForms Blocks{QStringLiteral("блок"), QStringLiteral("блока"), QStringLiteral("блоков")};
// "Больше" calls for the genitive, so the second and third forms coincide: 21 байта, but 22 байт
// and 1048576 байт.
const NounForms BytesAfterMore{QStringLiteral("байта"), QStringLiteral("байт"), QStringLiteral("байт")};

// Both places are best filled by one arg(file, reason) call. With chained calls a file named
// "a%2.txt" would bring in a second %2, and the reason would land inside the name too.
const QString SaveFailed = QStringLiteral("Не удалось сохранить файл %1: %2");
// A reason starts in lower case and has no full stop because it follows the colon of the message
// around it.
const QString FileNotRead = QStringLiteral("файл не прочитан");
const QString RowsNotKept =
    QStringLiteral("в тексте %1 символ ESC стоит так, что файл вернул бы этот текст изменённым");
const QString OpenFailed = QStringLiteral("Не удалось открыть файл %1: %2");
const QString FileMissing = QStringLiteral("файл не найден");
// A reason with a place of its own, to be filled before it goes into OpenFailed as %2.
const QString FileTooLarge = QStringLiteral("файл больше %1, для файла настроек он слишком велик");
const QString NotASettingsFile = QStringLiteral("в файле нет ни одного ключа настроек, это не файл настроек");

// The template has no noun, so the lengths put into it must bring their own wording.
const QString RowLength = QStringLiteral("%1: %2, нужно %3");
const QString RowStart = QStringLiteral("%1: текст должен начинаться с %2");
const QString RowDigit = QStringLiteral("%1: на месте %2 должна быть цифра");
const QString RowLetterV = QStringLiteral("%1: на месте %2 должна быть буква V");
// The 5 records and 13 characters are part of the wording here and in RowPhoneRecord, so a change
// of the phone block's layout must change both texts.
const QString RowPhoneCount = QStringLiteral("%1: записей %2, нужно 5 записей по 13 символов");
const QString RowPhoneRecord = QStringLiteral("%1: запись %2 — %3, нужно 13");
// The spaces are part of the text: joining 12 and 13 gives "12 или 13".
const QString Or = QStringLiteral(" или ");
const QString RowTagMissing = QStringLiteral("%1: нет поля %2");
const QString RowTagTwice = QStringLiteral("%1: поле %2 встречается дважды");
const QString RowNoTag = QStringLiteral("%1: на месте %2 должен быть тег поля");
const QString RowAfterEnd = QStringLiteral("%1: после %2 не должно быть текста");
const QString RowCharacter = QStringLiteral("%1: %2");
const QString ExtraNotRead = QStringLiteral("%1: поля блока не разбираются");
const QString ExtraNotWhole = QStringLiteral("%1: в тексте есть что-то кроме полей блока");
const QString BlocksDiffer = QStringLiteral("Сравнение: различаются блоков: %1");

// QProgressBar itself replaces %v with its value and %m with its maximum, as in "3 из 21"; these
// are not places for arg().
const QString ProgressFormat = QStringLiteral("%v из %m");
const QString Stop = QStringLiteral("Стоп");
const QString NotRead = QStringLiteral("Не прочитан в последнем чтении");
const QString NotWritten = QStringLiteral("Не записан: запись прервана раньше");
const QString NotGiven = QStringLiteral("Контроллер не выдал этот блок");
const QString Refused = QStringLiteral("Контроллер не принял этот блок");
const QString BlockNotGiven = QStringLiteral("Блок %1 не получен");
const QString BlockRefused = QStringLiteral("Блок %1 не принят контроллером");
const QString ConfirmWrite = QStringLiteral("Записать %1 в контроллер?");
const QString ControllerVersion = QStringLiteral("Контроллер: %1");
const QString SaveUnread = QStringLiteral("Последнее чтение не заполнило: %1.");
const QString SaveEmpty = QStringLiteral("Отмеченные строки пусты: %1.");
const QString SaveAnyway = QStringLiteral("Сохранить файл всё равно?");

// The full stop belongs to this sentence, so the Stop reasons below carry none: "Чтение прервано:
// порт закрыт."
const QString ReadStopped = QStringLiteral("Чтение прервано: %1.");
const QString WriteStopped = QStringLiteral("Запись прервана: %1.");
// The numbers stand after a colon, so the noun keeps one form whatever the count, and no NounForms
// are needed.
const QString ReadCount = QStringLiteral("Прочитано блоков: %1 из %2.");
const QString WrittenCount = QStringLiteral("Записано блоков: %1 из %2.");
const QString NotGivenList = QStringLiteral("Контроллер не выдал: %1.");
const QString RefusedList = QStringLiteral("Контроллер не принял: %1.");
const QString NotReadList = QStringLiteral("Не прочитаны: %1.");
const QString NotWrittenList = QStringLiteral("Не записаны: %1.");
const QString StopNoAnswer = QStringLiteral("нет ответа от ЗЕНТ");
const QString StopChecksum = QStringLiteral("несовпадение контрольной суммы");
const QString StopModuleAbsent = QStringLiteral("модуль ввода отсутствует");
const QString StopTimeSet = QStringLiteral("пришло подтверждение установки времени");
const QString StopPortClosed = QStringLiteral("порт закрыт");
const QString StopByUser = QStringLiteral("остановлено");

const QString CompareTitle = QStringLiteral("Различия с контроллером");
const QString Report = QStringLiteral("Отчёт…");
const QString SaveReport = QStringLiteral("Сохранить…");
const QString ReportSaved = QStringLiteral("Отчёт сохранён в файл %1");
const QString FileSaved = QStringLiteral("Настройки сохранены в файл %1");
const QString FileOpened = QStringLiteral("Настройки загружены из файла %1");
const QString CompareBlockColumn = QStringLiteral("Блок / поле");
const QString CompareRowColumn = QStringLiteral("В строке");
const QString CompareControllerColumn = QStringLiteral("В контроллере");
}  // namespace BackupTexts

}  // namespace zent
