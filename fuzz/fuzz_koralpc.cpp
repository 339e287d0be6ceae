// Fuzz target: a "КОРАЛ-ПЧ" read answer ("$ZESp" + block) taken apart, and the 35-character block
// the tab would write from what it shows.
#include "fuzzsupport.h"
#include "pumps/koralpcblock.h"

using namespace zent;

namespace {

void field(const std::optional<QString> &value, const QString &block, int position, int width)
{
    require(value.has_value() == (block.size() >= position - 1 + width));
    require(!value || value->size() == width);
}

// A block in the form the tool writes: rotation "0"/"1" and a channel "1" to "8".
bool canonical(const QString &block)
{
    return block.size() >= KoralPcBlockLength
        && (block.at(0) == QLatin1Char('0') || block.at(0) == QLatin1Char('1'))
        && block.at(20) >= QLatin1Char('1') && block.at(20) <= QLatin1Char('8');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString block = wireInput(data, size).mid(5);
    const KoralPcRead read = parseKoralPc(block);

    field(read.sensor, block, 2, 3);
    for (int i = 0; i < KoralPcPressureCount; ++i)
        field(read.pressures[i], block, 5 + 4 * i, 4);
    require(read.error == !read.channelIndex);
    if (read.error) {
        for (const std::optional<QString> &value : read.values)
            require(!value);
        return 0;
    }
    require(*read.channelIndex >= -1 && *read.channelIndex < 8);
    int position = 22;
    for (int i = 0; i < KoralPcValueCount; ++i) {
        field(read.values[i], block, position, KoralPcValueWidths[i]);
        position += KoralPcValueWidths[i];
    }

    // What the tab writes after this read; a read that chose no channel is refused.
    if (*read.channelIndex < 0)
        return 0;
    KoralPcValues values;
    values.rotation = read.rotation.value_or(false);
    values.sensor = read.sensor.value_or(QString());
    for (int i = 0; i < KoralPcPressureCount; ++i)
        values.pressures[i] = read.pressures[i].value_or(QString());
    values.channelIndex = *read.channelIndex;
    for (int i = 0; i < KoralPcValueCount; ++i)
        values.values[i] = read.values[i].value_or(QString());
    const QString written = buildKoralPc(values);
    require(written.size() == KoralPcBlockLength);
    if (canonical(block))
        require(written == block.left(KoralPcBlockLength));
    return 0;
}
