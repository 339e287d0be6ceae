#pragma once
// The settings' fields by name across the blocks that have a codec (the 21 rows and the extra
// blocks a backup holds): a field found by its key ("ftp.server", "phones.2.number", "tcp.host"), and
// its description.
#include "blocks/blockrecord.h"
#include "blocks/fielddescription.h"

#include <QList>
#include <QString>
#include <optional>

namespace zent {

// A field by its block and its place in the block's description (blockCodecOf).
struct FieldRef {
    BlockId block = BlockId::Calibration;
    int index = 0;
};

const FieldDescription &fieldDescription(const FieldRef &field);
// "ftp.server": the block's name, a point and the field's key.
QString fieldKey(const FieldRef &field);
// The field a key names (the block's name in any case); nothing when it names none.
std::optional<FieldRef> findField(const QString &key);
// The fields a key with "*" in place of a block's or a row's number names ("channel*.unit",
// "configuration.*.number"), in the catalogue's order of the blocks; a key without "*" names one.
QList<FieldRef> fieldsMatching(const QString &pattern);

}  // namespace zent
