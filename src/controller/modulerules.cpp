// The input modules behind the controller. Module commands: "#VLK", module, letter, parameters
// (checksum and CR already removed); a command a module does not know (another module's channel,
// a malformed read) gets no data answer, and the controller then answers "$~Z" by itself.
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "controller/blockkeys.h"
#include "controller/controllermodel.h"
#include "controller/controllerrules.h"

namespace zent {

namespace {

const QString Refusal = ControllerModel::moduleStatusAnswer(RefusalLetter);
const QString Module000 = QStringLiteral("000");

// Module 000 has eight analog channels and the discrete inputs' modes (channel 9); module 999 only
// the discrete inputs' modes.
bool hasChannel(const QString &module, int channel)
{
    if (module == Module000)
        return channel >= 1 && channel <= 9;
    return module == QLatin1String("999") && channel == 9;
}

// A block reply as the module's answer: "$", the data, the module checksum and CR.
std::optional<ControllerReply> framed(ControllerReply reply)
{
    if (!reply.needsController && reply.answer != Refusal)
        reply.answer = ControllerModel::moduleAnswer(reply.answer);
    return reply;
}

// "u" reads a channel's setpoint record, "U" writes it: 24 characters, the discrete modes 9.
std::optional<ControllerReply> setpoints(ControllerModel &model, const QString &module, QChar letter,
                                         const QString &rest, const QString &head)
{
    const int channel = rest.left(1).toInt();
    if (!hasChannel(module, channel))
        return std::nullopt;
    // The store key of the channel's block, as the catalogue names it.
    const BlockRecord *block =
        recordReadBy(QLatin1String(ModuleCommandHead) + module + QLatin1Char('u') + QString::number(channel));
    if (!block)
        return std::nullopt;
    const QString &key = block->storeKey;
    if (letter == QLatin1Char('u'))
        return rest.size() == 1 ? framed(model.readBlock(key, head, Refusal)) : std::nullopt;
    if (rest.size() != (channel == 9 ? 9 : 24))
        return std::nullopt;
    return framed(model.writeBlock(key, rest, head, Refusal));
}

// "d" reads a channel's calibration coefficient, "D" writes it (channel and six characters).
std::optional<ControllerReply> coefficient(ControllerModel &model, const QString &module, QChar letter,
                                           const QString &rest, const QString &head)
{
    const int channel = rest.left(1).toInt();
    if (module != Module000 || channel < 1 || channel > 8)
        return std::nullopt;
    const QString key = BlockKey::coefficient(module, channel);
    const QString channelHead = head + rest.left(1);
    if (letter == QLatin1Char('d'))
        return rest.size() == 1 ? framed(model.readBlock(key, channelHead, Refusal)) : std::nullopt;
    if (rest.size() != 7)
        return std::nullopt;
    return framed(model.writeBlock(key, rest.mid(1, 6), channelHead, Refusal));
}

// "z0" reads the zero offset, "Z0" and four characters writes it, "ZA" has the module measure it.
std::optional<ControllerReply> zeroOffset(ControllerModel &model, const QString &module, QChar letter,
                                          const QString &rest, const QString &head)
{
    if (module != Module000)
        return std::nullopt;
    if (rest == QLatin1String("0"))
        return framed(model.readBlock(BlockKey::ZeroOffset, head + rest, Refusal));
    if (letter != QLatin1Char('Z'))
        return std::nullopt;
    if (rest == QLatin1String("A"))  // measured with the input open
        return framed(model.writeBlock(BlockKey::ZeroOffset, QStringLiteral("0007"), head + rest, Refusal));
    if (rest.size() == 5 && rest.startsWith(QLatin1Char('0')))
        return framed(
            model.writeBlock(BlockKey::ZeroOffset, rest.mid(1, 4), head + QLatin1Char('0'), Refusal));
    return std::nullopt;
}

// The calibration block of module 000, read and written whole only by the data tab.
std::optional<ControllerReply> calibration(ControllerModel &model, const QString &inner)
{
    const BlockRecord &calibration = blockRecord(BlockId::Calibration);
    const qsizetype head = calibration.writeHead.size();
    // The answers repeat the command from the module on: "~000a", "~000A".
    if (inner == calibration.read)
        return framed(model.readBlock(calibration.storeKey, QLatin1Char('~') + inner.mid(4, 4), Refusal));
    if (inner.startsWith(calibration.writeHead))
        return framed(model.writeBlock(calibration.storeKey, inner.mid(head),
                                       QLatin1Char('~') + inner.mid(4, head - 4), Refusal));
    return std::nullopt;
}

}  // namespace

void installModuleRules(ControllerModel &model)
{
    model.addModuleRule([&model](const QString &inner) -> std::optional<ControllerReply> {
        if (inner.size() < 9 || !inner.startsWith(QLatin1String(ModuleCommandHead)))
            return std::nullopt;
        const QString module = inner.mid(4, 3);
        const QChar letter = inner.at(7);
        const QString rest = inner.mid(8);
        const QString head = QLatin1Char('~') + module + letter;
        switch (letter.toLower().unicode()) {
        case 'u': return setpoints(model, module, letter, rest, head);
        case 'd': return coefficient(model, module, letter, rest, head);
        case 'z': return zeroOffset(model, module, letter, rest, head);
        case 'a': return calibration(model, inner);
        default: return std::nullopt;
        }
    });
}

}  // namespace zent
