#include "fields/fieldkeys.h"

#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"

namespace zent {

const FieldDescription &fieldDescription(const FieldRef &field)
{
    return blockCodec(field.entry).fields.at(field.index);
}

QString fieldKey(const FieldRef &field)
{
    return rowRecord(field.entry).name + QLatin1Char('.') + fieldDescription(field).key;
}

std::optional<FieldRef> findField(const QString &key)
{
    const qsizetype point = key.indexOf(QLatin1Char('.'));
    if (point <= 0)
        return std::nullopt;
    const BlockRecord *record = recordNamed(key.left(point));
    if (!record || record->entry() == 0)
        return std::nullopt;
    const int entry = record->entry();
    const QString fieldName = key.mid(point + 1);
    const QList<FieldDescription> &fields = blockCodec(entry).fields;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).key == fieldName)
            return FieldRef{entry, int(i)};
    return std::nullopt;
}

const FieldDescription &fieldNamed(const char *key)
{
    const std::optional<FieldRef> field = findField(QLatin1String(key));
    if (!field)
        qFatal("%s names no field", key);
    return fieldDescription(*field);
}

}  // namespace zent
