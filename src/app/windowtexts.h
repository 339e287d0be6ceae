#pragma once
// The texts of the window's own help, menu and questions, kept in one place.
#include <QString>

namespace WindowTexts {
inline const QString MenuButton = QStringLiteral("?");
inline const QString MenuButtonTip = QStringLiteral("Справка, сведения о программе и чтение при пуске");
inline const QString Help = QStringLiteral("Справка");
inline const QString About = QStringLiteral("О программе");
inline const QString ReadOnStart = QStringLiteral("Читать вкладку при пуске");
inline const QString HelpTitle = QStringLiteral("Справка — %1");
inline const QString AboutTitle = QStringLiteral("О программе — %1");
// The about box: the version, the Qt it runs on and where it keeps its files.
inline const QString AboutText =
    QStringLiteral("%1\n"
                   "Настройка и проверка контроллера ЗЕНТ через последовательный порт.\n\n"
                   "Версия: %2\n"
                   "Qt: %3 (собрана с Qt %4)\n\n"
                   "Журнал: %5\n"
                   "Настройки программы: %6");
inline const QString PreferencesNotKept = QStringLiteral("не сохраняются");
inline const QString ResetQuestion =
    QStringLiteral("Сбросить GSM-терминал контроллера? Пока терминал перезапускается, контроллер не передаёт "
                   "SMS и данные.");
// The name a file dialog suggests when the station's name is not known.
inline const QString StationPlaceholder = QStringLiteral("Станция");
}  // namespace WindowTexts
