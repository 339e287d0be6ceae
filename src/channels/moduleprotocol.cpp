#include "channels/moduleprotocol.h"

#include "blocks/liverecords.h"
#include "channels/channeltexts.h"
#include "link/decimaltext.h"
#include "link/wiretext.h"

namespace zent {

namespace {

const QChar CR(13);
const QString Head = QLatin1String(ModuleCommandHead);
// Setpoint, coefficient and offset writes and the zero offset go to module 000 whichever is chosen.
const QString Module000 = QStringLiteral("000");
// The channel number that stands for the discrete modes in a setpoint read or write.
const QString ModesChannel = QStringLiteral("9");

// For example, readSetpointsInner("000", 3) gives "#VLK000u3". Nothing is checked or padded here.
QString inner(const QString &module, char letter, const QString &parameters)
{
    return Head + module + QLatin1Char(letter) + parameters;
}

}  // namespace

QString readSetpointsInner(const QString &module, int channel)
{
    return inner(module, 'u', QString::number(channel));
}

QString readModesInner(const QString &module)
{
    return inner(module, 'u', ModesChannel);
}

// The parts are joined without separators, so unit must have the two digits unitCode gives and
// each value its fixed width, or the later fields shift.
QString writeSetpointsInner(int channel, int sensorType, const QString &unit, const QStringList &values)
{
    return inner(Module000, 'U',
                 QString::number(channel) + QString::number(sensorType) + unit + values.join(QString()));
}

QString writeModesInner(const QString &module, const QString &modes)
{
    return inner(module, 'U', ModesChannel + modes);
}

QString readCoefficientInner(const QString &module, int channel)
{
    return inner(module, 'd', QString::number(channel));
}

QString writeCoefficientInner(int channel, const QString &coefficient)
{
    return inner(Module000, 'D', QString::number(channel) + coefficient);
}

QString readZeroOffsetInner()
{
    return inner(Module000, 'z', QStringLiteral("0"));
}

QString writeZeroOffsetInner(const QString &offset)
{
    return inner(Module000, 'Z', QStringLiteral("0") + offset);
}

QString automaticZeroOffsetInner()
{
    return inner(Module000, 'Z', QStringLiteral("A"));
}

QString unitCode(int index)
{
    if (index < 0)
        return QStringLiteral("19");
    // Index 7 gives "07", and index 12 goes through "012" to "12". The index must stay below 100,
    // as only the last two characters are kept.
    return (QStringLiteral("0") + QString::number(index)).right(2);
}

ModuleRouting routeModuleAnswer(const QString &answer)
{
    ModuleRouting routing;
    // Only an answer of three to five characters can be a status answer; a letter not listed here
    // falls through to the ordinary routing.
    if (answer.size() < 6 && answer.size() >= 3) {
        switch (answer.at(2).unicode()) {
        case 'B': routing.statusText = ChannelTexts::ModulePollingBlocked; return routing;
        case 'N': routing.statusText = ChannelTexts::ModuleAbsent; return routing;
        case 'S': routing.statusText = ChannelTexts::ModuleLinkError; return routing;
        case 'Z': routing.statusText = ChannelTexts::ModuleCommandRejected; return routing;
        default: break;
        }
    }
    // The module's checksum may hold letters of its own: it is left out of the letter tests.
    QString letters = answer;
    // The CR has to go first, or the two characters chopped next would be the CR and half of the
    // checksum.
    if (letters.endsWith(CR))
        letters.chop(1);
    letters.chop(2);
    const qsizetype tilde = answer.indexOf(QLatin1Char('~'));
    routing.fromTilde = tilde >= 0 ? answer.mid(tilde) : answer;
    // The tests are case-sensitive and independent of each other, so one answer can set several
    // flags.
    routing.setpointsRead = letters.contains(QLatin1Char('u'));
    routing.setpointsWritten = letters.contains(QLatin1Char('U'));
    routing.coefficientRead = letters.contains(QLatin1Char('d'));
    routing.coefficientWritten = letters.contains(QLatin1Char('D'));
    routing.zeroOffsetRead = letters.contains(QLatin1Char('z'));
    routing.zeroOffsetWritten = letters.contains(QLatin1Char('Z'));
    routing.calibrationWritten = letters.contains(QLatin1Char('A'));
    return routing;
}

QString moduleData(const QString &fromTilde)
{
    QString data = fromTilde;
    if (data.endsWith(CR))
        data.chop(1);
    // Chopping a text shorter than two characters leaves it empty, so the layout functions simply
    // find no field.
    data.chop(2);
    return data;
}

AnalogSetpoints parseAnalogSetpoints(const QString &fromTilde)
{
    const QString data = moduleData(fromTilde);
    AnalogSetpoints setpoints;
    // Channel, type and unit in this order; a field that is there but not a number ends it all.
    const struct {
        std::optional<int> *field;
        qsizetype from, size;
    } numbers[] = {{&setpoints.channel, 5, 1}, {&setpoints.type, 6, 1}, {&setpoints.unit, 7, 2}};
    // A missing field ends the parse with badField still false; the fields read before it stay
    // set.
    for (const auto &number : numbers) {
        const QString text = data.mid(number.from, number.size);
        if (text.size() < number.size)
            return setpoints;
        *number.field = wholeNumber(text);
        if (!*number.field) {
            setpoints.badField = true;
            return setpoints;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // The limits start at indexes 9, 14, 19 and 24. Data of 22 characters yields two of them,
        // as only three characters are left for the third.
        const QString value = data.mid(9 + 5 * i, 5);
        if (value.size() < 5)
            break;
        setpoints.limits << value;
    }
    return setpoints;
}

bool isDiscreteAnswer(const QString &fromTilde)
{
    return moduleData(fromTilde).mid(5, 1) == QLatin1String("9");
}

// The "9" is not tested here, so isDiscreteAnswer has to be asked first.
QString discreteModes(const QString &fromTilde)
{
    return moduleData(fromTilde).mid(6, 8);
}

std::optional<QString> coefficientText(const QString &fromTilde)
{
    const QString text = moduleData(fromTilde).mid(6, 6);
    return text.size() == 6 ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> zeroOffsetText(const QString &fromTilde)
{
    const QString text = moduleData(fromTilde).mid(6, 4);
    return text.size() == 4 ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace zent
