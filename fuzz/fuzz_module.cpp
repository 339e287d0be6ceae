// Fuzz target: an input-module answer as the controller passes it on ("$~..."): the routing and
// every answer layout read from it.
#include "channels/moduleprotocol.h"
#include "link/wiretext.h"

#include <cstddef>
#include <cstdint>

using zent::AnalogSetpoints;
using zent::coefficientText;
using zent::discreteModes;
using zent::fromWire;
using zent::isDiscreteAnswer;
using zent::moduleData;
using zent::ModuleRouting;
using zent::parseAnalogSetpoints;
using zent::routeModuleAnswer;
using zent::zeroOffsetText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = fromWire(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const ModuleRouting routing = routeModuleAnswer(answer);
    const QString &fromTilde = routing.fromTilde;
    moduleData(fromTilde);
    const AnalogSetpoints setpoints = parseAnalogSetpoints(fromTilde);
    if (setpoints.limits.size() > 4)
        __builtin_trap();
    for (const QString &limit : setpoints.limits)
        if (limit.size() != 5)
            __builtin_trap();
    if (discreteModes(fromTilde).size() > 8)
        __builtin_trap();
    isDiscreteAnswer(fromTilde);
    if (const auto coefficient = coefficientText(fromTilde); coefficient && coefficient->size() != 6)
        __builtin_trap();
    if (const auto offset = zeroOffsetText(fromTilde); offset && offset->size() != 4)
        __builtin_trap();
    return 0;
}
