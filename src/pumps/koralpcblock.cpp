/*
 * Both directions walk one layout: flag, three-character sensor, four pressures of four, one
 * channel digit, then KoralPcValueWidths, so 1 + 3 + 16 + 1 + 14 = 35 characters. A change to one
 * needs the same change to the other.
 */
#include "pumps/koralpcblock.h"

#include "pumps/fixedwidth.h"

namespace zent {

KoralPcRead parseKoralPc(const QString &block)
{
    KoralPcRead read;
    read.rotation = blockFlag(block, 1);
    read.sensor = blockField(block, 2, 3);
    // The pressures start at 5, 9, 13 and 17; the last ends at 20, just before the channel.
    for (int i = 0; i < KoralPcPressureCount; ++i)
        read.pressures[i] = blockField(block, 5 + 4 * i, 4);
    const std::optional<QString> channel = blockField(block, 21, 1);
    read.channelIndex = channel ? channelItemIndex(channel->at(0)) : std::nullopt;
    if (!read.channelIndex) {
        read.error = true;
        return read;
    }
    int position = 22;
    for (int i = 0; i < KoralPcValueCount; ++i) {
        read.values[i] = blockField(block, position, KoralPcValueWidths[i]);
        position += KoralPcValueWidths[i];
    }
    return read;
}

QString buildKoralPc(const KoralPcValues &values)
{
    QString block;
    block += values.rotation ? QLatin1Char('1') : QLatin1Char('0');
    block += padCut(values.sensor, 3);
    for (const QString &pressure : values.pressures)
        block += padCut(pressure, 4);
    // Must stay one character, or every later field shifts; index 7 becomes "8".
    block += QString::number(values.channelIndex + 1);
    for (int i = 0; i < KoralPcValueCount; ++i)
        block += padCut(values.values[i], KoralPcValueWidths[i]);
    return block;
}

}  // namespace zent
