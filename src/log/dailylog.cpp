#include "log/dailylog.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString Prefix = QStringLiteral("progzent-");
const QString Suffix = QStringLiteral(".log");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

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
    if (!QDir().mkpath(m_folder))
        return false;
    m_file.setFileName(fileFor(day));
    m_day = day;
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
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
    static const QRegularExpression name(QStringLiteral("^progzent-(\\d{4}-\\d\\d-\\d\\d)\\.log$"));
    int removed = 0;
    QDir dir(m_folder);
    for (const QString &file : dir.entryList({Prefix + QLatin1Char('*') + Suffix}, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(1), DayFormat);
        if (day.isValid() && day < oldestKept && dir.remove(file))
            ++removed;
    }
    return removed;
}
