/*
 * Saves through QSaveFile: the path is resolved, a temporary file opened, its access set, the
 * bytes written, then committed. Access is set before the first byte goes in, and the rename comes
 * last, so an earlier failure leaves the target untouched.
 */
#include "files/atomicsave.h"

#include "files/filetarget.h"
#include "files/filetexts.h"
#include "files/ownerfile.h"

#include <QFile>
#include <QSaveFile>

namespace zent {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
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
    // After cancelWriting, commit discards the temporary file instead of renaming it.
    const auto cancel = [&file] {
        file.cancelWriting();
        file.commit();
        return false;
    };
    // QSaveFile gives the temporary file the permissions of a file it replaces; a new one would get
    // everyone's read access.
    if (!target.exists && !makeOwnerOnly(file, error))
        return cancel();
    if (target.exists && !keepAccessOf(target.path, file, error))
        return cancel();
    // A short write may leave no device error, hence the fallback text.
    if (file.write(bytes) != bytes.size()) {
        fail(error, file.error() != QFileDevice::NoError ? file.errorString() : FileTexts::Cut);
        return cancel();
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

}  // namespace zent
