// The single-value blocks and the tagged FTP, NTP and TCP blocks of the tab «Настройка».
#include "blocks/blockcodec.h"

#include "blocks/blockcodecs.h"
#include "blocks/blockrecord.h"

#include "blocks/blockcatalogue.h"
#include "fields/fieldvalue.h"
#include "link/numbertext.h"
#include "settings/settingstexts.h"
#include "settings/singlevalues.h"
#include "settings/taggedblock.h"

namespace zent {

namespace {

// A write command without its five-character head ("!ZESE", "!ZECF"): the data row's text.
QString rowOf(const QString &command)
{
    return command.mid(5);
}

BuiltBlock checked(const CheckedWrite &write)
{
    return {write.error.isEmpty() ? rowOf(write.command) : QString(), write.error};
}

QString numberText(const std::optional<int> &number)
{
    return number ? QString::number(*number) : QString();
}

// A tagged block's values: the value after each field's tag, empty when the tag is missing.
QStringList tagValues(const QString &row, const QStringList &tags, const QList<int> &fieldTags)
{
    QStringList values;
    for (const int tag : fieldTags)
        values << tagValue(row, tags.at(tag)).value_or(QString());
    return values;
}

// The longest tagged row: every field's tag, its longest value and CR, and the other tags.
int taggedLength(const QStringList &tags, const QList<int> &fieldTags, const QList<FieldDescription> &fields)
{
    int length = 0;
    for (qsizetype i = 0; i < tags.size(); ++i)
        length += int(tags.at(i).size());
    for (qsizetype i = 0; i < fieldTags.size(); ++i)
        length += fields.at(i).width + 1;
    return length;
}

// The FTP panel's device name: the controller keeps ten characters.
constexpr int DeviceNameLength = 10;

}  // namespace

BlockCodec periodCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {numberField(QStringLiteral("seconds"), QStringLiteral("Период опроса, сек."), 0, 999),
                    numberField(QStringLiteral("wait"), QStringLiteral("Ожидание, мс"), 0, 9999)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        const QString answer = blockRecord(BlockId::Period).read + row;
        const std::optional<int> seconds = answerNumber(answer, 6, 3);
        if (!seconds)
            return std::nullopt;
        return QStringList{QString::number(*seconds), numberText(answerNumber(answer, 9, 4))};
    };
    codec.build = [](const QStringList &values) { return checked(periodWrite(values.at(0), values.at(1))); };
    return codec;
}

BlockCodec timeoutCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {numberField(QStringLiteral("seconds"), QStringLiteral("Таймаут, сек"), 0, 999)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        const std::optional<int> seconds = answerNumber(blockRecord(BlockId::LevelTimeout).read + row, 6, 3);
        if (!seconds)
            return std::nullopt;
        return QStringList{QString::number(*seconds)};
    };
    codec.build = [](const QStringList &values) { return checked(timeoutWrite(values.at(0))); };
    return codec;
}

BlockCodec pumpControlCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {
        choiceField(QStringLiteral("mode"), QStringLiteral("Управление насосами"), pumpControlItems())};
    // The selector's character as it stands; a character that names no item reads as no choice in
    // the tab and is refused by the row check.
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        return QStringList{row};
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        const std::optional<int> index = pumpControlIndex(
            blockRecord(BlockId::PumpControl).read + values.at(0), int(pumpControlItems().size()));
        if (!index || values.at(0).size() != 1)
            return {QString(), SettingsText::NoPumpControl};
        return {rowOf(blockRecord(BlockId::PumpControl).writeHead + QString::number(*index)), QString()};
    };
    return codec;
}

