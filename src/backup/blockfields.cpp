/*
 * Takes block texts apart into named fields and sets a row beside the controller's block. The
 * functions that take an entry look up its block id and pass on to the ones that take an id, so
 * rows and extra blocks share one path. A comparison normalises both texts, splits them, compares
 * field by field and hides the password last.
 */
#include "backup/blockfields.h"

#include "backup/bulkanswer.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"

namespace zent {

std::optional<QList<BlockField>> blockFields(int entry, const QString &text)
{
    return blockFieldsOf(rowRecord(entry).id, text);
}

std::optional<QList<BlockField>> blockFieldsOf(BlockId id, const QString &text)
{
    const std::optional<QStringList> values = blockValuesOf(id, text);
    if (!values)
        return std::nullopt;
    QList<BlockField> fields;
    for (qsizetype i = 0; i < values->size(); ++i) {
        // A value's position is its field's index, so the values must come in the order of the
        // block's field description.
        const FieldRef field{id, int(i)};
        fields.append({fieldDescription(field).label, values->at(i), fieldKey(field)});
    }
    return fields;
}

BlockDifference blockDifference(int entry, const QString &row, const QString &controller)
{
    return blockDifferenceOf(rowRecord(entry).id, row, controller);
}

BlockDifference blockDifferenceOf(BlockId id, const QString &row, const QString &controller)
{
    const BlockRecord &record = blockRecord(id);
    BlockDifference difference;
    difference.entry = entryOf(id);
    difference.caption = record.caption.trimmed();
    // Both sides get the same normalisation, so what it drops cannot count as a difference.
    difference.row = bulkCompareText(row);
    difference.controller = bulkCompareText(controller);
    // A block read on one side only is still split, its other side's fields shown empty.
    std::optional<QList<BlockField>> rowFields = blockFieldsOf(id, difference.row);
    std::optional<QList<BlockField>> controllerFields = blockFieldsOf(id, difference.controller);
    // Only an empty text becomes an empty list; one that has text but cannot be split leaves the
    // fields out.
    if (rowFields && !controllerFields && difference.controller.isEmpty())
        controllerFields = QList<BlockField>();
    if (controllerFields && !rowFields && difference.row.isEmpty())
        rowFields = QList<BlockField>();
    if (rowFields && controllerFields) {
        // Names come from the side that has fields: with an empty row and three controller fields,
        // all three are listed with empty row values.
        const QList<BlockField> &named = rowFields->isEmpty() ? *controllerFields : *rowFields;
        for (qsizetype i = 0; i < named.size(); ++i) {
            const FieldDescription &description = fieldDescription({id, int(i)});
            const QString rowValue = i < rowFields->size() ? rowFields->at(i).value : QString();
            const QString controllerValue =
                i < controllerFields->size() ? controllerFields->at(i).value : QString();
            // The raw values are compared, not the shown ones, so different values that display
            // alike are still marked. A missing value equals an empty one.
            difference.fields.append({named.at(i).name, shownValue(description, rowValue, false),
                                      shownValue(description, controllerValue, false),
                                      rowValue != controllerValue, named.at(i).key});
        }
    }
    // Masking must follow the split, or two different passwords would both read as *** and compare
    // equal.
    difference.row = maskPassword(difference.row);
    difference.controller = maskPassword(difference.controller);
    return difference;
}

}  // namespace zent
