#include "files/atomicsave.h"

#include "files/filetarget.h"
#include "files/filetexts.h"
#include "files/ownerfile.h"

#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zent {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The temporary file gets the owner and group of the file it replaces: saved by another user (root
// above all) the file would otherwise change hands, and its owner lose it.
bool keepOwner(QSaveFile &file, const QString &target, QString *error)
{
#ifdef Q_OS_UNIX
    struct stat old {};
    struct stat made {};
    const int fd = int(file.handle());
    if (::stat(QFile::encodeName(target).constData(), &old) != 0 || ::fstat(fd, &made) != 0)
        return fail(error, FileTexts::OwnerNotKept.arg(QString::fromLocal8Bit(std::strerror(errno))));
    if ((old.st_uid != made.st_uid || old.st_gid != made.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return fail(error, FileTexts::OwnerNotKept.arg(QString::fromLocal8Bit(std::strerror(errno))));
#else
    Q_UNUSED(file);
    Q_UNUSED(target);
    Q_UNUSED(error);
#endif
    return true;
}

}  // namespace

bool saveAtomically(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode, QString *error)
{
    const FileTarget target = fileTarget(path);
    if (!target.problem.isEmpty())
        return fail(error, target.problem);
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly | mode))
        return fail(error, file.errorString());
    const auto cancel = [&file] {
        file.cancelWriting();
        file.commit();
        return false;
    };
    // QSaveFile gives the temporary file the permissions of a file it replaces; a new one would get
    // everyone's read access.
    if (!target.exists && !makeOwnerOnly(file, error))
        return cancel();
    if (target.exists && !keepOwner(file, target.path, error))
        return cancel();
    if (file.write(bytes) != bytes.size()) {
        fail(error, file.error() != QFileDevice::NoError ? file.errorString() : FileTexts::Cut);
        return cancel();
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

}  // namespace zent
