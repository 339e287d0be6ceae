#pragma once
// Keeps the window's log on disk: every line the log shows is appended to the daily log file; a
// file that cannot be written gives one red line in the log and never stops the window.
#include "log/dailylog.h"

#include <QObject>

class LogView;

class LogFileKeeper : public QObject {
    Q_OBJECT
public:
    // Removes the files older than the days kept, then follows the log.
    LogFileKeeper(LogView &log, const QString &folder, QObject *parent = nullptr);

    QString folder() const { return m_file.folder(); }

private:
    void write(const QString &text);

    LogView &m_log;
    zent::DailyLog m_file;
    bool m_failed = false;
};
