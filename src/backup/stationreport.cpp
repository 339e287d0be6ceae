#include "backup/stationreport.h"

#include "backup/bulkrowcheck.h"
#include "backup/fieldset.h"
#include "fields/fieldvalue.h"
#include "backup/reportblocks.h"
#include "backup/reporttexts.h"

#include <algorithm>

namespace zent {

namespace {

// A value as the report shows it: a secret hidden, a choice by its text, a flag as yes or no.
QString reportValue(const FieldDescription &description, const QString &value)
{
    if (description.secret || value.isEmpty())
        return shownValue(description, value, false);
    if (description.kind == FieldKind::Flag)
        return value == QLatin1String("0") ? ReportTexts::FlagOff : ReportTexts::FlagOn;
    const QString meaning = valueMeaning(description, value);
    return meaning.isEmpty() ? shownValue(description, value, false) : meaning;
}

// The values of a side: an empty text counts as every field empty, so that a block on one side
// only is still compared field by field.
std::optional<QStringList> sideValues(const ReportBlockSource &source, const QString &text)
{
    if (bulkCompareText(text).isEmpty())
        return QStringList(source.fields.size(), QString());
    return source.values(text);
}

// A row by its tick, an extra block by the list of those to show.
bool isListed(const ReportBlockSource &source, const ReportInput &input)
{
    return source.entry > 0 ? input.ticks.at(std::size_t(source.entry))
                            : input.extraBlocks.contains(source.id);
}

ReportBlock reportBlock(const ReportBlockSource &source, const ReportInput &input)
{
    const bool row = source.entry > 0;
    const auto at = std::size_t(source.entry);
    const QString text = row ? input.rows.at(at) : input.extras.value(source.id);
    ReportBlock block;
    block.name = source.name;
    block.caption = source.caption;
    block.compared =
        input.other.has_value() && (row ? input.otherTicks.at(at) : input.otherExtras.contains(source.id));
    const QString otherText = !block.compared ? QString()
        : row                                 ? input.other->at(at)
                                              : input.otherExtras.value(source.id);
    block.differs = block.compared && bulkCompareText(text) != bulkCompareText(otherText);

    const bool empty = bulkCompareText(text).isEmpty();
    const bool otherEmpty = bulkCompareText(otherText).isEmpty();
    const std::optional<QStringList> values = block.compared ? sideValues(source, text)
        : empty                                              ? std::nullopt
                                                             : source.values(text);
    const std::optional<QStringList> others =
        block.compared ? sideValues(source, otherText) : std::optional<QStringList>();
    // A block empty on both sides, or one a side cannot take apart, has no fields to list.
    if (!values || (block.compared && (!others || (empty && otherEmpty))))
        return block;
    block.read = true;
    for (qsizetype i = 0; i < source.fields.size(); ++i) {
        const FieldDescription &description = source.fields.at(i);
        ReportField field;
        field.key = source.name + QLatin1Char('.') + description.key;
        field.label = description.label;
        field.value = reportValue(description, values->value(i));
        if (block.compared) {
            field.other = reportValue(description, others->value(i));
            field.differs = values->value(i) != others->value(i);
        }
        if (!input.differencesOnly || field.differs)
            block.fields.append(field);
    }
    return block;
}

// The station's name: the FTP block's device name.
QString stationName(const RowTexts &rows)
{
    for (const ReportBlockSource &source : reportBlockSources()) {
        if (source.id != BlockId::Ftp)
            continue;
        const auto name =
            std::find_if(source.fields.begin(), source.fields.end(),
                         [](const FieldDescription &field) { return field.key == QLatin1String("name"); });
        const std::optional<QStringList> values = source.values(rows.at(std::size_t(source.entry)));
        if (name != source.fields.end() && values)
            return values->value(name - source.fields.begin()).trimmed();
    }
    return QString();
}

}  // namespace

qsizetype StationReport::differingCount() const
{
    return std::count_if(blocks.begin(), blocks.end(),
                         [](const ReportBlock &block) { return block.differs; });
}

StationReport buildStationReport(const ReportInput &input)
{
    StationReport report;
    report.version = input.version;
    report.made = input.made;
    report.port = input.port;
    report.comparedWith = input.comparedWith;
    report.otherColumn = input.other ? input.otherColumn : QString();
    report.differencesOnly = input.differencesOnly;
    for (const ReportBlockSource &source : reportBlockSources()) {
        if (!isListed(source, input))
            continue;
        ReportBlock block = reportBlock(source, input);
        if (input.differencesOnly && !block.differs)
            continue;
        report.blocks.append(block);
    }
    report.station = stationName(input.rows);
    return report;
}

}  // namespace zent
