#include "backup/fieldchanges.h"

#include "backup/bulkrowcheck.h"
#include "blocks/blockcatalogue.h"
#include "backup/fieldset.h"
#include "fields/fieldtexts.h"

namespace zent {

namespace {

// An empty text is every field empty, so that a block written where none was lists its fields.
std::optional<QStringList> valuesOf(int entry, const QString &text, qsizetype fields)
{
    if (text.isEmpty())
        return QStringList(fields, QString());
    return blockValues(entry, text);
}

}  // namespace

QStringList fieldChangeLines(int entry, const QString &before, const QString &after)
{
    const QString old = bulkCompareText(before);
    const QString now = bulkCompareText(after);
    if (old == now)
        return {};
    const qsizetype fields = blockValues(entry, now.isEmpty() ? old : now).value_or(QStringList()).size();
    const std::optional<QStringList> oldValues = valuesOf(entry, old, fields);
    const std::optional<QStringList> newValues = valuesOf(entry, now, fields);
    if (!oldValues || !newValues || oldValues->size() != newValues->size())
        return {FieldText::BlockTextChanged.arg(rowRecord(entry).caption.trimmed())};
    QStringList lines;
    for (qsizetype i = 0; i < newValues->size(); ++i) {
        if (oldValues->at(i) == newValues->at(i))
            continue;
        const FieldRef field{rowRecord(entry).id, int(i)};
        const FieldDescription &description = fieldDescription(field);
        if (description.secret) {
            lines << FieldText::SecretFieldChanged.arg(description.label, fieldKey(field));
            continue;
        }
        lines << FieldText::FieldChanged.arg(description.label, fieldKey(field),
                                             shownValue(description, oldValues->at(i), false),
                                             shownValue(description, newValues->at(i), false));
    }
    return lines;
}

}  // namespace zent
