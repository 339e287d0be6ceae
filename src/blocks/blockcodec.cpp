#include "blocks/blockcodec.h"

#include "blocks/blockcatalogue.h"
#include "blocks/blockcodecs.h"

#include <array>

namespace zent {

bool flagOn(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

const BlockCodec &blockCodec(int entry)
{
    static const std::array<BlockCodec, BulkRowCount> codecs = [] {
        std::array<BlockCodec, BulkRowCount> all;
        for (int row = 1; row <= BulkRowCount; ++row)
            all[std::size_t(row - 1)] = rowRecord(row).codec(rowRecord(row));
        return all;
    }();
    return codecs.at(std::size_t(entry - 1));
}

}  // namespace zent
