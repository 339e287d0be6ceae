#pragma once
// The blocks a station report lists: the data tab's rows in its order, then the extra blocks a
// backup holds (the TCP server, the update server); each block's name, the caption its tab shows,
// its fields and how a block's text is read into their values. The report reads the blocks through
// this list alone.
#include "blocks/blockrecord.h"
#include "blocks/fielddescription.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zent {

struct ReportBlockSource {
    BlockId id;
    // The data tab's entry (1 to 21), which indexes RowTexts and RowTicks; 0 for an extra block.
    int entry = 0;
    QString name;  // "ftp", as --blocks names it
    QString caption;
    QList<FieldDescription> fields;
    // The values of a block's text, one per field; nothing when it is empty or cannot be read.
    std::function<std::optional<QStringList>(const QString &)> values;
};

const QList<ReportBlockSource> &reportBlockSources();

}  // namespace zent
