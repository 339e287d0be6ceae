#pragma once
// A block described as named fields: the fields, how a block's text is read into their values, and
// how values are built back into the text the tab's write would send, with the tab's own checks. Each
// block's description is made where its layout lives (settings/, channels/, pumps/) from the tab's own
// readers and builders, so a field is read and written exactly as its tab reads and writes it; the
// block's record names it (blocks/blockcodecs.h).
#include "blocks/blockrecord.h"
#include "blocks/fielddescription.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace zent {

// A block built from field values: its row text, or the refusal the tab would show.
struct BuiltBlock {
    QString text;
    QString error;
};

struct BlockCodec {
    QList<FieldDescription> fields;
    // The values of a row's text (trimmed as a write trims it), one per field, as the tab's reader
    // gives them; nothing when the text is empty or the reader cannot take it apart.
    std::function<std::optional<QStringList>(const QString &)> read;
    // The row text for values (one per field), or the tab's refusal of them.
    std::function<BuiltBlock(const QStringList &)> build;
    // The longest row text the controller takes as one command; 0 when the layout fixes the length.
    int maxLength = 0;
};

// A flag's character as the tabs take it: on for anything but "0", off when empty.
bool flagOn(const QString &value);
// A flag as a block carries it: "1" or "0".
QString flagText(bool on);

// The description of a block, made once; a block its record names no codec for has no fields.
const BlockCodec &blockCodecOf(BlockId id);
// The description of a data-tab row's block (entry 1 to BulkRowCount).
const BlockCodec &blockCodec(int entry);

}  // namespace zent
