#pragma once
// The texts of the ports that are not serial lines: a settings file played as a controller and the
// demo controller. %1 is the settings file, %2 a block's caption.
#include <QString>

namespace zent {

namespace ControllerTexts {
// A command only a real controller carries out (the live state, the clock, the outputs, the
// version, the restarts, the zero offset, a block a settings file has no key for).
inline const QString OnlyOnController =
    QStringLiteral("Открыт файл настроек %1: команда выполняется только на контроллере");
inline const QString BlockMissing = QStringLiteral("В файле настроек %1 нет блока «%2»");
inline const QString BlockSaved = QStringLiteral("Блок «%2» записан в файл настроек %1");
// %3: why the file could not be written.
inline const QString BlockNotSaved = QStringLiteral("Блок «%2» не записан в файл настроек %1: %3");
// Why the port was lost: the file went away while it was open.
inline const QString FileGone = QStringLiteral("файл настроек удалён или перемещён");
// A file named with "file:" that does not exist yet.
inline const QString CreateFile = QStringLiteral("Файл настроек %1 не найден. Создать новый файл настроек?");
// Beside «Версия» while a settings file is open.
inline const QString FileVersion = QStringLiteral("Файл настроек %1");
// The demo controller's version answer.
inline const QString DemoVersion = QStringLiteral("ZENT-1 v3.07 демо");

// The port box's entries for the demo and for choosing a settings file.
inline const QString DemoItem = QStringLiteral("Демо");
inline const QString FileItem = QStringLiteral("Файл настроек…");
// The lamp's tooltip while the demo or a settings file is open.
inline const QString DemoLampTip = QStringLiteral("Демо: встроенный контроллер, без связи с устройством");
inline const QString FileLampTip = QStringLiteral("Файл настроек %1: чтение и запись идут в файл");
}  // namespace ControllerTexts

}  // namespace zent
