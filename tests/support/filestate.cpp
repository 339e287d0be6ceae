/*
 * Takes a snapshot of a path and makes the unusual kinds of path worth taking one of. Two
 * snapshots compare with ==, and describe() puts one into words. Outside Unix, Qt supplies kind
 * and mode, owner and group stay 0, and the functions for FIFOs, devices and owners return false.
 */
#include "filestate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

FileState fileState(const QString &path)
{
    FileState state;
#ifdef Q_OS_UNIX
    struct stat info {};
    // lstat() looks at a link itself, not at its target. A failure of any sort counts as missing.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        state.kind = QStringLiteral("missing");
        return state;
    }
    // Keeps the permission bits with setuid, setgid and sticky; the type bits decide kind below.
    state.mode = info.st_mode & 07777;
    state.owner = info.st_uid;
    state.group = info.st_gid;
    if (S_ISREG(info.st_mode))
        state.kind = QStringLiteral("file");
    else if (S_ISLNK(info.st_mode))
        state.kind = QStringLiteral("link");
    else if (S_ISDIR(info.st_mode))
        state.kind = QStringLiteral("folder");
    else if (S_ISFIFO(info.st_mode))
        state.kind = QStringLiteral("fifo");
    else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        state.kind = QStringLiteral("device");
    else
        state.kind = QStringLiteral("other");
#else
    const QFileInfo info(path);
    // The link test comes first, since exists() follows a link and would call a dangling one
    // missing.
    state.kind = info.isSymLink() ? QStringLiteral("link")
        : !info.exists()          ? QStringLiteral("missing")
        : info.isDir()            ? QStringLiteral("folder")
        : info.isFile()           ? QStringLiteral("file")
                                  : QStringLiteral("other");
    state.mode = uint(QFile::permissions(path));
#endif
    // Only a regular file is opened: a FIFO without a writer could block the read. If opening
    // fails, bytes stays empty.
    if (state.kind == QLatin1String("file")) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state.bytes = file.readAll();
    }
    return state;
}

QString describe(const FileState &state)
{
    // The mode is written in octal, padded to four digits: 384 gives 0600.
    return QStringLiteral("%1 %2 %3:%4 \"%5\"")
        .arg(state.kind)
        .arg(state.mode, 4, 8, QLatin1Char('0'))
        .arg(state.owner)
        .arg(state.group)
        .arg(QString::fromLatin1(state.bytes.left(40)));
}

bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

bool makeNullDevice(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat null {};
    return ::stat("/dev/null", &null) == 0
        && ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, null.st_rdev) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

bool changeOwner(const QString &path, uint user)
{
#ifdef Q_OS_UNIX
    return ::chown(QFile::encodeName(path).constData(), uid_t(user), gid_t(user)) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(user);
    return false;
#endif
}

bool makeNode(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("fifo"))
        return makeFifo(path);
    if (kind == QLatin1String("device"))
        return makeNullDevice(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    // The FIFO is made first, at path plus ".fifo"; the link is tried only if that worked.
    if (kind == QLatin1String("link to fifo"))
        return makeFifo(path + QStringLiteral(".fifo")) && QFile::link(path + QStringLiteral(".fifo"), path);
    return kind == QLatin1String("link to nothing") && QFile::link(path + QStringLiteral(".missing"), path);
}
