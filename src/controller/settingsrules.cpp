// The settings blocks of the controller: device table, phones, switches, FTP/NTP/TCP, single values,
// parameters by code, the pump blocks and the firmware loader's; and the version and the restarts,
// which only a working controller answers.
#include "controller/blockkeys.h"
#include "controller/controllermodel.h"
#include "controller/controllerrules.h"
#include "settings/phonerecords.h"

namespace zent {

namespace {

const QChar CR(13);

std::optional<ControllerReply> answered(const QString &answer)
{
    return ControllerReply{answer, false, {}};
}

// "!ZESV" the version, "!ZECQ" the terminal reset, "!ZESJ" the update start.
void installLiveCommands(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const bool version = command == QLatin1String("!ZESV");
        if (!version && command != QLatin1String("!ZECQ") && command != QLatin1String("!ZESJ"))
            return std::nullopt;
        if (!model.keeps(BlockKey::Live))
            return ControllerModel::needsController();
        return answered(QLatin1Char('$') + command.mid(1) + (version ? model.version : QString()));
    });
}

// The five records, each ended by a CR, of a phone block as it stands: missing records are empty
// slots, text after the fifth CR is dropped.
QStringList phoneSlots(const QString &block)
{
    QStringList records = block.split(CR);
    records.removeLast();  // what follows the last CR is no record
    records = records.mid(0, PhoneSlots);
    while (records.size() < PhoneSlots)
        records.append(QString(PhoneRecordLength, QLatin1Char('0')));
    return records;
}

void installPhones(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        if (command == QLatin1String("!ZESf"))
            return model.readBlock(BlockKey::Phones, QStringLiteral("$ZESf"), QStringLiteral("$ZESZ"));
        if (!command.startsWith(QLatin1String("!ZESF")))
            return std::nullopt;
        const int slot = command.mid(5, 1).toInt();
        const QString record = command.mid(6);
        if (slot < 1 || slot > PhoneSlots || record.size() != PhoneRecordLength)
            return answered(QStringLiteral("$ZESZ"));
        if (!model.keeps(BlockKey::Phones))
            return ControllerModel::needsController();
        // One slot of the block changes; a block not held yet gets empty slots around it.
        QStringList records = phoneSlots(model.blockOrEmpty(BlockKey::Phones));
        records[slot - 1] = record;
        const QString refusal = QStringLiteral("$ZESZ");
        ControllerReply reply = model.writeBlock(BlockKey::Phones, records.join(CR) + CR, QString(), refusal);
        // The controller confirms the slot, not the block.
        if (reply.answer != refusal)
            reply.answer = QStringLiteral("$ZESF") + command.mid(5, 1);
        return reply;
    });
}

// "!ZEX257" and "!ZEX" with another three-digit code: read with the code alone, written with a value.
void installParameters(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        if (!command.startsWith(QLatin1String("!ZEX")) || command.size() < 7)
            return std::nullopt;
        const QString code = command.mid(4, 3);
        const QString head = QStringLiteral("$ZEX") + code;
        if (command.size() > 7)
            return model.writeBlock(BlockKey::parameter(code), command.mid(7), head, QStringLiteral("$ZEXZ"));
        return model.readBlock(BlockKey::parameter(code), head, QStringLiteral("$ZEXZ"));
    });
}

// NTP is read and written with its tag; the data tab's write puts the tag in front of a block that
// carries it already.
void installNtp(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        if (command == QLatin1String("!ZECf<ntp>"))
            return model.readBlock(BlockKey::Ntp, QStringLiteral("$ZECf"), QStringLiteral("$ZECZ"));
        if (!command.startsWith(QLatin1String("!ZECF<ntp>")))
            return std::nullopt;
        QString block = command.mid(5);
        if (block.startsWith(QLatin1String("<ntp><ntp>")))
            block.remove(0, 5);
        return model.writeBlock(BlockKey::Ntp, block, QStringLiteral("$ZECF"), QStringLiteral("$ZECZ"));
    });
}

}  // namespace

void installSettingsRules(ControllerModel &model)
{
    installLiveCommands(model);
    model.addPairedBlock(QStringLiteral("!ZESc"), QStringLiteral("!ZESC"), BlockKey::DeviceTable);
    installPhones(model);
    model.addPairedBlock(QStringLiteral("!ZECr"), QStringLiteral("!ZECR"), BlockKey::AlarmModes);
    // The TCP and FTP heads come before the bare "!ZECF" that NTP's interactive write uses.
    model.addPairedBlock(QStringLiteral("!ZECf<tcp>"), QStringLiteral("!ZECF<tcp>"), BlockKey::Tcp);
    model.addPairedBlock(QStringLiteral("!ZECf<ftp>"), QStringLiteral("!ZECF<ftp>"), BlockKey::Ftp);
    installNtp(model);
    model.addPairedBlock(QStringLiteral("!ZESe"), QStringLiteral("!ZESE"), BlockKey::Period);
    model.addPairedBlock(QStringLiteral("!ZESa"), QStringLiteral("!ZESA"), BlockKey::LevelTimeout);
    model.addPairedBlock(QStringLiteral("!ZESx"), QStringLiteral("!ZESX"), BlockKey::PumpSelection);
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        if (!command.startsWith(QLatin1String("!ZESO")))
            return std::nullopt;
        return model.writeBlock(BlockKey::Guard, command.mid(5), QStringLiteral("$ZESO"),
                                QStringLiteral("$ZESZ"));
    });
    installParameters(model);
    model.addPairedBlock(QStringLiteral("!ZESm"), QStringLiteral("!ZESM"), BlockKey::LevelPumps);
    model.addPairedBlock(QStringLiteral("!ZESp"), QStringLiteral("!ZESP"), BlockKey::Pressure);
    model.addPairedBlock(QStringLiteral("!ZESl"), QStringLiteral("!ZESL"), BlockKey::UpdateServer);
}

}  // namespace zent
