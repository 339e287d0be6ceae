#include "backup/blocknames.h"

#include "blocks/blockcatalogue.h"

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

std::optional<RowTicks> blockTicks(const QString &list, QString *unknown)
{
    RowTicks ticks{};
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        ticks.fill(true);
        ticks[0] = false;
        return ticks;
    }
    for (const QString &part : parts) {
        const int entry = blockEntry(part.trimmed());
        if (entry == 0) {
            if (unknown)
                *unknown = part.trimmed();
            return std::nullopt;
        }
        ticks[std::size_t(entry)] = true;
    }
    return ticks;
}

}  // namespace zent
