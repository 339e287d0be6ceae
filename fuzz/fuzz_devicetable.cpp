// Fuzz target: a device table answer ("$ZESc" + payload) taken apart into rows and built back.
#include "fuzzsupport.h"
#include "settings/devicetable.h"

using namespace zent;

namespace {

bool known(const QStringList &list, const QString &text)
{
    return text.isEmpty() || list.contains(text);
}

bool complete(const DeviceRow &row)
{
    return !row.type.isEmpty() && !row.speed.isEmpty() && row.number.size() == 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    const QVector<DeviceRow> rows = parseDeviceTable(answer);

    // The grid holds MaxDevices rows; a cell shows a list entry, a three-character number, one flag.
    require(rows.size() <= MaxDevices);
    bool allComplete = !rows.isEmpty();
    bool allFlagged = true;
    bool noneFlagged = true;
    for (const DeviceRow &row : rows) {
        require(known(deviceTypeNames(), row.type) && known(lineSpeeds(), row.speed));
        require(row.number.size() <= 3 && row.flag.size() <= 1);
        allComplete = allComplete && complete(row);
        allFlagged = allFlagged && row.flag.size() == 1;
        noneFlagged = noneFlagged && row.flag.isEmpty();
    }

    // Rows read whole are written back in the fixed layout and read again as they were.
    if (allComplete && (allFlagged || noneFlagged)) {
        const QString payload = deviceTablePayload(rows);
        require(payload.size() == 2 + 5 * rows.size() + 1 + (allFlagged ? rows.size() : 0));
        require(parseDeviceTable(QStringLiteral("$ZESc") + payload) == rows);
    }
    return 0;
}
