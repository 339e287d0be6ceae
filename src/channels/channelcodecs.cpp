// The input module's blocks: the calibration block, the analog channels' setpoints and the
// discrete channels' modes.
#include "blocks/blockcodec.h"

#include "blocks/blockcodecs.h"
#include "blocks/blockrecord.h"

#include "backup/bulkcommands.h"
#include "blocks/blockcatalogue.h"
#include "channels/channeltexts.h"
#include "link/decimaltext.h"
#include "channels/moduleprotocol.h"
#include "channels/setpointchecks.h"

namespace zent {

namespace {

// The longest calibration text carried: the block's layout is not known, so its text goes as it is,
// but never as a command the module cannot take.
constexpr int CalibrationLength = 128;
// A module write's inner command up to its parameters: "#VLK", the module and "U".
constexpr int ModuleWriteHeadLength = 8;
constexpr int DiscreteInputs = 8;

// A module record as the module answer reader sees it: "~", the module's address and kind, the
// row, and a checksum (which the reader cuts off unread).
QString moduleAnswer(const QString &row)
{
    return QStringLiteral("~0000") + row + QStringLiteral("00");
}

}  // namespace

BlockCodec calibrationCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {
        textField(QStringLiteral("raw"), QStringLiteral("Юстировка (текст блока)"), CalibrationLength)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        return QStringList{row};
    };
    // The data tab's rows lose blanks and control characters at their ends: so does this text.
    codec.build = [](const QStringList &values) -> BuiltBlock {
        const QString text = trimControl(values.at(0));
        if (text.isEmpty())
            return {QString(), rowRecord(entryOf(BlockId::Calibration)).emptyMessage};
        return {text, QString()};
    };
    codec.maxLength = CalibrationLength;
    return codec;
}

BlockCodec channelCodec(const BlockRecord &record)
{
    const int channel = int(record.id) - int(BlockId::Channel1) + 1;
    BlockCodec codec;
    codec.fields = {
        choiceField(QStringLiteral("sensorType"), QStringLiteral("Тип датчика"), ChannelTexts::SensorTypes),
        choiceField(QStringLiteral("unit"), QStringLiteral("Единицы измерения"), ChannelTexts::Units)};
    const char *const limitKeys[] = {"upperSensor", "lowerSensor", "upperAlarm", "lowerAlarm"};
    const char *const limitLabels[] = {"Верхнее значение датчика", "Нижнее значение датчика",
                                       "Верхнее аварийное значение", "Нижнее аварийное значение"};
    for (int i = 0; i < 4; ++i)
        codec.fields << textField(QLatin1String(limitKeys[i]), QString::fromUtf8(limitLabels[i]), 5);
    // The limits as the tab's fields show them: a leading "0" as "+".
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        const AnalogSetpoints read = parseAnalogSetpoints(moduleAnswer(row));
        if (row.isEmpty() || read.badField || !read.type || !read.unit)
            return std::nullopt;
        QStringList values{QString::number(*read.type), QString::number(*read.unit)};
        for (int i = 0; i < 4; ++i)
            values << leadingZeroAsPlus(read.limits.value(i));
        return values;
    };
    codec.build = [channel](const QStringList &values) -> BuiltBlock {
        if (values.at(0).isEmpty())
            return {QString(), ChannelTexts::NoSensorType};
        const LimitValues limits = checkLimits(values.mid(2, 4));
        if (!limits.error.isEmpty())
            return {QString(), limits.error};
        const QString unit = unitCode(values.at(1).isEmpty() ? -1 : values.at(1).toInt());
        return {writeSetpointsInner(channel, values.at(0).toInt(), unit, limits.values)
                    .mid(ModuleWriteHeadLength),
                QString()};
    };
    return codec;
}

BlockCodec discreteCodec(const BlockRecord &)
{
    BlockCodec codec;
    for (int input = 1; input <= DiscreteInputs; ++input)
        codec.fields << choiceField(QStringLiteral("input%1").arg(input),
                                    QStringLiteral("Режим: %1 к.").arg(input), ChannelTexts::InputModes);
    // Each input's character as it stands (the tab takes anything but "0" as active).
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty() || !isDiscreteAnswer(moduleAnswer(row)))
            return std::nullopt;
        const QString modes = discreteModes(moduleAnswer(row));
        QStringList values;
        for (int i = 0; i < DiscreteInputs; ++i)
            values << (i < modes.size() ? QString(modes.at(i)) : QString());
        return values;
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        QString modes;
        for (const QString &value : values) {
            if (value.isEmpty())
                return {QString(), ChannelTexts::NotAllFieldsFilled};
            modes += flagText(flagOn(value));
        }
        return {writeModesInner(QStringLiteral("000"), modes).mid(ModuleWriteHeadLength), QString()};
    };
    return codec;
}

}  // namespace zent
