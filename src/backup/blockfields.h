#pragma once
// A data row and the controller's block side by side: split into the block's named fields (from
// the field description), the differing fields marked; the whole texts where a side cannot be read.
#include "blocks/blockrecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace zent {

struct BlockField {
    QString name;  // the label its tab shows
    QString value;
    QString key;  // "ftp.server", as the command line names it
};

// The named fields of the text of an entry's block (1 to 21), taken apart by the block's field
// description (blocks/blockcodec.h); nothing when the text is empty or cannot be taken apart.
std::optional<QList<BlockField>> blockFields(int entry, const QString &text);
// The same for any block with fields (a row or an extra block).
std::optional<QList<BlockField>> blockFieldsOf(BlockId id, const QString &text);

struct FieldDifference {
    QString name;
    QString row;
    QString controller;
    bool differs = false;
    QString key;
};

struct BlockDifference {
    int entry = 0;  // a row's entry, or entryOf(id) of an extra block
    QString caption;
    // The texts as compared (trimmed as a write trims them); the FTP password hidden.
    QString row;
    QString controller;
    // Empty when either text cannot be taken apart (an empty text counts as all fields empty).
    QList<FieldDifference> fields;
};

BlockDifference blockDifference(int entry, const QString &row, const QString &controller);
// The same for any block with fields: a row, or an extra block (the TCP server, the update server).
BlockDifference blockDifferenceOf(BlockId id, const QString &row, const QString &controller);

}  // namespace zent
