// ports and blocks, which need no controller; version, clock and state, one question each.
#include "backup/blocknames.h"
#include "channels/channeltexts.h"
#include "livestate/stateanswer.h"
#include "cli/clicommands.h"
#include "cli/cliline.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "blocks/liverecords.h"
#include "cli/fieldline.h"
#include "link/dispatcher.h"
#include "link/serialportio.h"
#include "link/statustext.h"

#include <QJsonArray>
#include <QSerialPortInfo>
#include <algorithm>

using namespace zent;

namespace {

// The id as at least four lower-case hex digits, zero-filled: 0x12 gives "0012". A port that
// reports no id gives an empty string, so that a missing id is not mistaken for 0000.
QString hexId(bool has, quint16 id)
{
    return has ? QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')) : QString();
}

// Opens the port and asks one question. The answer when the controller gave the asked letter in
// position 5; otherwise nothing, with the reason said (refusal: the text to say when another
// answer came) and the exit code set.
std::optional<QString> askFor(const CliRequest &request, const CliOutput &out, const QString &command,
                              QChar letter, const QString &refusal, int *code)
{
    *code = ExitController;
    // The line lives only for this call, so each of these commands opens the port for its one
    // question and lets it go on return.
    CliLine line(std::make_unique<SerialPortIo>(), request.timeoutSeconds);
    QString error;
    if (!line.open(request.port, &error)) {
        out.error(error);
        *code = portOpenFailure(request.port);
        return std::nullopt;
    }
    std::optional<QString> answer = line.ask(command, &error);
    // The code was set to ExitController beforehand, so this return and the one for a wrong letter
    // need not set it; only a failed open replaces it.
    if (!answer) {
        out.error(error);
        return std::nullopt;
    }
    // The size is tested first because at(4) needs at least five characters. An answer of another
    // kind is reported by the caller's refusal text, not by its own words.
    if (answer->size() < 5 || answer->at(4) != letter) {
        out.error(refusal);
        return std::nullopt;
    }
    *code = ExitOk;
    return answer;
}

// The colour an indicator takes, as JSON names it ("green", "red"; empty for none) and as the text
// says it in the run's language.
std::pair<QString, QString> lampColour(Indicator indicator)
{
    switch (indicator) {
    case Indicator::Lime: return {QStringLiteral("green"), CliTexts::lampGreen()};
    case Indicator::Red: return {QStringLiteral("red"), CliTexts::lampRed()};
    case Indicator::Unchanged: break;
    }
    // An unchanged indicator falls out of the switch to here and gives two empty strings, so JSON
    // keeps its key with an empty value.
    return {};
}

// The name an engineer types for the port: COM3 on Windows, whose system location \\.\COM3 goes
// into the detail; the device path elsewhere.
QString typedName(const QSerialPortInfo &port)
{
#ifdef Q_OS_WIN
    return port.portName();
#else
    return port.systemLocation();
#endif
}

}  // namespace

int runPorts(const CliRequest &, const CliOutput &out)
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    // Names are compared character by character without regard to case, so COM10 comes before
    // COM2.
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo &a, const QSerialPortInfo &b) {
        return QString::compare(a.portName(), b.portName(), Qt::CaseInsensitive) < 0;
    });
    QJsonArray list;
    QStringList lines;
    for (const QSerialPortInfo &port : ports) {
        const QString vendor = hexId(port.hasVendorIdentifier(), port.vendorIdentifier());
        const QString product = hexId(port.hasProductIdentifier(), port.productIdentifier());
        list.append(QJsonObject{{QStringLiteral("port"), typedName(port)},
                                {QStringLiteral("location"), port.systemLocation()},
                                {QStringLiteral("description"), port.description()},
                                {QStringLiteral("manufacturer"), port.manufacturer()},
                                {QStringLiteral("vendorId"), vendor},
                                {QStringLiteral("productId"), product}});
        QString line = typedName(port);
        // The location is added to the text only where it differs from the typed name. Off Windows
        // the typed name is the location, so the column is dropped there, while JSON carries both.
        const QString location = port.systemLocation() != line ? port.systemLocation() : QString();
        // Empty parts are skipped, so the tab-separated columns have no fixed position; a script
        // that needs a certain field should take it from the JSON.
        for (const QString &part : {location, port.description(), port.manufacturer()})
            if (!part.isEmpty())
                line += QLatin1Char('\t') + part;
        // The pair is printed when there is a vendor id. A port with a vendor but no product ends
        // in a bare colon, as in "0012:".
        if (!vendor.isEmpty())
            line += QStringLiteral("\t%1:%2").arg(vendor, product);
        lines << line;
    }
    out.result({{QStringLiteral("ports"), list}}, lines.join(QLatin1Char('\n')));
    return ExitOk;
}

int runBlocks(const CliRequest &, const CliOutput &out)
{
    QJsonArray list;
    QStringList lines;
    // The rows in entry order, then the extra blocks.
    QList<const zent::BlockRecord *> blocks;
    // Entries count from 1 and BulkRowCount is itself an entry, hence the <= in the test.
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        blocks << &rowRecord(entry);
    blocks << zent::extraRecords();
    for (const zent::BlockRecord *block : blocks) {
        const QString caption = block->caption.trimmed();
        list.append(QJsonObject{{QStringLiteral("name"), block->name}, {QStringLiteral("caption"), caption}});
        // The negative width pads the name on the right to 14 characters, so a five-letter name
        // gets nine spaces and then the one in the pattern. A longer name is not cut and pushes
        // its caption to the right.
        lines << QStringLiteral("%1 %2").arg(block->name, -14).arg(caption);
    }
    out.result({{QStringLiteral("blocks"), list}}, lines.join(QLatin1Char('\n')));
    return ExitOk;
}

