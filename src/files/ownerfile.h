#pragma once
// Files the tool creates hold phone numbers and passwords: they are made readable and writable by
// their owner only. One place decides what that means on each system.
#include <QString>

class QFileDevice;

namespace zent {

// Gives the open file (a new file, or the temporary file of a save) its owner's access only.
// False, with the system's reason, when that fails.
bool makeOwnerOnly(QFileDevice &file, QString *error = nullptr);

}  // namespace zent
