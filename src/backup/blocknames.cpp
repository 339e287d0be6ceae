/*
 * Translates between block names and entries, and turns a list of names into row ticks and extra
 * block ids. The caller must supply extras, which is emptied first, while unknown may be null.
 */
#include "backup/blocknames.h"

#include "blocks/blockcatalogue.h"

#include <algorithm>

namespace zent {

QString blockName(int entry)
{
    return rowRecord(entry).name;
}

int blockEntry(const QString &name)
{
    const BlockRecord *record = recordNamed(name);
    return record ? record->entry() : 0;
}

std::optional<RowTicks> blockTicks(const QString &list, QString *unknown, QList<BlockId> *extras)
{
    RowTicks ticks{};
    extras->clear();
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A list of commas alone also lands here, since empty parts are skipped.
    if (parts.isEmpty()) {
        ticks.fill(true);
        // Entries start at 1 and index the ticks directly, so slot 0 stands for no row.
        ticks[0] = false;
        for (const BlockRecord *extra : extraRecords())
            extras->append(extra->id);
        return ticks;
    }
    for (const QString &part : parts) {
        const BlockRecord *record = recordNamed(part.trimmed());
        if (record && record->isRow()) {
            ticks[std::size_t(record->entry())] = true;
        } else if (record && extraRecords().contains(record)) {
            if (!extras->contains(record->id))
                extras->append(record->id);
        } else {
            if (unknown)
                *unknown = part.trimmed();
            // Extras named before the unknown name stay in the list, unsorted.
            return std::nullopt;
        }
    }
    std::sort(extras->begin(), extras->end());
    return ticks;
}

}  // namespace zent
