/*
 * Holds the fixed description of the data tab's rows and looks one up by entry number. Two helpers
 * turn literals into rows, one for input-module rows and one for controller rows, each leaving the
 * other kind's fields empty or at a default. The position in the table is the entry number less
 * one, so the table and the BulkRow numbering must change together.
 */
#include "backup/bulkrows.h"

#include <array>

namespace zent {

namespace {

// The read argument must not be empty, because isModuleRow tells the two kinds apart by moduleRead
// alone.
BulkRowInfo moduleRow(const char *caption, const char *checkBoxName, const char *editName,
                      const char *emptyMessage, const char *read, const char *write, const char *blockName,
                      const char *iniSection, const char *iniKey)
{
    // The values are matched to the fields of BulkRowInfo by position, so a field added or moved
    // there needs the same change here and in controllerRow. The command Command only fills its
    // place: readRequest and writeCommand take the module branch before they look at it.
    BulkRowInfo row{QString::fromUtf8(caption),
                    QString::fromLatin1(checkBoxName),
                    QString::fromLatin1(editName),
                    QString::fromUtf8(emptyMessage),
                    QString::fromLatin1(read),
                    QString::fromLatin1(write),
                    CommandId::Command,
                    std::nullopt,
                    QString(),
                    QChar(),
                    QString(),
                    blockName,
                    iniSection,
                    iniKey};
    return row;
}

// A controller row; a write head that is not in the catalogue goes after the caption texts.
struct ControllerCommands {
    CommandId read;
    // When this is set, writeCommand uses it and ignores writeHead.
    std::optional<CommandId> write;
    // The phone row has neither a catalogue write nor a head here, which is why writeCommand turns
    // that entry away first.
    const char *writeHead;
    // Letters may repeat between rows: 'f' serves FTP, phones and NTP, and the tag then decides.
    char answerLetter;
    // The tag is looked for directly after the letter, so "f<ntp>" selects entry 19, while an 'f'
    // answer with neither tag falls to the phone row. Two untagged rows with one letter would
    // leave the earlier one without its answers.
    const char *answerTag;
};

// The empty module commands are what make this a controller row for isModuleRow.
BulkRowInfo controllerRow(const char *caption, const char *checkBoxName, const char *editName,
                          const char *emptyMessage, const ControllerCommands &commands, const char *blockName,
                          const char *iniSection, const char *iniKey)
{
    // Captions and messages hold Cyrillic and need fromUtf8, while the names, heads and tags are
    // plain ASCII. The last three fields keep the pointers themselves, so they must be given
    // string literals or other text that outlives the table.
    BulkRowInfo row{QString::fromUtf8(caption),
                    QString::fromLatin1(checkBoxName),
                    QString::fromLatin1(editName),
                    QString::fromUtf8(emptyMessage),
                    QString(),
                    QString(),
                    commands.read,
                    commands.write,
                    QString::fromLatin1(commands.writeHead),
                    QLatin1Char(commands.answerLetter),
                    QString::fromLatin1(commands.answerTag),
                    blockName,
                    iniSection,
                    iniKey};
    return row;
}

// The order must follow BulkRow::Entry: Channel1 is 2 and so stands at index 1. A missing row at
// the end would still compile and leave an empty description. A channel's read command names the
// channel, as in "#VLK000u3", but its write head stops at "U", so the row text "3..." supplies the
// digit and makes "#VLK000U3...". The table is filled during static initialisation, so
// initialisers of globals in other source files must not rely on it.
const std::array<BulkRowInfo, BulkRowCount> RowTable{{
    moduleRow("Юстировка", "CheckBox23", "Edit69", "Нет данных \"Юстировка\"", "#VLK000a0", "#VLK000A",
              "calibration", "D007", "Ustirovka"),
    // The module is fixed by the row; a channel's written text begins with its channel digit.
    moduleRow("ВИЛКОР Канал №1", "CheckBox24", "Edit70", "Нет данных \"Канал 1\"", "#VLK000u1", "#VLK000U",
              "channel1", "D008", "Kanal1"),
    moduleRow("ВИЛКОР Канал №2", "CheckBox25", "Edit71", "Нет данных \"Канал 2\"", "#VLK000u2", "#VLK000U",
              "channel2", "D008", "Kanal2"),
    moduleRow("ВИЛКОР Канал №3", "CheckBox26", "Edit72", "Нет данных \"Канал 3\"", "#VLK000u3", "#VLK000U",
              "channel3", "D008", "Kanal3"),
    moduleRow("ВИЛКОР Канал №4", "CheckBox27", "Edit73", "Нет данных \"Канал 4\"", "#VLK000u4", "#VLK000U",
              "channel4", "D008", "Kanal4"),
    moduleRow("ВИЛКОР Канал №5", "CheckBox28", "Edit74", "Нет данных \"Канал 5\"", "#VLK000u5", "#VLK000U",
              "channel5", "D008", "Kanal5"),
    moduleRow("ВИЛКОР Канал №6", "CheckBox29", "Edit75", "Нет данных \"Канал 6\"", "#VLK000u6", "#VLK000U",
              "channel6", "D008", "Kanal6"),
    moduleRow("ВИЛКОР Канал №7", "CheckBox30", "Edit76", "Нет данных \"Канал 7\"", "#VLK000u7", "#VLK000U",
              "channel7", "D008", "Kanal7"),
    moduleRow("ВИЛКОР Канал №8", "CheckBox31", "Edit77", "Нет данных \"Канал 8\"", "#VLK000u8", "#VLK000U",
              "channel8", "D008", "Kanal8"),
    moduleRow("ВИЛКОР Дискретные №000", "CheckBox32", "Edit78", "Нет данных \"Дискретные Каналы\" №000",
              "#VLK000u9", "#VLK000U", "discrete000", "D008", "Kanal9"),
    moduleRow("ВИЛКОР Дискретные №999", "CheckBox33", "Edit79", "Нет данных \"Дискретные Каналы\" №999",
              "#VLK999u9", "#VLK999U", "discrete999", "D008", "Kanal10"),
    controllerRow("Период опроса", "CheckBox20", "Edit66", "Период опроса",
                  {CommandId::ReadPeriod, CommandId::WritePeriod, "", 'e', ""}, "period", "D004", "Period"),
    // The one row whose message had no fixed wording: it follows the pattern of the others.
    controllerRow("Таймаут передачи по уровням", "CheckBox48", "Edit85",
                  "Нет данных \"Таймаут передачи по уровням\"",
                  {CommandId::ReadLevelTimeout, CommandId::WriteLevelTimeout, "", 'a', ""}, "timeout", "D009",
                  "Taimaut"),
    controllerRow("Конфигурация", "CheckBox19", "Edit65", "Нет данных \"Конфигурация\"",
                  {CommandId::ReadDeviceTable, std::nullopt, "!ZESC", 'c', ""}, "configuration", "D003",
                  "Konfig"),
    // The FTP text begins with its tag.
    controllerRow("FTP", "CheckBox21", "Edit67", "Нет данных \"FTP\"",
                  {CommandId::ReadFtp, std::nullopt, "!ZECF", 'f', "<ftp>"}, "ftp", "D005", "FTP"),
    // Written as five slot commands of their own.
    controllerRow("Телефоны", "CheckBox17", "Edit63", "Нет данных \"Телефоны\"",
                  {CommandId::ReadPhones, std::nullopt, "", 'f', ""}, "phones", "D001", "Telefon"),
    controllerRow("Разрешения", "CheckBox18", "Edit64", "Нет данных \"Разрешения\"",
                  {CommandId::ReadAlarmModes, CommandId::WriteAlarmModes, "", 'r', ""}, "permissions", "D002",
                  "Razreshenia"),
    controllerRow("КОРАЛ-К", "CheckBox22", "Edit68", "Нет данных \"КОРАЛ-К\"",
                  {CommandId::ReadLevelPumps, CommandId::WriteLevelPumps, "", 'm', ""}, "koral-k", "D006",
                  "KORAL-K"),
    // The write head carries the tag.
    controllerRow("Параметры для синхронизации времени ", "CheckBox50", "Edit94",
                  "Нет данных \"синхронизации времени\"",
                  {CommandId::ReadNtp, CommandId::WriteNtp, "", 'f', "<ntp>"}, "ntp", "D010", "NTP"),
    controllerRow("КОРАЛ-ПЧ", "CheckBox52", "Edit96", "Нет данных \"КОРАЛ-ПЧ\"",
                  {CommandId::ReadPressure, CommandId::WritePressure, "", 'p', ""}, "koral-pch", "D012",
                  "KORAL-PC"),
    controllerRow("Управление насосами", "CheckBox51", "Edit95", "Нет данных \"Управление насосами\"",
                  {CommandId::ReadPumpSelection, CommandId::WritePumpSelection, "", 'x', ""}, "pumps", "D011",
                  "UprNas"),
}};

}  // namespace

// The reference stays valid while the program runs, so callers can hold it without copying the
// row.
const BulkRowInfo &bulkRowInfo(int entry)
{
    // The checked at() throws std::out_of_range for the spare entry 22 (index 21) and for 0, where
    // the index wraps to a huge value. Callers that may hold such a number have to test it first,
    // as readRequest does.
    return RowTable.at(std::size_t(entry - 1));
}

}  // namespace zent
