#pragma once
// Every text of the trend view and the recording in one place: captions, window lengths, messages.
#include <QString>
#include <QStringList>

namespace zent {

namespace TrendTexts {

inline const QString Trendy = QStringLiteral("Тренды");
inline const QString Okno = QStringLiteral("Окно:");
inline const QString Pauza = QStringLiteral("Пауза");
inline const QString Zapis = QStringLiteral("Запись");
inline const QString StopZapisi = QStringLiteral("Стоп записи");
// The size written so far, and the file it goes to.
inline const QString Zapisano = QStringLiteral("Записано %1: %2");
inline const QString Bait = QStringLiteral("%1 Б");
inline const QString KBait = QStringLiteral("%1 КБ");
inline const QString MBait = QStringLiteral("%1 МБ");
// The cursor's read-out when no answer is under it.
inline const QString NetDannyh = QStringLiteral("нет данных");
// The read-out of a channel the answer did not carry.
inline const QString Net = QStringLiteral("—");

// The column of the receive time in the CSV file.
inline const QString Vremia = QStringLiteral("Время");

// A recording that cannot go on (error sound and message box).
inline const QString NeOtkryt = QStringLiteral("Не удалось открыть файл для записи: %1\n%2");
inline const QString NeZapisan = QStringLiteral("Запись остановлена: не удалось записать в файл %1\n%2");

// The lengths of time the chart can show, and their captions.
inline const QStringList OknaTexts{
    QStringLiteral("1 мин"), QStringLiteral("5 мин"), QStringLiteral("10 мин"), QStringLiteral("30 мин"),
    QStringLiteral("1 ч"),   QStringLiteral("2 ч"),   QStringLiteral("4 ч"),    QStringLiteral("8 ч")};
inline const QList<int> OknaMinutes{1, 5, 10, 30, 60, 120, 240, 480};
constexpr int DefaultOkno = 2;  // 10 minutes

}  // namespace TrendTexts

}  // namespace zent
