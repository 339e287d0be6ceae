/*
 * Builds the codec table on the first lookup, by calling the makers the records name, and serves
 * later lookups from it by block id or by row entry.
 */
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

const BlockCodec &blockCodecOf(BlockId id)
{
    static const std::array<BlockCodec, BlockCount> codecs = [] {
        std::array<BlockCodec, BlockCount> all;
        // A record with no maker leaves its slot default-built: read and build are empty functions
        // there and must not be called.
        for (const BlockRecord *record : blockRecords())
            if (record->codec)
                all[std::size_t(record->id)] = record->codec(*record);
        return all;
    }();
    return codecs.at(std::size_t(id));
}

const BlockCodec &blockCodec(int entry)
{
    return blockCodecOf(rowRecord(entry).id);
}

}  // namespace zent
