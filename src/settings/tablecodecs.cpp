// The device table, the phone slots and the alarm switches of the tab «Настройка».
#include "blocks/blockcodec.h"

#include "blocks/blockcodecs.h"
#include "blocks/blockrecord.h"
#include "fields/fieldtexts.h"

#include "blocks/blockcatalogue.h"
#include "settings/devicetable.h"
#include "settings/phonerecords.h"
#include "settings/settingstexts.h"

namespace zent {

namespace {

const QChar CR(13);
constexpr int DeviceFieldCount = 4;  // type, number, speed, flag

QString numbered(int number, const char *key)
{
    return QString::number(number) + QLatin1Char('.') + QLatin1String(key);
}

// The values of one device row: type and speed as their list codes.
QStringList deviceValues(const DeviceRow &row)
{
    const int type = int(deviceTypeNames().indexOf(row.type));
    const int speed = lineSpeedCode(row.speed);
    return {type >= 0 ? QString::number(type) : QString(), row.number,
            speed >= 0 ? QString::number(speed) : QString(), row.flag};
}

// The switches' keys in wire order.
const char *const SwitchKeys[SwitchCount] = {"onlyAlarms",  "alarmsToFtp", "alarmsByCsd",  "csdAsReserve",
                                             "alarmsBySms", "alarmsOff",   "controlByFtp", "alarmsToTcp"};

}  // namespace

BlockCodec configurationCodec(const BlockRecord &)
{
    BlockCodec codec;
    for (int device = 1; device <= MaxDevices; ++device) {
        const QString prefix = QStringLiteral("Прибор %1: ").arg(device);
        codec.fields << choiceField(numbered(device, "type"), prefix + QStringLiteral("Устройство"),
                                    deviceTypeNames())
                     << digitsField(numbered(device, "number"), prefix + QStringLiteral("Номер"), 3)
                     << choiceField(numbered(device, "speed"), prefix + QStringLiteral("Скорость"),
                                    lineSpeeds())
                     << flagField(numbered(device, "flag"), prefix + QStringLiteral("Упр."));
    }
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        const QVector<DeviceRow> rows = parseDeviceTable(blockRecord(BlockId::DeviceTable).read + row);
        QStringList values;
        for (int device = 0; device < MaxDevices; ++device)
            values << (device < rows.size() ? deviceValues(rows.at(device))
                                            : QStringList(DeviceFieldCount, QString()));
        return values;
    };
    // The devices up to the last one given, each checked as the add/change panel checks an entry.
    codec.build = [](const QStringList &values) -> BuiltBlock {
        int count = 0;
        for (int device = 0; device < MaxDevices; ++device)
            for (int field = 0; field < DeviceFieldCount; ++field)
                if (!values.at(device * DeviceFieldCount + field).isEmpty())
                    count = device + 1;
        if (count == 0)
            return {QString(), SettingsText::NoDataToSend};
        QVector<DeviceRow> rows;
        for (int device = 0; device < count; ++device) {
            const QStringList v = values.mid(qsizetype(device) * DeviceFieldCount, DeviceFieldCount);
            if (v.at(0).isEmpty())
                return {QString(), SettingsText::NoDeviceType};
            if (v.at(2).isEmpty())
                return {QString(), SettingsText::NoDeviceSpeed};
            if (v.at(1).size() != 3)
                return {QString(), SettingsText::NumberNeedsThreeDigits};
            // The tab's check box always gives 0 or 1: a device cannot go without it.
            if (v.at(3).isEmpty())
                return {QString(), QStringLiteral("Прибор %1: Упр.: ").arg(device + 1) + FieldText::NotFlag};
            rows << DeviceRow{deviceTypeNames().value(v.at(0).toInt()), lineSpeeds().value(v.at(2).toInt()),
                              v.at(1), v.at(3)};
        }
        return {deviceTablePayload(rows), QString()};
    };
    return codec;
}

BlockCodec phonesCodec(const BlockRecord &)
{
    BlockCodec codec;
    for (int slot = 1; slot <= PhoneSlots; ++slot) {
        const QString label = QStringLiteral("Номер телефона %1").arg(slot);
        codec.fields << digitsField(numbered(slot, "number"), label, PhoneDigits)
                     << flagField(numbered(slot, "sms"), label + QStringLiteral(": sms"))
                     << flagField(numbered(slot, "csd"), label + QStringLiteral(": csd"));
    }
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        // The records each end with CR; a trimmed row has lost the last one.
        const QStringList records =
            splitPhoneRecords(blockRecord(BlockId::Phones).read + row + (row.endsWith(CR) ? QString() : CR));
        QStringList values;
        for (int slot = 0; slot < PhoneSlots; ++slot) {
            PhoneSlot read;
            if (slot < records.size() && !readPhoneRecord(records.at(slot), &read))
                return std::nullopt;
            values << read.digits << (slot < records.size() ? flagText(read.sms) : QString())
                   << (slot < records.size() ? flagText(read.csd) : QString());
        }
        return values;
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        QString row;
        for (int slot = 0; slot < PhoneSlots; ++slot) {
            const QString &digits = values.at(qsizetype(slot) * 3);
            // A number with some of its digits missing would go out as a record of the wrong length.
            if (!digits.isEmpty() && digits.size() != PhoneDigits)
                return {QString(), SettingsText::PhoneIncomplete.arg(slot + 1)};
            const QString command =
                phoneSlotCommand(slot + 1, digits, values.at(slot * 3 + 1) == QLatin1String("1"),
                                 values.at(slot * 3 + 2) == QLatin1String("1"));
            row += command.mid(blockRecord(BlockId::Phones).writeHead.size() + 1) + CR;
        }
        return {row, QString()};
    };
    return codec;
}

BlockCodec permissionsCodec(const BlockRecord &)
{
    BlockCodec codec;
    for (int k = 0; k < SwitchCount; ++k)
        codec.fields << flagField(QLatin1String(SwitchKeys[k]), switchCaptions().at(k).trimmed());
    // Each switch's character as it stands (the tab takes anything but "0" as on); a missing one "0".
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        QStringList values;
        for (int k = 0; k < SwitchCount; ++k)
            values << (k < row.size() ? QString(row.at(k)) : QStringLiteral("0"));
        return values;
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        QVector<bool> on;
        for (const QString &value : values)
            on << flagOn(value);
        return {switchesCommand(on).mid(blockRecord(BlockId::AlarmModes).writeHead.size()), QString()};
    };
    return codec;
}

}  // namespace zent
