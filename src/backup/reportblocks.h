#pragma once
// The blocks a station report lists, in the data tab's order: each block's name, the caption the
// data tab shows, its fields and how a block's text is read into their values. The report reads the
// blocks through this list alone.
#include "blocks/fielddescription.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zent {

struct ReportBlockSource {
    int entry = 0;  // the data tab's entry (1 to 21), which indexes RowTexts and RowTicks
    QString name;  // "ftp", as --blocks names it
    QString caption;
    QList<FieldDescription> fields;
    // The values of a block's text, one per field; nothing when it is empty or cannot be read.
    std::function<std::optional<QStringList>(const QString &)> values;
};

const QList<ReportBlockSource> &reportBlockSources();

}  // namespace zent
