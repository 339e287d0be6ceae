// Fuzz target: the single-value answers (period, timeout, pump-control selector, limited alarm
// mode, parameter by code) read as the panels read them, and the write commands built from what
// was read.
#include "fuzzsupport.h"
#include "settings/singlevalues.h"
#include "settings/taggedblock.h"

#include <algorithm>

using namespace zent;

namespace {

// "$ZESe": period in positions 6-8, wait in 9-12; a write goes out only with numbers that fit.
void period(const QString &answer)
{
    const std::optional<int> seconds = answerNumber(answer, 6, 3);
    if (!seconds)
        return;
    const std::optional<int> wait = answerNumber(answer, 9, 4);
    const CheckedWrite write =
        periodWrite(QString::number(*seconds), wait ? QString::number(*wait) : QString());
    require(write.command.isEmpty() != write.error.isEmpty());
    if (write.command.isEmpty())
        return;
    require(write.command.size() == 12 && write.command.startsWith(QLatin1String("!ZESE")));
    require(answerNumber(write.command, 6, 3) == seconds && answerNumber(write.command, 9, 4) == wait);
}

// "$ZESa": timeout in positions 6-8.
void timeout(const QString &answer)
{
    const std::optional<int> seconds = answerNumber(answer, 6, 3);
    if (!seconds)
        return;
    const CheckedWrite write = timeoutWrite(QString::number(*seconds));
    require(write.command.isEmpty() != write.error.isEmpty());
    if (write.command.isEmpty())
        return;
    require(write.command.size() == 8 && write.command.startsWith(QLatin1String("!ZESA")));
    require(answerNumber(write.command, 6, 3) == seconds);
}

// "$ZESx": the selector's item in position 6; never an item the list lacks.
void pumpControl(const QString &answer)
{
    for (int items : {0, 1, 3, 10}) {
        const std::optional<int> index = pumpControlIndex(answer, items);
        if (!index)
            continue;
        require(*index >= 0 && *index < items);
        require(answer.at(5) == QLatin1Char('0' + *index));
    }
}

// "$ZEX257": the channel; the spin box holds it within 0 to 16 and sends what it holds.
void limitedMode(const QString &answer)
{
    const std::optional<int> channel = limitedModeChannel(answer);
    if (!channel)
        return;
    const QString command = parameterCommand(257, QString::number(std::clamp(*channel, 0, 16)));
    require(command.startsWith(QLatin1String("!ZEX257")));
    require(wholeNumber(command.mid(7)) == std::clamp(*channel, 0, 16));
}

// "$ZEX" + code + value: the value written back under the same code is the answer's own text.
void parameter(const QString &answer)
{
    const QString code = answer.mid(4, 3);
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (code.size() != 3 || !std::all_of(code.begin(), code.end(), digit))
        return;
    const QString command = parameterCommand(code.toInt(), answer.mid(7));
    require(command == QStringLiteral("!ZEX") + code + answer.mid(7));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    period(answer);
    timeout(answer);
    pumpControl(answer);
    limitedMode(answer);
    parameter(answer);
    return 0;
}
