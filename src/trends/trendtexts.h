#pragma once
// Every text of the trend view and the recording in one place: captions, window lengths, messages.
#include <QString>
#include <QStringList>

namespace zent {

namespace TrendTexts {

inline const QString Trends = QStringLiteral("Тренды");
inline const QString SpanCaption = QStringLiteral("Окно:");
inline const QString Pause = QStringLiteral("Пауза");
inline const QString Record = QStringLiteral("Запись");
inline const QString StopRecording = QStringLiteral("Стоп записи");
// The size written so far, and the file it goes to.
inline const QString Recorded = QStringLiteral("Записано %1: %2");
// The chart as a picture: the button, the chart's context menu, the log line (%1 the file's name)
// and the refusal (%1 the file, %2 why).
inline const QString SavePicture = QStringLiteral("Картинка…");
inline const QString SavePictureAction = QStringLiteral("Сохранить картинку…");
inline const QString PictureSaved = QStringLiteral("Картинка трендов сохранена в файл %1");
inline const QString PictureNotSaved = QStringLiteral("Не удалось сохранить картинку %1: %2");
// The log: a recording started and stopped, %1 the file's name (%2 what it holds).
inline const QString RecordingStarted = QStringLiteral("Запись трендов в файл %1 начата");
inline const QString RecordingStopped = QStringLiteral("Запись трендов в файл %1 остановлена: %2");
inline const QString Bytes = QStringLiteral("%1 Б");
inline const QString Kilobytes = QStringLiteral("%1 КБ");
inline const QString Megabytes = QStringLiteral("%1 МБ");
// The cursor's read-out when no answer is under it.
inline const QString NoData = QStringLiteral("нет данных");
// The read-out of a channel the answer did not carry.
inline const QString NotCarried = QStringLiteral("—");

// The column of the receive time in the CSV file.
inline const QString TimeColumn = QStringLiteral("Время");

// A recording that cannot go on (error sound and message box).
inline const QString CannotOpen = QStringLiteral("Не удалось открыть файл для записи: %1\n%2");
inline const QString CannotWrite = QStringLiteral("Запись остановлена: не удалось записать в файл %1\n%2");

// The lengths of time the chart can show, and their captions.
inline const QStringList SpanTexts{
    QStringLiteral("1 мин"), QStringLiteral("5 мин"), QStringLiteral("10 мин"), QStringLiteral("30 мин"),
    QStringLiteral("1 ч"),   QStringLiteral("2 ч"),   QStringLiteral("4 ч"),    QStringLiteral("8 ч")};
inline const QList<int> SpanMinutes{1, 5, 10, 30, 60, 120, 240, 480};
constexpr int DefaultSpan = 2;  // 10 minutes

}  // namespace TrendTexts

}  // namespace zent
