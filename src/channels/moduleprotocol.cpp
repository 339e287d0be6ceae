#include "channels/moduleprotocol.h"

#include "channels/channeltexts.h"
#include "channels/decimaltext.h"
#include "link/wiretext.h"

namespace zent {

namespace {

const QChar CR(13);

}  // namespace

ModuleRouting routeModuleAnswer(const QString &bufer)
{
    ModuleRouting r;
    if (bufer.size() < 6 && bufer.size() >= 3) {
        switch (bufer.at(2).unicode()) {
        case 'B': r.statusText = ChannelTexts::StatusB; return r;
        case 'N': r.statusText = ChannelTexts::StatusN; return r;
        case 'S': r.statusText = ChannelTexts::StatusS; return r;
        case 'Z': r.statusText = ChannelTexts::StatusZ; return r;
        default: break;
        }
    }
    // The module's checksum may hold letters of its own: it is left out of the letter tests.
    QString letters = bufer;
    if (letters.endsWith(CR))
        letters.chop(1);
    letters.chop(2);
    const qsizetype tilde = bufer.indexOf(QLatin1Char('~'));
    r.fromTilde = tilde >= 0 ? bufer.mid(tilde) : bufer;
    r.u = letters.contains(QLatin1Char('u'));
    r.U = letters.contains(QLatin1Char('U'));
    r.d = letters.contains(QLatin1Char('d'));
    r.D = letters.contains(QLatin1Char('D'));
    r.z = letters.contains(QLatin1Char('z'));
    r.Z = letters.contains(QLatin1Char('Z'));
    r.A = letters.contains(QLatin1Char('A'));
    return r;
}

QString moduleData(const QString &fromTilde)
{
    QString data = fromTilde;
    if (data.endsWith(CR))
        data.chop(1);
    data.chop(2);
    return data;
}

AnalogSetpoints parseAnalogSetpoints(const QString &fromTilde)
{
    const QString data = moduleData(fromTilde);
    AnalogSetpoints a;
    // Channel, type and unit in this order; a field that is there but not a number ends it all.
    const struct {
        std::optional<int> *field;
        qsizetype from, size;
    } numbers[] = {{&a.channel, 5, 1}, {&a.type, 6, 1}, {&a.unit, 7, 2}};
    for (const auto &n : numbers) {
        const QString text = data.mid(n.from, n.size);
        if (text.size() < n.size)
            return a;
        *n.field = wholeNumber(text);
        if (!*n.field) {
            a.badField = true;
            return a;
        }
    }
    for (int i = 0; i < 4; ++i) {
        const QString value = data.mid(9 + 5 * i, 5);
        if (value.size() < 5)
            break;
        a.limits << value;
    }
    return a;
}

bool isDiscreteAnswer(const QString &fromTilde)
{
    return moduleData(fromTilde).mid(5, 1) == QLatin1String("9");
}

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
