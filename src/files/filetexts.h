#pragma once
// Why a file was not read or written, as the boxes, the log and the command line say it after the
// file's name ("Не удалось сохранить файл %1: %2").
#include <QString>

namespace zent {

namespace FileTexts {
inline const QString NotARegularFile = QStringLiteral("это не обычный файл (папка, устройство или канал)");
inline const QString DanglingLink = QStringLiteral("ссылка ведёт на файл, которого нет");
inline const QString TooManyLinks = QStringLiteral("слишком длинная цепочка ссылок");
inline const QString Cut = QStringLiteral("файл записан не целиком");
// %1: the system's reason.
inline const QString OwnerNotKept = QStringLiteral("не удалось сохранить владельца и группу файла: %1");
// Another program holds the file's lock: %1 its name, %2 its process number, %3 its computer.
inline const QString Locked =
    QStringLiteral("файл изменяет другая программа (%1, процесс %2 на компьютере %3); попробуйте позже");
// %1: the folder.
inline const QString FolderNotMade = QStringLiteral("не удалось создать папку %1");
inline const QString NotAFolder = QStringLiteral("%1 — не папка");
// %1: the lock file.
inline const QString LockNotMade = QStringLiteral("не удалось создать файл блокировки %1");
}  // namespace FileTexts

}  // namespace zent
