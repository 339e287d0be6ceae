#include "controller/sampleblocks.h"

#include "blocks/blockcatalogue.h"
#include "controller/blockkeys.h"

namespace zent {

QMap<QString, QString> sampleBlocks()
{
    QMap<QString, QString> blocks;
    // Every block the catalogue gives a sample text.
    for (const BlockRecord *record : blockRecords())
        if (!record->sample.isEmpty())
            blocks[record->storeKey] = record->sample;
    // What is no block of the catalogue: the channels' calibration coefficients, the zero offset, a
    // parameter by code, and the clock.
    const QString module000 = QStringLiteral("000");
    for (int ch = 1; ch <= 8; ++ch)
        blocks[BlockKey::coefficient(module000, ch)] = QStringLiteral("01.000");
    blocks[BlockKey::ZeroOffset] = QStringLiteral("0012");
    blocks[BlockKey::parameter(QStringLiteral("012"))] = QStringLiteral("abc 12");
    blocks[BlockKey::ClockOffset] = QStringLiteral("0");
    return blocks;
}

}  // namespace zent
