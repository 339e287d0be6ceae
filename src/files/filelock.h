#pragma once
// One writer at a time on a file: a lock file beside it (its name and ".lock", Qt's QLockFile), taken
// for the read, change and write of the file. Another program that holds it is waited for a bounded
// time and then named; a lock left by a program that ended is taken over. Within one process the lock
// is shared, so that a command holding it for its whole run writes under it without waiting for
// itself.
#include <QString>

namespace zent {

class FileLock {
public:
    // How long a write waits for another program's lock by default.
    static constexpr int DefaultWaitMs = 3000;

    // The lock of the file path names (its links followed).
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock, waiting up to waitMs for another program to let it go. False, with the reason
    // (naming the program that holds it), when it could not be taken, or when the path names no
    // regular file (fileTarget's reason).
    bool lock(QString *error, int waitMs = DefaultWaitMs);

    // The lock file of the file path names.
    static QString lockPathOf(const QString &path);

private:
    QString m_path;
    QString m_lockPath;
    bool m_held = false;
};

}  // namespace zent
