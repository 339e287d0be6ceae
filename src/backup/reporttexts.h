#pragma once
// The station report's texts, in the HTML and the PDF alike.
#include <QString>

namespace zent::ReportTexts {
inline const QString Title = QStringLiteral("Отчёт о настройках контроллера ЗЕНТ");
inline const QString Station = QStringLiteral("Станция");
inline const QString Version = QStringLiteral("Версия");
inline const QString Made = QStringLiteral("Дата и время");
inline const QString Port = QStringLiteral("Порт");
inline const QString ComparedWith = QStringLiteral("Сравнение с");
// %1: the blocks that differ, with their noun.
inline const QString DifferingBlocks = QStringLiteral("различаются: %1");
inline const QString NothingDiffers = QStringLiteral("различий нет");
inline const QString DifferencesOnly = QStringLiteral("Только различия");
inline const QString Unknown = QStringLiteral("—");
inline const QString FieldColumn = QStringLiteral("Поле");
inline const QString ValueColumn = QStringLiteral("Значение");
inline const QString KeyColumn = QStringLiteral("Ключ");
inline const QString NotRead = QStringLiteral("Блок пуст или не прочитан");
// A block whose fields are not known on one side: the whole texts differ.
inline const QString TextsDiffer = QStringLiteral("Тексты блока различаются");
inline const QString FlagOn = QStringLiteral("да");
inline const QString FlagOff = QStringLiteral("нет");
inline const QString Differs = QStringLiteral("≠");
// The page footer: %1 the page, %2 the pages.
inline const QString PageNumber = QStringLiteral("Страница %1 из %2");
// The other side of a compare as the column names it.
inline const QString InFile = QStringLiteral("В файле");
inline const QString InController = QStringLiteral("В контроллере");
inline const QString UnknownFormat = QStringLiteral("отчёт сохраняется в файл .pdf или .html");
}  // namespace zent::ReportTexts
