#include "backup/blockfields.h"

#include "backup/bulkanswer.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"

namespace zent {

namespace {

// How the compare view hides a secret that is there.
const QString Hidden = QStringLiteral("••••");

QString hidden(const FieldDescription &description, const QString &value)
{
    if (value.isEmpty())
        return value;
    return description.secret ? Hidden : maskPassword(value);
}

}  // namespace

std::optional<QList<BlockField>> blockFields(int entry, const QString &text)
{
    const std::optional<QStringList> values = blockValues(entry, text);
    if (!values)
        return std::nullopt;
    QList<BlockField> fields;
    for (qsizetype i = 0; i < values->size(); ++i) {
        const FieldRef field{rowRecord(entry).id, int(i)};
        fields.append({fieldDescription(field).label, values->at(i), fieldKey(field)});
    }
    return fields;
}

BlockDifference blockDifference(int entry, const QString &row, const QString &controller)
{
    BlockDifference difference;
    difference.entry = entry;
    difference.caption = rowRecord(entry).caption.trimmed();
    difference.row = bulkCompareText(row);
    difference.controller = bulkCompareText(controller);
    // A block read on one side only is still split, its other side's fields shown empty.
    std::optional<QList<BlockField>> rowFields = blockFields(entry, difference.row);
    std::optional<QList<BlockField>> controllerFields = blockFields(entry, difference.controller);
    if (rowFields && !controllerFields && difference.controller.isEmpty())
        controllerFields = QList<BlockField>();
    if (controllerFields && !rowFields && difference.row.isEmpty())
        rowFields = QList<BlockField>();
    if (rowFields && controllerFields) {
        const QList<BlockField> &named = rowFields->isEmpty() ? *controllerFields : *rowFields;
        for (qsizetype i = 0; i < named.size(); ++i) {
            const FieldDescription &description = fieldDescription({rowRecord(entry).id, int(i)});
            const QString rowValue = i < rowFields->size() ? rowFields->at(i).value : QString();
            const QString controllerValue =
                i < controllerFields->size() ? controllerFields->at(i).value : QString();
            difference.fields.append({named.at(i).name, hidden(description, rowValue),
                                      hidden(description, controllerValue), rowValue != controllerValue,
                                      named.at(i).key});
        }
    }
    difference.row = maskPassword(difference.row);
    difference.controller = maskPassword(difference.controller);
    return difference;
}

}  // namespace zent