BlockCodec ftpCodec(const BlockRecord &)
{
    BlockCodec codec;
    FieldDescription password =
        taggedTextField(QStringLiteral("password"), SettingsText::FtpPasswordLabel, TaggedTextLength);
    password.secret = true;
    codec.fields = {
        flagField(QStringLiteral("enable"), SettingsText::FtpEnableLabel),
        numberField(QStringLiteral("period"), SettingsText::FtpPeriodLabel, 0, TaggedNumberLimit),
        taggedTextField(QStringLiteral("name"), SettingsText::DeviceNameLabel, DeviceNameLength),
        taggedTextField(QStringLiteral("server"), SettingsText::FtpHostLabel, TaggedTextLength),
        numberField(QStringLiteral("port"), SettingsText::FtpPortLabel, 0, 65535),
        taggedTextField(QStringLiteral("user"), SettingsText::FtpUserLabel, TaggedTextLength),
        password,
        taggedTextField(QStringLiteral("folder"), SettingsText::FtpFolderLabel, TaggedTextLength),
        taggedTextField(QStringLiteral("profile"), SettingsText::FtpProfileLabel, ProfileTextLength),
        numberField(QStringLiteral("commandPeriod"), SettingsText::FtpCommandPeriodLabel, 0,
                    TaggedNumberLimit)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        return tagValues(row, ftpTags(), ftpFieldTags());
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        FtpForm form;
        form.enable = flagOn(values.at(0));  // an absent tag leaves it off
        form.period = values.at(1);
        form.name = values.at(2);
        form.host = values.at(3);
        form.port = values.at(4);
        form.user = values.at(5);
        form.password = values.at(6);
        form.folder = values.at(7);
        form.profile = values.at(8);
        form.commandPeriod = values.at(9);
        const QString error = checkFtp(form);
        if (!error.isEmpty())
            return {QString(), error};
        return {rowOf(ftpWriteCommand(form)), QString()};
    };
    codec.maxLength = taggedLength(ftpTags(), ftpFieldTags(), codec.fields);
    return codec;
}

BlockCodec ntpCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {
        taggedTextField(QStringLiteral("server"), SettingsText::NtpServerLabel, TaggedTextLength),
        numberField(QStringLiteral("zone"), SettingsText::NtpZoneLabel, NtpZoneMinimum, NtpZoneMaximum),
        flagField(QStringLiteral("enable"), SettingsText::NtpEnableLabel)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        return tagValues(row, ntpTags(), ntpFieldTags());
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        // The NTP check box is on only for "1".
        const NtpForm form{values.at(0), values.at(1), values.at(2) == QLatin1String("1")};
        const QString error = checkNtp(form);
        if (!error.isEmpty())
            return {QString(), error};
        // The write head carries the opening tag, which the row keeps too.
        return {ntpTags().at(NtpTag::Open)
                    + ntpWriteCommand(form).mid(blockRecord(BlockId::Ntp).writeHead.size()),
                QString()};
    };
    codec.maxLength = taggedLength(ntpTags(), ntpFieldTags(), codec.fields);
    return codec;
}

BlockCodec tcpCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields = {flagField(QStringLiteral("enable"), SettingsText::TcpEnableLabel),
                    taggedTextField(QStringLiteral("host"), SettingsText::TcpHostLabel, TaggedTextLength),
                    numberField(QStringLiteral("port"), SettingsText::TcpPortLabel, 0, 65535),
                    taggedTextField(QStringLiteral("name"), SettingsText::TcpNameLabel, DeviceNameLength),
                    numberField(QStringLiteral("period"), SettingsText::TcpPeriodLabel, 0, TcpPeriodLimit)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        if (row.isEmpty())
            return std::nullopt;
        return tagValues(row, tcpTags(), tcpFieldTags());
    };
    codec.build = [](const QStringList &values) -> BuiltBlock {
        TcpForm form;
        form.enable = flagOn(values.at(0));  // an absent tag leaves it off
        form.host = values.at(1);
        form.port = values.at(2);
        form.name = values.at(3);
        // The panel's spin edit shows 0 for what is no whole number.
        form.period = wholeNumber(values.at(4)).value_or(0);
        const QString error = checkTcp(form);
        if (!error.isEmpty())
            return {QString(), error};
        // The write head carries the opening tag, which the block's text keeps too.
        return {tcpTags().at(TcpTag::Open)
                    + tcpWriteCommand(form).mid(blockRecord(BlockId::Tcp).writeHead.size()),
                QString()};
    };
    codec.maxLength = taggedLength(tcpTags(), tcpFieldTags(), codec.fields);
    return codec;
}

BlockCodec limitedModeCodec(const BlockRecord &)
{
    // The channel the tab's spin edit holds within 0 to 16, written in decimal without padding.
    BlockCodec codec;
    codec.fields = {numberField(QStringLiteral("channel"), SettingsText::LimitedModeChannelLabel, 0, 16)};
    codec.read = [](const QString &row) -> std::optional<QStringList> {
        const std::optional<int> channel = wholeNumber(row);
        if (!channel)
            return std::nullopt;
        return QStringList{QString::number(*channel)};
    };
    codec.build = [channel = codec.fields.constFirst()](const QStringList &values) -> BuiltBlock {
        if (const std::optional<QString> problem = valueProblem(channel, values.at(0)))
            return {QString(), channel.label + QStringLiteral(": ") + *problem};
        return {QString::number(*wholeNumber(values.at(0))), QString()};
    };
    return codec;
}

}  // namespace zent
