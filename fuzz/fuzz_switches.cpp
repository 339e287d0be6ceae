// Fuzz target: an alarm switch answer ("$ZECr" + eight characters) read into the eight switches and
// written back.
#include "fuzzsupport.h"
#include "settings/phonerecords.h"

using namespace zent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    const QVector<bool> on = switchesFromAnswer(answer);
    require(on.size() == SwitchCount);

    // The write command carries one "1"/"0" per switch: on exactly where the answer had a
    // character other than "0" (a missing one reads as off).
    const QString command = switchesCommand(on);
    require(command.size() == 5 + SwitchCount && command.startsWith(QLatin1String("!ZECR")));
    for (int k = 0; k < SwitchCount; ++k) {
        const bool expected = 5 + k < answer.size() && answer.at(5 + k) != QLatin1Char('0');
        require(command.at(5 + k) == (expected ? QLatin1Char('1') : QLatin1Char('0')));
    }
    return 0;
}
