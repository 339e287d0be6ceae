#include "pumps/koralkblock.h"

#include "pumps/fixedwidth.h"

namespace zent {

namespace {

QChar flag(bool on)
{
    return on ? QLatin1Char('1') : QLatin1Char('0');
}

}  // namespace

KoralKRead parseKoralK(const QString &block)
{
    KoralKRead r;
    r.bashnia = blockFlag(block, 1);
    r.rotation = blockFlag(block, 2);
    r.sensor = blockField(block, 3, 3);
    for (int i = 0; i < KoralKLevelCount; ++i)
        r.levels[i] = blockField(block, 6 + 4 * i, 4);
    r.reportingAllowed = blockFlag(block, 62);
    if (block.size() < KoralKMiddleLength)
        return r;

    r.middleRead = true;
    for (int i = 0; i < 4; ++i)
        r.outputs[i] = blockFlag(block, 63 + i);
    r.discreteSensor = blockFlag(block, 67);
    if (const std::optional<bool> drive = blockFlag(block, 68))
        r.driveMode = *drive ? 1 : 0;
    if (const std::optional<QString> channel = blockField(block, 69, 1)) {
        r.channelIndex = channelItem(channel->at(0));
        if (!r.channelIndex) {
            r.error = true;
            return r;
        }
    }
    r.enabled = blockFlag(block, 70);
    r.delay = blockField(block, 71, 3);
    if (block.size() <= KoralKLongerThan)
        return r;

    for (int i = 0; i < 4; ++i)
        r.outputs[4 + i] = blockFlag(block, 74 + i);
    r.mostPumps = blockField(block, 78, 2);
    return r;
}

QString buildKoralK(const KoralKValues &v)
{
    QString s;
    s += v.kns ? QLatin1Char('0') : QLatin1Char('1');
    s += flag(v.rotation);
    s += padCut(v.sensor, 3);
    for (const QString &level : v.levels)
        s += level;
    s += v.reportingForbidden ? QLatin1Char('0') : QLatin1Char('1');
    for (int i = 0; i < 4; ++i)
        s += flag(v.outputs[i]);
    s += v.analogSensor ? QLatin1Char('0') : QLatin1Char('1');
    s += QString::number(v.driveMode);
    s += QString::number(v.channelIndex + 1);
    s += flag(v.enabled);
    s += padCut(v.delay, 3);
    for (int i = 4; i < KoralKOutputCount; ++i)
        s += flag(v.outputs[i]);
    s += padCut(v.mostPumps, 2);
    return s;
}

std::optional<QString> padLevel(const QString &level)
{
    if (level.size() > 4)
        return std::nullopt;
    return padCut(level, 4);
}

}  // namespace zent
