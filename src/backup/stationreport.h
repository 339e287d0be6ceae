#pragma once
// A station report as a plain value: the station, the version, the time and the port, and every
// chosen block with each field's label, value (a choice or a flag by its meaning) and key, secrets
// hidden; beside a compare, the other side's values and the fields that differ. The HTML and the
// PDF are drawn from this value (report/reporthtml.h, report/reportpdf.h).
#include "backup/bulklist.h"
#include "backup/settingsfile.h"
#include "blocks/blockcatalogue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zent {

struct ReportField {
    QString key;  // "ftp.server"
    QString label;
    QString value;  // as shown: a choice's text, a flag as «да»/«нет», a secret as "***"
    QString other;  // the other side's value, shown alike (in a compared block)
    bool differs = false;
};

struct ReportBlock {
    QString name;
    QString caption;
    bool read = false;  // the block's text could be taken apart into fields
    bool compared = false;
    bool differs = false;
    QList<ReportField> fields;
};

struct StationReport {
    QString station;  // the FTP device name; empty when there is none
    QString version;  // the controller's version text, or the settings file it came from
    QDateTime made;
    QString port;
    QString comparedWith;  // the other side of a compare (a file's name); empty without one
    QString otherColumn;  // the caption of the other side's values
    bool differencesOnly = false;
    QList<ReportBlock> blocks;

    bool isCompare() const { return !otherColumn.isEmpty(); }
    qsizetype differingCount() const;
};

struct ReportInput {
    RowTexts rows;
    RowTicks ticks{};
    // The extra blocks listed after the rows (in the catalogue's order) and their texts; one without a
    // text is listed as not read.
    QList<BlockId> extraBlocks;
    ExtraTexts extras;
    QString version;
    QString port;
    QDateTime made;
    // A compare: the other side's texts for the blocks it holds, what it is and how its column is
    // captioned.
    std::optional<RowTexts> other;
    RowTicks otherTicks{};
    // The other side's extra blocks: each one it holds is compared.
    ExtraTexts otherExtras;
    QString comparedWith;
    QString otherColumn;
    bool differencesOnly = false;
};

StationReport buildStationReport(const ReportInput &input);

}  // namespace zent
