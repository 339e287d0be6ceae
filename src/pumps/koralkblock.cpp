/*
 * Turns the setpoint block into typed fields and back, by fixed positions. Reading goes in stages
 * by the block's length and returns early, leaving later fields empty; building appends the fields
 * in the same order and does not check the total length.
 */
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
    KoralKRead read;
    read.towerMode = blockFlag(block, 1);
    read.rotation = blockFlag(block, 2);
    read.sensor = blockField(block, 3, 3);
    // The last level, i = 13, starts at 6 + 52 = 58 and ends at 61, just before the reporting
    // flag.
    for (int i = 0; i < KoralKLevelCount; ++i)
        read.levels[i] = blockField(block, 6 + 4 * i, 4);
    read.reportingAllowed = blockFlag(block, 62);
    if (block.size() < KoralKMiddleMinLength)
        return read;

    read.middleRead = true;
    for (int i = 0; i < 4; ++i)
        read.outputs[i] = blockFlag(block, 63 + i);
    read.discreteSensor = blockFlag(block, 67);
    if (const std::optional<bool> drive = blockFlag(block, 68))
        read.driveMode = *drive ? 1 : 0;
    // A block of 67 or 68 characters has no channel, which is no error; a non-digit is one, and
    // ends the parse with middleRead already true.
    if (const std::optional<QString> channel = blockField(block, 69, 1)) {
        read.channelIndex = channelItemIndex(channel->at(0));
        if (!read.channelIndex) {
            read.error = true;
            return read;
        }
    }
    read.enabled = blockFlag(block, 70);
    read.delay = blockField(block, 71, 3);
    if (block.size() <= KoralKMiddleMaxLength)
        return read;

    for (int i = 0; i < 4; ++i)
        read.outputs[4 + i] = blockFlag(block, 74 + i);
    read.mostPumps = blockField(block, 78, 2);
    return read;
}

QString buildKoralK(const KoralKValues &values)
{
    QString block;
    block += values.pumpingStationMode ? QLatin1Char('0') : QLatin1Char('1');
    block += flag(values.rotation);
    block += padCut(values.sensor, 3);
    // Appended as they are: 14 levels of 4 characters take the block from 5 to 61, and a shorter
    // one would shift every later field.
    for (const QString &level : values.levels)
        block += level;
    block += values.reportingForbidden ? QLatin1Char('0') : QLatin1Char('1');
    for (int i = 0; i < 4; ++i)
        block += flag(values.outputs[i]);
    block += values.analogSensor ? QLatin1Char('0') : QLatin1Char('1');
    block += QString::number(values.driveMode);
    block += QString::number(values.channelIndex + 1);
    block += flag(values.enabled);
    block += padCut(values.delay, 3);
    for (int i = 4; i < KoralKOutputCount; ++i)
        block += flag(values.outputs[i]);
    block += padCut(values.mostPumps, 2);
    return block;
}

std::optional<QString> padLevel(const QString &level)
{
    // Refused because padCut would drop the leading digit: "12345" would become "2345".
    if (level.size() > 4)
        return std::nullopt;
    return padCut(level, 4);
}

}  // namespace zent
