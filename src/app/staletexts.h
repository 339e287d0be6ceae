#pragma once
// The log's lines when a tab whose values may have changed behind it is brought up to date.
#include <QString>

namespace StaleTexts {
// %1: the tab's caption.
inline const QString ReadAgain = QStringLiteral("Вкладка «%1»: значения могли измениться, читается заново");
inline const QString Emptied = QStringLiteral("Вкладка «%1»: значения могли измениться, очищена");
}  // namespace StaleTexts
