#pragma once
// Files the tool creates hold phone numbers and passwords: they are made readable and writable by
// their owner only, in folders only their owner can enter. One place decides what that means on
// each system.
#include <QString>

class QFileDevice;

namespace zent {

// Gives the open file (a new file, or the temporary file of a save) its owner's access only.
// False, with the system's reason, when that fails.
bool makeOwnerOnly(QFileDevice &file, QString *error = nullptr);

// Gives the folder its owner's access only (to list, to enter, to write). False, with the reason.
bool makeFolderOwnerOnly(const QString &path, QString *error = nullptr);

// Makes the folder with each missing folder above it, each one made here its owner's only, and gives
// the folder itself its owner's access only (it is the tool's own). False, with the reason.
bool makeOwnFolder(const QString &path, QString *error = nullptr);

}  // namespace zent
