#pragma once
// What "readable by its owner only" means for the tests, in one place: each test asks these instead
// of looking at permission bits itself.
#include <QString>

// The file may be read and written by its owner and by nobody else.
bool isOwnerOnly(const QString &path);
// The folder may be listed, entered and written by its owner and by nobody else.
bool isOwnerOnlyFolder(const QString &path);
