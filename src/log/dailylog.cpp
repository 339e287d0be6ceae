#include "log/dailylog.h"

#include "files/filetarget.h"
#include "files/ownerfile.h"

#include <QDir>
#include <QStandardPaths>

namespace zent {

namespace {

const QString Prefix = QStringLiteral("progzent-");
const QString Suffix = QStringLiteral(".log");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

// The day in a daily file's name ("progzent-2026-12-15.log"); an invalid date for any other name.
// Read by hand: a regular expression here would load and compile PCRE at every start-up.
QDate dayOfName(const QString &name)
{
    if (!name.startsWith(Prefix) || !name.endsWith(Suffix))
        return {};
    const QString day = name.mid(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    if (day.size() != DayFormat.size())
        return {};
    for (qsizetype i = 0; i < day.size(); ++i) {
        const bool digit = day.at(i) >= QLatin1Char('0') && day.at(i) <= QLatin1Char('9');
        if (DayFormat.at(i) == QLatin1Char('-') ? day.at(i) != QLatin1Char('-') : !digit)
            return {};
    }
    return QDate::fromString(day, DayFormat);
}

}  // namespace

DailyLog::DailyLog(QString folder) : m_folder(std::move(folder)) {}

QString DailyLog::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
}

QString DailyLog::fileFor(const QDate &day) const
{
    return m_folder + QLatin1Char('/') + Prefix + day.toString(DayFormat) + Suffix;
}

bool DailyLog::openFor(const QDate &day)
{
    if (m_file.isOpen() && m_day == day)
        return true;
    m_file.close();
    // The log holds whole answers, phone numbers and all: its folder and files are the user's only,
    // also those an older version made readable by everyone.
    if (!makeOwnFolder(m_folder))
        return false;
    m_day = day;
    return openRegularFile(m_file, fileFor(day), QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                           nullptr)
        && makeOwnerOnly(m_file);
}

bool DailyLog::append(const QString &text, const QDateTime &when)
{
    if (!openFor(when.date()))
        return false;
    QString entry = text;
    entry.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    entry.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    entry.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    entry.replace(QLatin1Char('\n'), QLatin1String("\n    "));
    const QByteArray line =
        (when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + entry + QLatin1Char('\n')).toUtf8();
    // Flushed at once: a line the window showed is on disk even if the tool is killed next.
    const bool written = m_file.write(line) == line.size() && m_file.flush();
    if (!written)
        m_file.close();
    return written;
}

int DailyLog::removeOld(const QDate &today)
{
    const QDate oldestKept = today.addDays(-KeepDays);
    int removed = 0;
    QDir dir(m_folder);
    // No name filter: QDir matches one with a regular expression.
    for (const QString &file : dir.entryList(QDir::Files, QDir::Unsorted)) {
        const QDate day = dayOfName(file);
        if (day.isValid() && day < oldestKept && dir.remove(file))
            ++removed;
    }
    return removed;
}

}  // namespace zent
