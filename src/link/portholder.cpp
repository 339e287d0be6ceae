#include "link/portholder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zent {

// Only Linux tells who holds a port through lock files and /proc.
#ifdef Q_OS_LINUX
namespace {

// The process's short name (/proc/PID/comm); empty when it is not there.
QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
}

QString described(qint64 pid)
{
    const QString name = processName(pid);
    return name.isEmpty() ? QString() : QStringLiteral("%1, PID %2").arg(name).arg(pid);
}

// The names a lock file of the device at path may have after "LCK..": the device's name under /dev
// ("ttyUSB0", as serial programs name it), or the whole path with '_' for '/' (as Qt names the lock
// of a device elsewhere, "_tmp_zent-sim").
QStringList lockNames(const QString &path)
{
    const QString dev = QStringLiteral("/dev/");
    QString name = path.startsWith(dev) ? path.mid(dev.size()) : path;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return {name, QFileInfo(path).fileName()};
}

// The process a lock file "LCK..NAME" names, in the folders serial programs keep them in.
qint64 lockingProcess(const QString &deviceName)
{
    for (const char *folder : {"/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/tmp"}) {
        QFile lock(QLatin1String(folder) + QStringLiteral("/LCK..") + deviceName);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        bool isNumber = false;
        const qint64 pid = QString::fromLatin1(lock.readLine(64)).trimmed().toLongLong(&isNumber);
        if (isNumber && pid > 0)
            return pid;
    }
    return 0;
}

// The first process with the device among its open files.
qint64 processWithOpen(const QString &canonicalPath)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : processes) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        // Another user's open files cannot be read: the list is then empty.
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == canonicalPath)
                return pid;
    }
    return 0;
}

}  // namespace
#endif

QString portHolder(const QString &devicePath)
{
#ifdef Q_OS_LINUX
    const QString canonical = QFileInfo(devicePath).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // The lock is named after the path the port was opened by, or the device's own.
    for (const QString &path : {devicePath, canonical})
        for (const QString &name : lockNames(path))
            if (const qint64 pid = lockingProcess(name); pid > 0)
                if (QString holder = described(pid); !holder.isEmpty())
                    return holder;
    if (const qint64 pid = processWithOpen(canonical); pid > 0)
        return described(pid);
#else
    Q_UNUSED(devicePath)
#endif
    return QString();
}

}  // namespace zent
