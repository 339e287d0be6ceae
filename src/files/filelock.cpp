#include "files/filelock.h"

#include "files/filetarget.h"
#include "files/filetexts.h"
#include "files/ownerfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>

#include <map>
#include <memory>

namespace zent {

namespace {

// The locks this process holds, by lock file, with how many FileLocks share each.
struct HeldLock {
    std::unique_ptr<QLockFile> file;
    int users = 0;
};

QMutex &heldMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<QString, HeldLock> &heldLocks()
{
    static std::map<QString, HeldLock> locks;
    return locks;
}

}  // namespace

QString FileLock::lockPathOf(const QString &path)
{
    // One lock for the file, whichever link or folder name leads to it.
    const QFileInfo target(fileTarget(path).path);
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? target.absolutePath() : folder) + QLatin1Char('/') + target.fileName()
        + QStringLiteral(".lock");
}

FileLock::FileLock(const QString &path) : m_path(path), m_lockPath(lockPathOf(path)) {}

FileLock::~FileLock()
{
    if (!m_held)
        return;
    const QMutexLocker locker(&heldMutex());
    HeldLock &held = heldLocks()[m_lockPath];
    if (--held.users == 0)
        heldLocks().erase(m_lockPath);  // the QLockFile goes with it and removes the lock file
}

bool FileLock::lock(QString *error, int waitMs)
{
    if (m_held)
        return true;
    // No lock file is made beside a device, a FIFO or a folder (as root, "/dev/null.lock"): what
    // is no regular file is refused by every writer anyway.
    if (const QString problem = fileTarget(m_path).problem; !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const QMutexLocker locker(&heldMutex());
    HeldLock &held = heldLocks()[m_lockPath];
    if (held.users > 0) {
        ++held.users;
        m_held = true;
        return true;
    }
    auto file = std::make_unique<QLockFile>(m_lockPath);
    // A lock is stale only when the program that made it has ended, however long it has been held.
    file->setStaleLockTime(0);
    if (!file->tryLock(waitMs)) {
        heldLocks().erase(m_lockPath);
        if (!error)
            return false;
        qint64 pid = 0;
        QString host;
        QString program;
        if (file->error() == QLockFile::LockFailedError && file->getLockInfo(&pid, &host, &program))
            *error = FileTexts::Locked.arg(program).arg(pid).arg(host);
        else
            *error = FileTexts::LockNotMade.arg(QDir::toNativeSeparators(m_lockPath));
        return false;
    }
    // The lock file holds the program's name, process and computer: its owner's only, as every file
    // the tool makes.
    makeOwnerOnly(m_lockPath);
    held.file = std::move(file);
    held.users = 1;
    m_held = true;
    return true;
}

}  // namespace zent
