#pragma once
// What one settings block of the controller is, in one record: its names, the commands that read
// and write it, the answer that brings it, its confirmations, its data-tab row, its place in a
// settings file and in a controller's store, and its secrets. The catalogue (blockcatalogue.h) holds
// one record per block; everything else that needs to know a block reads its record.
#include <QLatin1String>
#include <QList>
#include <QString>

namespace zent {

// The controller's blocks. The data tab's rows come first, in the order of its rows (the entry of a
// row is its place here plus one); the blocks only a tab of their own shows follow from Tcp on.
enum class BlockId : int {
    Calibration,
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
    // The first block that is no data-tab row.
    Tcp,
    UpdateServer,
    Guard,
    LimitedMode,
    ParameterByCode,
};
inline constexpr int BlockCount = static_cast<int>(BlockId::ParameterByCode) + 1;
// The data tab's rows: entries 1 to BulkRowCount.
inline constexpr int BulkRowCount = static_cast<int>(BlockId::Tcp);
// The bulk request list has one spare entry after the rows.
inline constexpr int BulkEntryCount = BulkRowCount + 1;

// The tab whose widgets show a block (or an answer that is no block's).
enum class TabId { None, Settings, Channels, KoralK, KoralPc, Backup, Update };

// What comes right before a secret in a block's text, and the characters that end it (without one it
// runs to the end of the text).
struct SecretMarker {
    QLatin1String marker;
    QLatin1String ends;
};

// What the data tab's row check takes as fixed in a row's text (trimmed as a write trims it).
enum class ShapeKind {
    Free,  // anything: the block's layout is not known
    Fixed,  // the lengths, the start and the digit positions below
    DeviceTable,  // a count, that many entries, "V" and the flags
    PhoneRecords,  // five records of 13 characters, each ended by CR
    Tagged,  // one whole tagged block: each field once, then at most the closing tag
};
struct RowShape {
    ShapeKind kind = ShapeKind::Free;
    QList<int> lengths;  // empty: any length
    QString start;
    QList<int> digits;  // positions (from 1) that hold a decimal digit
};

// How the controller model answers a block's commands: the paired read and write every block has,
// or a rule of its own (controller/settingsrules.cpp, controller/modulerules.cpp).
enum class ModelRule { Paired, Own };

struct BlockCodec;

struct BlockRecord {
    BlockId id;
    QString name;  // on the command line's --blocks and in field keys ("ftp.server")
    TabId tab = TabId::None;

    // The commands. A controller block is read with read and written with writeHead followed by the
    // block's text; a module block's commands are inner commands ("#VLK000u3", "#VLK000U") that go
    // out inside a controller command (moduleCommand).
    bool module = false;
    QString read;  // empty: the tool never reads the block
    QString writeHead;
    // The phone block goes out as one command per slot: writeHead, the slot digit and its record.
    bool slotWrites = false;

    // The answer that brings the block or confirms its write. A controller answer repeats the
    // command's letter at position 5 (lower case read, upper case write); where several blocks share
    // the letter, the answer carries the block's tag. A parameter answer has "X" at position 4 and the
    // code at 5 to 7 (parameterCode, or -1 for any code another parameter block does not take). A
    // module answer has the module's first digit at position 3, the letter at 6 and the channel digit
    // at 7; a null character is not looked at.
    QString tag;
    int parameterCode = 0;
    QChar moduleDigit;
    QChar channelDigit;

    // The confirmations: the window's blue log line after a write's answer, and the data tab's.
    QString confirmation;
    QString bulkConfirmation;
    // The tab's handler gets a write's answer too, not only a read's.
    bool confirmationToTab = false;
    // A write is answered as a read is, with the block the controller holds then: only an answer that
    // gives back the text written confirms it (confirmsWrite, blocks/answerclass.h).
    bool writeEchoed = false;

    // A block a backup holds besides the rows (extraRecords) has a caption, a section and a key too.
    // The data tab's row (a block from Calibration to the last row): its caption, the objectNames of
    // its check box and edit, what is said when it is ticked for a write and empty, its section and
    // key in a settings file, its place among the keys a new file is written with (1 first), and
    // its shape.
    QString caption;
    QString checkBoxName;
    QString editName;
    QString emptyMessage;
    QString iniSection;
    QString iniKey;
    int fileOrder = 0;
    RowShape shape;

    // The block as named fields (blocks/blockcodec.h): built where the block's layout lives.
    BlockCodec (*codec)(const BlockRecord &record) = nullptr;

    // The controller model: the key of the block in a store, the demo's text of it, and its rule.
    QString storeKey;
    QString sample;
    ModelRule model = ModelRule::Paired;

    // What a secret in the block's text begins with and ends at.
    QList<SecretMarker> secrets;

    // The data tab's entry (1 to BulkRowCount); 0 for a block that is no row.
    int entry() const;
    bool isRow() const { return entry() > 0; }
    // The letters of the read's and the write's answers (position 5, a module's position 6).
    QChar readLetter() const;
    QChar writeLetter() const;
    // What every write command of the block begins with: writeHead, and the tag where the head does
    // not carry it ("!ZECF<ftp>").
    QString writePrefix() const;
    // The tab's own write: the block's text after writeHead, where a head that carries the block's
    // tag already takes the text without it.
    QString tabWriteCommand(const QString &blockText) const;
};

}  // namespace zent