int runVersion(const CliRequest &request, const CliOutput &out)
{
    int code = ExitOk;
    const std::optional<QString> answer =
        askFor(request, out, liveCommand(LiveId::Version), liveRecord(LiveId::Version).letter,
               statusText[StatusId::NoAnswer], &code);
    // askFor has already said the reason, so only the exit code is passed on.
    if (!answer)
        return code;
    const QString version = versionInAnswer(*answer);
    out.result({{QStringLiteral("version"), version}}, version);
    return ExitOk;
}

int runClock(const CliRequest &request, const CliOutput &out)
{
    // The time is taken once, so the time reported at the end is the one that was sent, even if
    // the port was slow to open or the controller slow to confirm.
    const QDateTime now = QDateTime::currentDateTime();
    int code = ExitOk;
    // The controller confirms with the command's letter.
    const std::optional<QString> answer =
        askFor(request, out, liveCommand(LiveId::Clock) + controllerDateTimeText(now, false),
               liveRecord(LiveId::Clock).letter, CliTexts::clockRefused(), &code);
    if (!answer)
        return code;
    const QString shown = now.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    out.result({{QStringLiteral("clock"), shown}}, CliTexts::clockSet().arg(shown));
    return ExitOk;
}

// Asks for the state once and builds the JSON inputs and the text lines side by side from its
// pieces, in the order they came. The guard and power lines come first, and the clock is put above
// them at the end.
int runState(const CliRequest &request, const CliOutput &out)
{
    int code = ExitOk;
    const std::optional<QString> answer =
        askFor(request, out, liveCommand(LiveId::State), liveRecord(LiveId::State).letter,
               statusText[StatusId::NoAnswer], &code);
    if (!answer)
        return code;
    const StateAnswer state = parseStateAnswer(*answer);
    // The colours the window's indicators take; an unknown letter leaves them without one.
    const auto [guard, guardText] = lampColour(guardColor(state.guard));
    const auto [power, powerText] = lampColour(powerColor(state.power));
    QJsonArray inputs;
    QStringList lines{QStringLiteral("%1\t%2").arg(ChannelTexts::Guard, guardText),
                      QStringLiteral("%1\t%2").arg(ChannelTexts::Power, powerText)};
    QString clock;
    // A piece is either the date, marked by a leading D, or a module; whatever isModulePiece
    // rejects is passed over without a message.
    for (const QString &piece : state.pieces) {
        if (piece.startsWith(QLatin1Char('D'))) {
            // A date that cannot be read leaves the clock empty instead of failing the command.
            // Should several date pieces come, the last one decides.
            clock = datePieceText(piece, state.time).value_or(QString());
            continue;
        }
        if (!isModulePiece(piece))
            continue;
        const ModulePiece module = parseModulePiece(piece);
        // A module in error gets one entry with its address and error text, and its inputs are not
        // listed.
        if (!module.errorText.isEmpty()) {
            lines << QStringLiteral("%1\t%2").arg(module.address, module.errorText);
            inputs.append(QJsonObject{{QStringLiteral("module"), module.address},
                                      {QStringLiteral("error"), module.errorText}});
            continue;
        }
        // Analog channels are reported for module 000 alone, which is why the address is written
        // out in their names. Its discrete inputs are still handled by the loop below, like those
        // of other modules.
        if (module.address == QLatin1String("000")) {
            for (int i = 0; i < module.analog.size(); ++i) {
                const QString &field = module.analog.at(i);
                // The window paints a channel red unless its state letter says normal.
                const bool normal = analogNormal(field);
                const QString colour = normal ? QStringLiteral("normal") : QStringLiteral("red");
                // A field without a readable number gives an empty value; the raw field goes out
                // beside it, so nothing the controller sent for the channel is lost.
                const QString value = analogValue(field) ? QString::number(*analogValue(field)) : QString();
                inputs.append(QJsonObject{{QStringLiteral("input"), QStringLiteral("000/a%1").arg(i + 1)},
                                          {QStringLiteral("value"), value},
                                          {QStringLiteral("field"), field},
                                          {QStringLiteral("colour"), colour}});
                // Channels are numbered from 1, so index 0 is printed as 000/a1. The two-argument
                // arg fills both remaining places in one pass, so a percent sign inside the field
                // is not taken for a place marker.
                lines << QStringLiteral("000/a%1\t%2\t%3")
                             .arg(i + 1)
                             .arg(field, normal ? CliTexts::channelNormal() : CliTexts::lampRed());
            }
        }
        // Discrete inputs are named by module and number from 1: index 2 of module 001 becomes
        // 001/d3.
        for (int i = 0; i < module.discrete.size(); ++i) {
            const bool closed = discreteClosed(module.discrete.at(i));
            const QString text = closed ? ChannelTexts::InputClosed : ChannelTexts::InputOpen;
            inputs.append(QJsonObject{
                {QStringLiteral("input"), QStringLiteral("%1/d%2").arg(module.address).arg(i + 1)},
                {QStringLiteral("value"), text}});
            lines << QStringLiteral("%1/d%2\t%3").arg(module.address).arg(i + 1).arg(text);
        }
    }
    // Without a clock the text has no line for it and starts with the guard; the JSON below keeps
    // the key with an empty string.
    if (!clock.isEmpty())
        lines.prepend(clock);
    out.result({{QStringLiteral("clock"), clock},
                {QStringLiteral("guard"), guard},
                {QStringLiteral("power"), power},
                {QStringLiteral("inputs"), inputs}},
               lines.join(QLatin1Char('\n')));
    return ExitOk;
}
