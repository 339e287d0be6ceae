#include "files/ownerfile.h"

#include "files/filetexts.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringList>

namespace zent {

namespace {

constexpr QFileDevice::Permissions OwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

}  // namespace

bool makeOwnerOnly(QFileDevice &file, QString *error)
{
    if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    return fail(error, file.errorString());
}

bool makeFolderOwnerOnly(const QString &path, QString *error)
{
    QFile folder(path);
    if (folder.setPermissions(OwnerFolder))
        return true;
    return fail(error, folder.errorString());
}

bool makeOwnFolder(const QString &path, QString *error)
{
    // The folders that are missing, from the top down.
    QStringList missing;
    for (QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(at);
         at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (QFileInfo(at).isRoot())
            break;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            return fail(error, FileTexts::FolderNotMade.arg(QDir::toNativeSeparators(folder)));
        if (!makeFolderOwnerOnly(folder, error))
            return false;
    }
    if (!QFileInfo(path).isDir())
        return fail(error, FileTexts::NotAFolder.arg(QDir::toNativeSeparators(path)));
    return makeFolderOwnerOnly(path, error);
}

}  // namespace zent
