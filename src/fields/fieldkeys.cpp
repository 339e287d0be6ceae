/*
 * Translates between a field's key, such as "ftp.server", and its place in a block's description.
 * Both the exact and the wildcard search rest on the codec's field list, whose order gives a
 * FieldRef its index.
 */
#include "fields/fieldkeys.h"

#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"

#include <QRegularExpression>

namespace zent {

const FieldDescription &fieldDescription(const FieldRef &field)
{
    return blockCodecOf(field.block).fields.at(field.index);
}

QString fieldKey(const FieldRef &field)
{
    return blockRecord(field.block).name + QLatin1Char('.') + fieldDescription(field).key;
}

std::optional<FieldRef> findField(const QString &key)
{
    const qsizetype point = key.indexOf(QLatin1Char('.'));
    // A key without a point, or with nothing before it, names no block.
    if (point <= 0)
        return std::nullopt;
    const BlockRecord *record = recordNamed(key.left(point));
    if (!record)
        return std::nullopt;
    // Only the first point separates, so "phones.2.number" gives the block "phones" and the field
    // "2.number".
    const QString fieldName = key.mid(point + 1);
    const QList<FieldDescription> &fields = blockCodecOf(record->id).fields;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).key == fieldName)
            return FieldRef{record->id, int(i)};
    return std::nullopt;
}

QList<FieldRef> fieldsMatching(const QString &pattern)
{
    if (!pattern.contains(QLatin1Char('*'))) {
        const std::optional<FieldRef> field = findField(pattern);
        return field ? QList<FieldRef>{*field} : QList<FieldRef>{};
    }
    QList<FieldRef> found;
    // The expression is anchored to the whole key, and "*" also matches points, so it can span
    // several parts of a key.
    const QRegularExpression keys(QRegularExpression::wildcardToRegularExpression(pattern));
    for (const BlockRecord *record : blockRecords())
        for (int i = 0; i < int(blockCodecOf(record->id).fields.size()); ++i)
            if (const FieldRef field{record->id, i}; keys.match(fieldKey(field)).hasMatch())
                found << field;
    return found;
}

}  // namespace zent
