#pragma once
// The block catalogue: one record per settings block of the controller (blockrecord.h), and the
// ways to find one.
#include "blocks/blockrecord.h"

#include <QList>
#include <QString>
#include <array>

namespace zent {

const BlockRecord &blockRecord(BlockId id);
// Every record, in the order in which the answers' tags and the controller model's rules are tried
// (a block whose tag a text may carry together with another's comes first).
const QList<const BlockRecord *> &blockRecords();

// The data tab's row of an entry (1 to BulkRowCount).
const BlockRecord &rowRecord(int entry);
// The entry of a row block.
inline constexpr int entryOf(BlockId id)
{
    return static_cast<int>(id) + 1;
}
// The entry of the phone row, which is written as one command per slot.
inline constexpr int PhoneEntry = entryOf(BlockId::Phones);
// The rows in the order their keys are written into a new settings file.
const QList<const BlockRecord *> &fileOrder();
// The blocks a backup holds besides the rows (the TCP server, the update server): each is read and
// written by its tab and kept in a settings-file section of its own after the rows'.
const QList<const BlockRecord *> &extraRecords();
// Every block a backup holds: the rows in file order, then the extra blocks. Each record gives its
// caption, its section and key, and its fields (blockCodecOf).
const QList<const BlockRecord *> &backedUpBlocks();

// The block a name on the command line names (in any case), the one a store keeps under key, and the
// one whose read command is command; null when there is none.
const BlockRecord *recordNamed(const QString &name);
const BlockRecord *recordWithStoreKey(const QString &key);
const BlockRecord *recordReadBy(const QString &command);

// Row texts by entry (index 0 unused).
using RowTexts = std::array<QString, BulkEntryCount>;

}  // namespace zent
