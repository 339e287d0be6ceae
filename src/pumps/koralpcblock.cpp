#include "pumps/koralpcblock.h"

#include "pumps/fixedwidth.h"

namespace zent {

KoralPcRead parseKoralPc(const QString &block)
{
    KoralPcRead r;
    r.rotation = blockFlag(block, 1);
    r.sensor = blockField(block, 2, 3);
    for (int i = 0; i < KoralPcPressureCount; ++i)
        r.pressures[i] = blockField(block, 5 + 4 * i, 4);
    const std::optional<QString> channel = blockField(block, 21, 1);
    r.channelIndex = channel ? channelItem(channel->at(0)) : std::nullopt;
    if (!r.channelIndex) {
        r.error = true;
        return r;
    }
    int pos = 22;
    for (int i = 0; i < KoralPcValueCount; ++i) {
        r.values[i] = blockField(block, pos, KoralPcValueWidths[i]);
        pos += KoralPcValueWidths[i];
    }
    return r;
}

QString buildKoralPc(const KoralPcValues &v)
{
    QString s;
    s += v.rotation ? QLatin1Char('1') : QLatin1Char('0');
    s += padCut(v.sensor, 3);
    for (const QString &pressure : v.pressures)
        s += padCut(pressure, 4);
    s += QString::number(v.channelIndex + 1);
    for (int i = 0; i < KoralPcValueCount; ++i)
        s += padCut(v.values[i], KoralPcValueWidths[i]);
    return s;
}

}  // namespace zent
