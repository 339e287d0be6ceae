// Fuzz target: a "КОРАЛ-К" read answer ("$ZESm" + block) taken apart, and the 79-character block
// the tab would write from what it shows.
#include "fuzzsupport.h"
#include "pumps/fixedwidth.h"
#include "pumps/koralkblock.h"

using zent::buildKoralK;
using zent::KoralKBlockLength;
using zent::KoralKLevelCount;
using zent::KoralKMiddleLength;
using zent::KoralKOutputCount;
using zent::KoralKRead;
using zent::KoralKValues;
using zent::padLevel;
using zent::parseKoralK;

namespace {

// A field is taken only whole: present exactly when the block reaches its end, with its width.
void field(const std::optional<QString> &value, const QString &block, int pos, int width)
{
    require(value.has_value() == (block.size() >= pos - 1 + width));
    require(!value || value->size() == width);
}

bool isFlag(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('1');
}

// A block in the form the tool writes: every flag "0"/"1" and a channel "1" to "8".
bool canonical(const QString &block)
{
    if (block.size() < KoralKBlockLength)
        return false;
    for (int pos : {1, 2, 62, 63, 64, 65, 66, 67, 68, 70, 74, 75, 76, 77})
        if (!isFlag(block.at(pos - 1)))
            return false;
    return block.at(68) >= QLatin1Char('1') && block.at(68) <= QLatin1Char('8');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString block = wireInput(data, size).mid(5);
    const KoralKRead r = parseKoralK(block);

    field(r.sensor, block, 3, 3);
    for (int i = 0; i < KoralKLevelCount; ++i)
        field(r.levels[i], block, 6 + 4 * i, 4);
    require(r.middleRead == (block.size() >= KoralKMiddleLength));
    require(!r.channelIndex || (*r.channelIndex >= -1 && *r.channelIndex < 8));
    require(!r.driveMode || *r.driveMode == 0 || *r.driveMode == 1);
    if (r.error)
        require(!r.enabled && !r.delay && !r.mostPumps && !r.outputs[4]);
    else if (r.middleRead)
        field(r.delay, block, 71, 3);

    // What the tab writes after this read (the emptied fields as the emptying leaves them; a read
    // that chose no channel is refused before anything is built).
    if (r.channelIndex == -1)
        return 0;
    KoralKValues v;
    v.kns = !r.bashnia.value_or(false);
    v.rotation = r.rotation.value_or(false);
    v.sensor = r.sensor.value_or(QString());
    for (int i = 0; i < KoralKLevelCount; ++i) {
        const std::optional<QString> level = padLevel(r.levels[i].value_or(QString()));
        require(level.has_value());
        v.levels[i] = *level;
    }
    v.reportingForbidden = !r.reportingAllowed.value_or(true);
    for (int i = 0; i < KoralKOutputCount; ++i)
        v.outputs[i] = r.outputs[i].value_or(false);
    v.analogSensor = !r.discreteSensor.value_or(true);
    v.driveMode = r.driveMode.value_or(0);
    v.channelIndex = r.channelIndex.value_or(0);
    v.enabled = r.enabled.value_or(false);
    v.delay = r.delay.value_or(QString());
    v.mostPumps = r.mostPumps.value_or(QString());
    const QString written = buildKoralK(v);
    require(written.size() == KoralKBlockLength);
    // A block in the tool's own form is written back exactly as it was read.
    if (canonical(block))
        require(written == block.left(KoralKBlockLength));
    return 0;
}
