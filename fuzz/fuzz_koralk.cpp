// Fuzz target: a "КОРАЛ-К" read answer ("$ZESm" + block) taken apart, and the 79-character block
// the tab would write from what it shows.
#include "fuzzsupport.h"
#include "pumps/fixedwidth.h"
#include "pumps/koralkblock.h"

using namespace zent;

namespace {

// A field is taken only whole: present exactly when the block reaches its end, with its width.
void field(const std::optional<QString> &value, const QString &block, int position, int width)
{
    require(value.has_value() == (block.size() >= position - 1 + width));
    require(!value || value->size() == width);
}

bool isFlag(QChar character)
{
    return character == QLatin1Char('0') || character == QLatin1Char('1');
}

// A block in the form the tool writes: every flag "0"/"1" and a channel "1" to "8".
bool canonical(const QString &block)
{
    if (block.size() < KoralKBlockLength)
        return false;
    for (int position : {1, 2, 62, 63, 64, 65, 66, 67, 68, 70, 74, 75, 76, 77})
        if (!isFlag(block.at(position - 1)))
            return false;
    return block.at(68) >= QLatin1Char('1') && block.at(68) <= QLatin1Char('8');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString block = wireInput(data, size).mid(5);
    const KoralKRead read = parseKoralK(block);

    field(read.sensor, block, 3, 3);
    for (int i = 0; i < KoralKLevelCount; ++i)
        field(read.levels[i], block, 6 + 4 * i, 4);
    require(read.middleRead == (block.size() >= KoralKMiddleMinLength));
    require(!read.channelIndex || (*read.channelIndex >= -1 && *read.channelIndex < 8));
    require(!read.driveMode || *read.driveMode == 0 || *read.driveMode == 1);
    if (read.error)
        require(!read.enabled && !read.delay && !read.mostPumps && !read.outputs[4]);
    else if (read.middleRead)
        field(read.delay, block, 71, 3);

    // What the tab writes after this read (the emptied fields as the emptying leaves them; a read
    // that chose no channel is refused before anything is built).
    if (read.channelIndex == -1)
        return 0;
    KoralKValues values;
    values.pumpingStationMode = !read.towerMode.value_or(false);
    values.rotation = read.rotation.value_or(false);
    values.sensor = read.sensor.value_or(QString());
    for (int i = 0; i < KoralKLevelCount; ++i) {
        const std::optional<QString> level = padLevel(read.levels[i].value_or(QString()));
        require(level.has_value());
        values.levels[i] = *level;
    }
    values.reportingForbidden = !read.reportingAllowed.value_or(true);
    for (int i = 0; i < KoralKOutputCount; ++i)
        values.outputs[i] = read.outputs[i].value_or(false);
    values.analogSensor = !read.discreteSensor.value_or(true);
    values.driveMode = read.driveMode.value_or(0);
    values.channelIndex = read.channelIndex.value_or(0);
    values.enabled = read.enabled.value_or(false);
    values.delay = read.delay.value_or(QString());
    values.mostPumps = read.mostPumps.value_or(QString());
    const QString written = buildKoralK(values);
    require(written.size() == KoralKBlockLength);
    // A block in the tool's own form is written back exactly as it was read.
    if (canonical(block))
        require(written == block.left(KoralKBlockLength));
    return 0;
}
