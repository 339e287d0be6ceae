#pragma once
// Files the tool creates hold phone numbers and passwords: they are made readable and writable by
// their owner only. One place decides what that means on each system.
#include <QString>

class QFileDevice;

namespace zent {

// Gives the open file (a new file, or the temporary file of a save) its owner's access only.
// POSIX: mode 0600. Windows: a protected DACL (nothing inherited from the folder) with one entry,
// full access for the user running the tool.
// False, with the system's reason, when that fails.
bool makeOwnerOnly(QFileDevice &file, QString *error = nullptr);

// Gives the open temporary file of a save the access of the file it is about to replace.
// POSIX: QSaveFile has done so already (the mode). Windows: the replaced file's DACL, which the
// rename would otherwise drop for the folder's.
// False, with the system's reason, when that fails.
bool keepAccessOf(const QString &replacedPath, QFileDevice &file, QString *error = nullptr);

}  // namespace zent
