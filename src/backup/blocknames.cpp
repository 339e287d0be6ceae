#include "backup/blocknames.h"

#include <array>

namespace {

const std::array<const char *, BulkRowCount> names{
    "calibration", "channel1", "channel2",    "channel3",    "channel4", "channel5",  "channel6",
    "channel7",    "channel8", "discrete000", "discrete999", "period",   "timeout",   "configuration",
    "ftp",         "phones",   "permissions", "koral-k",     "ntp",      "koral-pch", "pumps",
};

}  // namespace

QString blockName(int entry)
{
    return QString::fromLatin1(names.at(std::size_t(entry - 1)));
}

int blockEntry(const QString &name)
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (name.compare(QLatin1String(names.at(std::size_t(entry - 1))), Qt::CaseInsensitive) == 0)
            return entry;
    return 0;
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
