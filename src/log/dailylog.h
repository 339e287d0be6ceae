#pragma once
// The log kept on disk: every line of the window's log appended, with its date and time in
// milliseconds, to one file a day (progzent-YYYY-MM-DD.log) in a folder; old files removed. Folder
// and files are readable by their owner only.
#include <QDateTime>
#include <QFile>
#include <QString>

namespace zent {

class DailyLog {
public:
    // Days a log file is kept.
    static constexpr int KeepDays = 30;

    explicit DailyLog(QString folder);

    // The user's log folder: "logs" in the application's data folder.
    static QString defaultFolder();
    QString folder() const { return m_folder; }
    QString fileFor(const QDate &day) const;

    // Appends one entry; a line break inside the text continues on an indented line. False when
    // the file could not be written.
    bool append(const QString &text, const QDateTime &when = QDateTime::currentDateTime());
    // Removes the log files of days more than KeepDays before today; the number removed.
    int removeOld(const QDate &today = QDate::currentDate());

private:
    bool openFor(const QDate &day);

    QString m_folder;
    QFile m_file;
    QDate m_day;
};

}  // namespace zent
