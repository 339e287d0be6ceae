// Fuzz target: an input-module answer as the controller passes it on ("$~..."): the routing and
// every answer layout read from it.
#include "channels/moduleprotocol.h"
#include "fuzzsupport.h"

using namespace zent;

namespace {

const QChar CR(13);

// The flags in one list, to compare two routings.
QList<bool> flags(const ModuleRouting &routing)
{
    return {routing.setpointsRead,      routing.setpointsWritten, routing.coefficientRead,
            routing.coefficientWritten, routing.zeroOffsetRead,   routing.zeroOffsetWritten,
            routing.calibrationWritten};
}

// The answer with its module checksum (the two characters before a final CR) made of other letters.
QString withOtherChecksum(const QString &answer)
{
    QString other = answer;
    const qsizetype at = other.size() - (other.endsWith(CR) ? 3 : 2);
    other.replace(at, 2, QStringLiteral("uZ"));
    return other;
}

void checkRouting(const QString &answer, const ModuleRouting &routing)
{
    if (!routing.statusText.isEmpty()) {
        // A status answer: a short "$~" and its letter, and nothing else runs.
        require(answer.size() < 6 && flags(routing) == QList<bool>(7, false));
        return;
    }
    // Each flag is its letter found outside the module's checksum: whatever the checksum holds
    // routes nothing.
    QString letters = answer;
    if (letters.endsWith(CR))
        letters.chop(1);
    letters.chop(2);
    const char *names = "uUdDzZA";
    const QList<bool> set = flags(routing);
    for (int i = 0; i < 7; ++i)
        require(set.at(i) == letters.contains(QLatin1Char(names[i])));
    if (answer.size() >= 6)
        require(flags(routeModuleAnswer(withOtherChecksum(answer))) == set);
}

void checkSetpoints(const QString &fromTilde)
{
    const AnalogSetpoints setpoints = parseAnalogSetpoints(fromTilde);
    require(setpoints.limits.size() <= 4);
    for (const QString &limit : setpoints.limits)
        require(limit.size() == 5);
    if (setpoints.badField)
        require(setpoints.limits.isEmpty());
    // A record read back and written unchanged sends the same 24 characters: channel, type, unit
    // and the four limits stand where the reader found them.
    const QString data = moduleData(fromTilde);
    if (setpoints.limits.size() == 4 && data.size() > 5 && onlyDecimalDigits(data.mid(5, 4)))
        require(writeSetpointsInner(*setpoints.channel, *setpoints.type, unitCode(*setpoints.unit),
                                    QStringList(setpoints.limits.cbegin(), setpoints.limits.cend()))
                == QStringLiteral("#VLK000U") + data.mid(5, 24));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    const ModuleRouting routing = routeModuleAnswer(answer);
    checkRouting(answer, routing);
    const QString &fromTilde = routing.fromTilde;
    checkSetpoints(fromTilde);
    require(discreteModes(fromTilde).size() <= 8);
    isDiscreteAnswer(fromTilde);
    // A coefficient is read only whole, and written back as it was read.
    if (const auto coefficient = coefficientText(fromTilde)) {
        require(coefficient->size() == 6);
        const QString channel = moduleData(fromTilde).mid(5, 1);
        if (!channel.isEmpty() && onlyDecimalDigits(channel))
            require(writeCoefficientInner(channel.toInt(), *coefficient)
                    == QStringLiteral("#VLK000D") + moduleData(fromTilde).mid(5, 7));
    }
    if (const auto offset = zeroOffsetText(fromTilde))
        require(offset->size() == 4);
    return 0;
}
