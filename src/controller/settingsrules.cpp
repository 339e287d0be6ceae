// The settings blocks of the controller, one rule each as the block catalogue describes them (the
// phones, NTP and the parameters by code with rules of their own); and the version, the restarts and
// the update start, which only a working controller answers.
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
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

// "$" and the command after its "!": what a controller answer to it begins with.
QString answerOf(const QString &command)
{
    return QLatin1Char('$') + command.mid(1);
}

// The refusal of a command of this class ("S", "C" or "X").
QString refusalOf(QChar commandClass)
{
    return QLatin1String(ControllerAnswerHead) + commandClass + QLatin1Char(RefusalLetter);
}

// The version, the terminal reset and the update start.
void installLiveCommands(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const bool version = command == liveCommand(LiveId::Version);
        if (!version && command != liveCommand(LiveId::ResetTerminal)
            && command != liveCommand(LiveId::UpdateStart))
            return std::nullopt;
        if (!model.keeps(BlockKey::Live))
            return ControllerModel::needsController();
        return answered(answerOf(command) + (version ? model.version : QString()));
    });
}

// The five records, each ended by a CR, of a phone block as it stands: missing records are empty
// slots, text after the fifth CR is dropped.
QStringList phoneSlots(const QString &block)
{
    QStringList records = phoneRecordsOf(block);
    while (records.size() < PhoneSlots)
        records.append(QString(PhoneRecordLength, QLatin1Char('0')));
    return records;
}

// The phones are read whole and written one slot at a time.
void installPhones(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const BlockRecord &phones = blockRecord(BlockId::Phones);
        const QString refusal = refusalOf(phones.writeHead.at(3));
        if (command == phones.read)
            return model.readBlock(phones.storeKey, answerOf(phones.read), refusal);
        if (!command.startsWith(phones.writeHead))
            return std::nullopt;
        const qsizetype slotAt = phones.writeHead.size();
        const int slot = command.mid(slotAt, 1).toInt();
        const QString record = command.mid(slotAt + 1);
        if (slot < 1 || slot > PhoneSlots || record.size() != PhoneRecordLength)
            return answered(refusal);
        if (!model.keeps(phones.storeKey))
            return ControllerModel::needsController();
        // One slot of the block changes; a block not held yet gets empty slots around it.
        QStringList records = phoneSlots(model.blockOrEmpty(phones.storeKey));
        records[slot - 1] = record;
        ControllerReply reply = model.writeBlock(phones.storeKey, records.join(CR) + CR, QString(), refusal);
        // The controller confirms the slot, not the block.
        if (reply.answer != refusal)
            reply.answer = answerOf(phones.writeHead) + command.mid(slotAt, 1);
        return reply;
    });
}

// A parameter is read with its three-digit code alone and written with a value after it.
void installParameters(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const QString &head = blockRecord(BlockId::ParameterByCode).read;
        if (!command.startsWith(head) || command.size() < head.size() + 3)
            return std::nullopt;
        const QString code = command.mid(head.size(), 3);
        const QString answer = answerOf(head) + code;
        const QString refusal = refusalOf(head.at(3));
        if (command.size() > head.size() + 3)
            return model.writeBlock(BlockKey::parameter(code), command.mid(head.size() + 3), answer, refusal);
        return model.readBlock(BlockKey::parameter(code), answer, refusal);
    });
}

// NTP is read and written with its tag; the data tab's write puts the tag in front of a block that
// carries it already.
void installNtp(ControllerModel &model)
{
    model.addRule([&model](const QString &command) -> std::optional<ControllerReply> {
        const BlockRecord &ntp = blockRecord(BlockId::Ntp);
        const QString refusal = refusalOf(ntp.read.at(3));
        if (command == ntp.read)
            return model.readBlock(ntp.storeKey, answerOf(ntp.read.left(5)), refusal);
        if (!command.startsWith(ntp.writePrefix()))
            return std::nullopt;
        QString block = command.mid(5);
        if (block.startsWith(ntp.tag + ntp.tag))
            block.remove(0, ntp.tag.size());
        return model.writeBlock(ntp.storeKey, block, answerOf(ntp.writeHead.left(5)), refusal);
    });
}

}  // namespace

void installSettingsRules(ControllerModel &model)
{
    installLiveCommands(model);
    installPhones(model);
    installNtp(model);
    installParameters(model);
    // Every other block of the controller (a module's have rules of their own) is read with its read
    // command and written with its write head and the block.
    for (const BlockRecord *record : blockRecords())
        if (record->model == ModelRule::Paired && !record->module)
            model.addPairedBlock(record->read, record->writePrefix(), record->storeKey);
}

}  // namespace zent
