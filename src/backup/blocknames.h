#pragma once
// The short Latin names of the 21 blocks and of the extra blocks a backup holds, for the command
// line's --blocks.
#include "backup/bulklist.h"
#include "blocks/blockrecord.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zent {

// The name of an entry (1 to 21).
QString blockName(int entry);
// The entry of a name (case-insensitive); 0 when there is none.
int blockEntry(const QString &name);
// The ticks of a comma-separated list of names, and the extra blocks it names in extras (in the
// catalogue's order); an empty list ticks all 21 and names every extra block. Nothing, with the
// first unknown name in unknown, when a name is not a backed-up block's.
std::optional<RowTicks> blockTicks(const QString &list, QString *unknown, QList<BlockId> *extras);

}  // namespace zent
