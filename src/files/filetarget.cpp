#include "files/filetarget.h"

#include "files/filetexts.h"
#include "files/ownerfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zent {

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MostLinks = 40;

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

#ifdef Q_OS_UNIX
// The descriptor of a regular file, opened without waiting; -1 with the reason otherwise. created:
// the file was made by this call.
int openRegularDescriptor(const QString &path, QIODevice::OpenMode mode, bool *created, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    int flags = (writing ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (mode.testFlag(QIODevice::Append))
        flags |= O_APPEND;
    *created = false;
    int fd = -1;
    if (writing) {
        // Made here for its owner only; an existing file keeps its mode.
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        *created = fd >= 0;
    }
    if (fd < 0 && (!writing || errno == EEXIST))
        fd = ::open(name.constData(), flags);
    if (fd < 0) {
        fail(error, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, FileTexts::NotARegularFile);
        return -1;
    }
    // A regular file never blocks; reads and writes wait as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (writing && mode.testFlag(QIODevice::Truncate) && !*created && ::ftruncate(fd, 0) != 0) {
        fail(error, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

}  // namespace

FileTarget fileTarget(const QString &path)
{
    FileTarget target;
    QFileInfo info(path);
    int links = 0;
    while (info.isSymLink()) {
        if (++links > MostLinks) {
            target.problem = FileTexts::TooManyLinks;
            return target;
        }
        info.setFile(info.symLinkTarget());
    }
    target.path = links > 0 ? info.filePath() : path;
    if (links > 0 && !info.exists())
        target.problem = FileTexts::DanglingLink;
    else if (info.exists() && !info.isFile())
        target.problem = FileTexts::NotARegularFile;
    target.exists = info.exists() && target.problem.isEmpty();
    return target;
}

bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error)
{
    const FileTarget target = fileTarget(path);
    if (!target.problem.isEmpty())
        return fail(error, target.problem);
#ifdef Q_OS_UNIX
    bool created = false;
    const int fd = openRegularDescriptor(target.path, mode, &created, error);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, file.errorString());
    }
#else
    // A new file is made with its owner's access from the start, then opened as any other.
    const bool created = !target.exists && mode.testFlag(QIODevice::WriteOnly);
    if (created && !createOwnerOnlyFile(target.path, error))
        return false;
    file.setFileName(target.path);
    if (!file.open(mode))
        return fail(error, file.errorString());
#endif
#ifdef Q_OS_UNIX
    if (created && !makeOwnerOnly(file, error)) {
        file.close();
        QFile::remove(target.path);
        return false;
    }
#endif
    return true;
}

}  // namespace zent
