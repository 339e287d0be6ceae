#pragma once
// What a write changed in a block, field by field, for the log: old → new, a secret said to have
// changed without either value.
#include <QStringList>

namespace zent {

// One line per field of an entry's block (a row, or an extra block at its entry) whose value differs between
// the texts (each trimmed as a write trims it); one line for the whole block when a side cannot be taken
// apart. Nothing when they are equal.
QStringList fieldChangeLines(int entry, const QString &before, const QString &after);

}  // namespace zent
