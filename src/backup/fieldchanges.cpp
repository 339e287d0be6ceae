/*
 * Turns two texts of one block into log lines by reading both into value lists and comparing them
 * position by position. Both texts are first brought to the form a compare uses, so a difference
 * that form drops gives no line. When the lists cannot be set against each other, a single line
 * for the whole block takes their place.
 */
#include "backup/fieldchanges.h"

#include "backup/bulkprogress.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcatalogue.h"
#include "backup/fieldset.h"
#include "fields/fieldtexts.h"

namespace zent {

namespace {

// An empty text is every field empty, so that a block written where none was lists its fields.
std::optional<QStringList> valuesOf(BlockId id, const QString &text, qsizetype fields)
{
    if (text.isEmpty())
        return QStringList(fields, QString());
    return blockValuesOf(id, text);
}

}  // namespace

QStringList fieldChangeLines(int entry, const QString &before, const QString &after)
{
    const QString old = bulkCompareText(before);
    const QString now = bulkCompareText(after);
    if (old == now)
        return {};
    const BlockRecord &record = entryRecord(entry);
    // The count comes from whichever text is not empty, so the empty side gets as many blanks:
    // with nothing before and five fields now, five empty strings stand against five values. An
    // unreadable text gives 0 here and ends in the whole-block line below.
    const qsizetype fields =
        blockValuesOf(record.id, now.isEmpty() ? old : now).value_or(QStringList()).size();
    const std::optional<QStringList> oldValues = valuesOf(record.id, old, fields);
    const std::optional<QStringList> newValues = valuesOf(record.id, now, fields);
    if (!oldValues || !newValues || oldValues->size() != newValues->size())
        return {FieldText::BlockTextChanged.arg(record.caption.trimmed())};
    QStringList lines;
    for (qsizetype i = 0; i < newValues->size(); ++i) {
        if (oldValues->at(i) == newValues->at(i))
            continue;
        const FieldRef field{record.id, int(i)};
        const FieldDescription &description = fieldDescription(field);
        // Tested before any value is formatted, so neither the old nor the new secret reaches the
        // log.
        if (description.secret) {
            lines << FieldText::SecretFieldChanged.arg(description.label, fieldKey(field));
            continue;
        }
        // Even with secrets excluded above, shownValue still masks password pairs inside an
        // ordinary text, so both sides of such a line can look alike.
        lines << FieldText::FieldChanged.arg(description.label, fieldKey(field),
                                             shownValue(description, oldValues->at(i), false),
                                             shownValue(description, newValues->at(i), false));
    }
    return lines;
}

}  // namespace zent
