#pragma once
// Who may read a file, checked as each system means it: tests that a file is its owner's only, or
// kept the access it had, ask here instead of reading POSIX mode bits (which Windows does not have).
#include <QString>

// Whether only the file's owner may read and write it, as zent::makeOwnerOnly leaves it. POSIX:
// mode 0600. Windows: every entry of its DACL allows the current user (or the system itself).
bool isOwnerOnly(const QString &path);

// Whether only the folder's owner may list, enter and write it, as zent::makeFolderOwnerOnly leaves
// it. POSIX: mode 0700. Windows: as for a file.
bool isOwnerOnlyFolder(const QString &path);

// Lets others read the file as well. POSIX: group read (mode 0640). Windows: a protected DACL with
// full access for the current user and read access for every user of the machine.
bool letOthersRead(const QString &path);

// The file's access as a comparable text. POSIX: the mode in octal. Windows: the DACL in SDDL.
QString accessOf(const QString &path);
