#pragma once
// The data tab's 21 rows in one table: what the tab shows for a row, the commands that read and
// write its block, the answer that brings the block, and the names it has on the command line and
// in a settings file. The bulk commands, the answer collector, the tab and the settings file all
// read this table, so a row is described in one place.
#include "blocks/blockcatalogue.h"
#include "link/commandheads.h"

#include <QString>
#include <array>
#include <optional>

namespace zent {

// The rows, numbered by their entry in the bulk request list (1 to 21; 22 is a spare).
namespace BulkRow {
enum Entry : int {
    Calibration = 1,
    Channel1,
    Channel2,
    Channel3,
    Channel4,
    Channel5,
    Channel6,
    Channel7,
    Channel8,
    Discrete000,
    Discrete999,
    Period,
    LevelTimeout,
    DeviceTable,
    Ftp,
    Phones,
    AlarmModes,
    KoralK,
    Ntp,
    KoralPc,
    PumpControl,
};
}  // namespace BulkRow

static_assert(BulkRowCount == BulkRow::PumpControl);
// The entry of the phone row, which is written as five slot commands.
inline constexpr int PhoneEntry = BulkRow::Phones;

// One row of the data tab.
struct BulkRowInfo {
    QString caption;
    QString checkBoxName;  // objectName of the row's check box
    QString editName;  // objectName of the row's edit
    QString emptyMessage;  // shown when the row is ticked for writing and its edit is empty

    // An input-module row: the module command that reads the block and the head its text is
    // written after (both carried in a controller command). Empty for a controller row.
    QString moduleRead;
    QString moduleWrite;
    // A controller row: the read command and the write head from the command catalogue; a write
    // head that is not in the catalogue is in writeHead. The phone row has no single write head.
    CommandId read = CommandId::Command;
    std::optional<CommandId> write;
    QString writeHead;
    // A controller row: the letter at position 5 of the answer that brings the block, and the tag
    // the answer must carry when several rows share the letter (empty: the one untagged row).
    QChar answerLetter;
    QString answerTag;

    const char *blockName;  // the Latin name on the command line's --blocks
    const char *iniSection;  // the settings file's section and key
    const char *iniKey;

    bool isModuleRow() const { return !moduleRead.isEmpty(); }
};

// The row of an entry (1 to 21).
const BulkRowInfo &bulkRowInfo(int entry);

}  // namespace zent
