#include "log/logfilekeeper.h"

#include "widgets/logview.h"

#include <QDir>

namespace Colors = zent::Colors;

namespace {

// %1: the folder of the log files.
const QString CannotWrite = QStringLiteral("Журнал не записывается на диск: нет доступа к папке %1");

}  // namespace

LogFileKeeper::LogFileKeeper(LogView &log, const QString &folder, QObject *parent)
    : QObject(parent), m_log(log), m_file(folder)
{
    m_file.removeOld();
    connect(&m_log, &LogView::lineAdded, this, &LogFileKeeper::write);
}

void LogFileKeeper::write(const QString &text)
{
    if (m_file.append(text) || m_failed)
        return;
    // Said once; the window's log goes on as before.
    m_failed = true;
    m_log.appendLog(CannotWrite.arg(QDir::toNativeSeparators(m_file.folder())), Colors::Red);
}
