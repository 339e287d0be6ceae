/*
 * Connects block texts with their named fields through each block's codec, which supplies the
 * reader, the builder, the field descriptions and a length limit. Reading a text into values is
 * the base for the rest: the row check runs over those values, and applyFields changes some of
 * them and builds the text anew. applyFields works on copies and hands back either the complete
 * edit or the rows and extras as given with an error.
 */
#include "backup/fieldset.h"

#include "backup/blocknames.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcodec.h"
#include "fields/fieldtexts.h"
#include "fields/fieldvalue.h"

#include <map>

namespace zent {

std::optional<QStringList> blockValuesOf(BlockId block, const QString &text)
{
    const BlockCodec &codec = blockCodecOf(block);
    // A codec may come without a reader; its block then counts as one that cannot be taken apart.
    if (!codec.read)
        return std::nullopt;
    std::optional<QStringList> values = codec.read(trimControl(text));
    // A list of another length is rejected, so callers may use one index for both the values and
    // codec.fields.
    if (values && values->size() != codec.fields.size())
        return std::nullopt;
    return values;
}

std::optional<QStringList> blockValues(int entry, const QString &text)
{
    return blockValuesOf(rowRecord(entry).id, text);
}

std::optional<QString> rowFieldProblem(int entry, const QString &text)
{
    const QString trimmed = trimControl(text);
    const BlockCodec &codec = blockCodec(entry);
    const QString caption = rowRecord(entry).caption.trimmed();
    // A text that cannot be read skips the field checks but still meets the length check below.
    if (const std::optional<QStringList> values = blockValues(entry, trimmed)) {
        for (qsizetype i = 0; i < codec.fields.size(); ++i) {
            const FieldDescription &description = codec.fields.at(i);
            if (const std::optional<QString> problem = valueProblem(description, values->at(i)))
                return FieldText::RowField.arg(caption, description.label,
                                               fieldKey({rowRecord(entry).id, int(i)}), *problem);
        }
    }
    // Comes after the fields, so a message naming the field at fault wins over the general one. A
    // maxLength of 0 means no limit.
    if (codec.maxLength > 0 && trimmed.size() > codec.maxLength)
        return FieldText::RowTooLong.arg(caption).arg(trimmed.size()).arg(codec.maxLength);
    return std::nullopt;
}

QString shownValue(const FieldDescription &description, const QString &value, bool showSecrets)
{
    // An empty value is returned as it is even for a secret, so a reader can tell an unset secret
    // from a hidden one.
    if (showSecrets || value.isEmpty())
        return value;
    if (description.secret)
        return FieldText::Hidden;
    return maskPassword(value);
}

FieldEdit applyFields(const RowTexts &rows, const ExtraTexts &extras,
                      const QList<std::pair<FieldRef, QString>> &assignments)
{
    FieldEdit edit;
    edit.rows = rows;
    edit.extras = extras;
    // The first refusal, with every block as it was given: nothing of a block built before it stays.
    const auto refuse = [&rows, &extras](const QString &error) {
        // Starts from a fresh FieldEdit rather than the one being filled, so the change lists of
        // earlier blocks are dropped along with their texts.
        FieldEdit refused;
        refused.rows = rows;
        refused.extras = extras;
        refused.error = error;
        return refused;
    };
    // Grouping lets a block be read and built once for all its assignments, so values that only
    // fit together are checked together by the builder. The map is ordered by block id, so with
    // several bad blocks the lowest id is the one reported, whatever the order of the assignments.
    std::map<BlockId, QList<std::pair<int, QString>>> byBlock;
    for (const auto &[field, value] : assignments)
        byBlock[field.block].append({field.index, value});
    for (const auto &[block, values] : byBlock) {
        const BlockRecord &record = blockRecord(block);
        const int entry = record.entry();
        const QString text = record.isRow() ? rows.at(std::size_t(entry)) : extras.value(block);
        const BlockCodec &codec = blockCodecOf(block);
        const std::optional<QStringList> before = blockValuesOf(block, text);
        if (!before)
            return refuse(FieldText::BlockUnreadable.arg(record.name));
        QStringList after = *before;
        // Assignments to one field run in the order given and the last one stays: field 2 set to 5
        // and then to 7 ends as 7. Each is still checked, so a bad earlier value refuses the edit
        // even if a later one would replace it.
        for (const auto &[index, given] : values) {
            const FieldDescription &description = codec.fields.at(index);
            const QString value = normalizedValue(description, given);
            if (const std::optional<QString> problem = valueProblem(description, value))
                return refuse(fieldKey({block, index}) + QStringLiteral(": ") + *problem);
            after[index] = value;
        }
        // The builder gets the full value list, untouched fields included, and may refuse a
        // combination whose single values all passed.
        const BuiltBlock built = codec.build(after);
        if (!built.error.isEmpty())
            return refuse(built.error);
        // What would not go out as a row either is not set: a value the tab's check lets through
        // may still break its block (a limit ending in a blank, which the write trims away).
        if (record.isRow())
            if (const std::optional<QString> problem = bulkRowProblem(entry, built.text))
                return refuse(*problem);
        // What the block holds once written, as the controller will read it back.
        const QStringList written = blockValuesOf(block, built.text).value_or(after);
        // Compared by value, not by text: an assignment that leaves every field as it was keeps
        // the block's old text, even if the builder would have spelled it differently.
        if (written == *before)
            continue;
        // Both lists have one value per codec field, so the index fits both. Changes are taken
        // from the values read back, so they show what the built text holds rather than what was
        // typed.
        for (qsizetype i = 0; i < written.size(); ++i)
            if (written.at(i) != before->at(i))
                edit.changes.append({{block, int(i)}, before->at(i), written.at(i)});
        // Rows sit in a fixed place by entry, while extra blocks are keyed by id, and insert also
        // adds one that had no text yet.
        if (record.isRow()) {
            edit.rows[std::size_t(entry)] = built.text;
            edit.changedEntries.append(entry);
        } else {
            edit.extras.insert(block, built.text);
            edit.changedExtras.append(block);
        }
    }
    return edit;
}

}  // namespace zent
