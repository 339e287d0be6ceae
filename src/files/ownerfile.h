#pragma once
// Files the tool creates hold phone numbers and passwords: they are made readable and writable by
// their owner only, in folders only their owner can enter. One place decides what that means on
// each system.
#include <QString>
#include <QtGlobal>

class QFileDevice;

namespace zent {

// Gives the open file (a new file, or the temporary file of a save) its owner's access only.
// POSIX: mode 0600. Windows: a protected DACL (nothing inherited from the folder) with one entry,
// full access for the user running the tool.
// False, with the system's reason, when that fails.
bool makeOwnerOnly(QFileDevice &file, QString *error = nullptr);

// The same for the file path names, which another part of the tool holds open (a lock file).
bool makeOwnerOnly(const QString &path, QString *error = nullptr);

// Gives the open temporary file of a save the access of the file it is about to replace.
// POSIX: its owner and group (QSaveFile has given it the mode already), so that a file saved by
// another user (root above all) does not change hands. Windows: its DACL, which the rename would
// otherwise drop for the folder's.
// False, with the system's reason, when that fails.
bool keepAccessOf(const QString &replacedPath, QFileDevice &file, QString *error = nullptr);

// Gives the folder its owner's access only (to list, to enter, to write). POSIX: mode 0700.
// Windows: a protected DACL for the current user alone, passed on to what is made inside.
// False, with the reason.
bool makeFolderOwnerOnly(const QString &path, QString *error = nullptr);

#ifdef Q_OS_WIN
// Makes the file path names, which must not exist yet, empty and with its owner's access only from
// the start (Windows gives a file made otherwise the folder's access until it is changed).
// False, with the system's reason.
bool createOwnerOnlyFile(const QString &path, QString *error = nullptr);
#endif

// Makes the folder with each missing folder above it, each one made here its owner's only, and gives
// the folder itself its owner's access only (it is the tool's own). False, with the reason.
bool makeOwnFolder(const QString &path, QString *error = nullptr);

}  // namespace zent
