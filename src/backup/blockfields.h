#pragma once
// A data row and the controller's block side by side: split into the block's named fields where
// the tool's readers know its layout, the differing fields marked; the whole texts otherwise.
#include <QList>
#include <QString>
#include <optional>

namespace zent {

struct BlockField {
    QString name;
    QString value;
};

// The named fields of the text of an entry's block (1 to 21), taken apart by the reader of its
// tab; nothing when the tool knows no layout for that block.
std::optional<QList<BlockField>> blockFields(int entry, const QString &text);

struct FieldDifference {
    QString name;
    QString row;
    QString controller;
    bool differs = false;
};

struct BlockDifference {
    int entry = 0;
    QString caption;
    // The texts as compared (trimmed as a write trims them); the FTP password hidden.
    QString row;
    QString controller;
    // Empty when the block's layout is not known.
    QList<FieldDifference> fields;
};

BlockDifference blockDifference(int entry, const QString &row, const QString &controller);

}  // namespace zent
