#include "backup/blockfields.h"

#include "backup/backuptexts.h"
#include "backup/bulkanswer.h"
#include "backup/bulkrowcheck.h"
#include "channels/moduleprotocol.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "settings/taggedblock.h"

namespace zent {

namespace {

const QString PasswordTag = QStringLiteral("<pass>");
const QString Hidden = QStringLiteral("••••");

// A module record as the module answer reader sees it: "~", the module's address and kind, the
// row, and a checksum (which the reader cuts off unread).
QString moduleAnswer(const QString &row)
{
    return QStringLiteral("~0000") + row + QStringLiteral("00");
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}
QString text(const std::optional<int> &value)
{
    return value ? QString::number(*value) : QString();
}
QString text(const std::optional<bool> &value)
{
    return value ? QString(*value ? QLatin1Char('1') : QLatin1Char('0')) : QString();
}

QString numbered(const char *name, int number)
{
    return QString::fromUtf8(name) + QLatin1Char(' ') + QString::number(number);
}

QList<BlockField> channelFields(const QString &row)
{
    const AnalogSetpoints read = parseAnalogSetpoints(moduleAnswer(row));
    QList<BlockField> fields{{QStringLiteral("Канал"), text(read.channel)},
                             {QStringLiteral("Тип датчика"), text(read.type)},
                             {QStringLiteral("Единицы"), text(read.unit)}};
    for (int i = 0; i < 4; ++i)
        fields.append({numbered("Уставка", i + 1), read.limits.value(i)});
    return fields;
}

QList<BlockField> discreteFields(const QString &row)
{
    const QString modes = discreteModes(moduleAnswer(row));
    QList<BlockField> fields;
    for (int i = 0; i < 8; ++i)
        fields.append({numbered("Режим канала", i + 1), i < modes.size() ? QString(modes.at(i)) : QString()});
    return fields;
}

QList<BlockField> koralKFields(const QString &block)
{
    const KoralKRead read = parseKoralK(block);
    QList<BlockField> fields{{QStringLiteral("Башня"), text(read.towerMode)},
                             {QStringLiteral("Чередование"), text(read.rotation)},
                             {QStringLiteral("Датчик"), text(read.sensor)}};
    for (int i = 0; i < KoralKLevelCount; ++i)
        fields.append({numbered("Уровень", i + 1), text(read.levels.at(std::size_t(i)))});
    fields.append({QStringLiteral("Передача сообщений"), text(read.reportingAllowed)});
    for (int i = 0; i < KoralKOutputCount; ++i)
        fields.append({QStringLiteral("ТК") + QString::number(i + 1), text(read.outputs.at(std::size_t(i)))});
    fields.append({QStringLiteral("Дискретный датчик"), text(read.discreteSensor)});
    fields.append({QStringLiteral("Режим привода"), text(read.driveMode)});
    fields.append(
        {QStringLiteral("Канал"), read.channelIndex ? QString::number(*read.channelIndex + 1) : QString()});
    fields.append({QStringLiteral("Включено"), text(read.enabled)});
    fields.append({QStringLiteral("Задержка"), text(read.delay)});
    fields.append({QStringLiteral("Насосов одновременно"), text(read.mostPumps)});
    return fields;
}

QList<BlockField> koralPcFields(const QString &block)
{
    const KoralPcRead read = parseKoralPc(block);
    QList<BlockField> fields{{QStringLiteral("Чередование"), text(read.rotation)},
                             {QStringLiteral("Датчик"), text(read.sensor)}};
    static const char *const pressures[KoralPcPressureCount] = {"Заданное давление", "Отклонение",
                                                                "Нижняя авария", "Верхняя авария"};
    for (int i = 0; i < KoralPcPressureCount; ++i)
        fields.append({QString::fromUtf8(pressures[i]), text(read.pressures.at(std::size_t(i)))});
    fields.append(
        {QStringLiteral("Канал"), read.channelIndex ? QString::number(*read.channelIndex + 1) : QString()});
    for (int i = 0; i < KoralPcValueCount; ++i)
        fields.append({numbered("Уставка", i + 8), text(read.values.at(std::size_t(i)))});
    return fields;
}

// A tagged block: one field per tag that carries a value (the opening and closing tags carry none).
QList<BlockField> taggedFields(const QStringList &tags, const QString &block)
{
    QList<BlockField> fields;
    for (qsizetype i = 1; i < tags.size(); ++i)
        if (!tags.at(i).startsWith(QLatin1String("</")))
            fields.append({tags.at(i), text(tagValue(block, tags.at(i)))});
    return fields;
}

// The period row: three digits of the polling period, four of the wait for an answer.
QList<BlockField> periodFields(const QString &row)
{
    return {{QStringLiteral("Период опроса"), row.left(3)}, {QStringLiteral("Ожидание ответа"), row.mid(3)}};
}

}  // namespace

std::optional<QList<BlockField>> blockFields(int entry, const QString &text)
{
    if (entry >= BulkRow::Channel1 && entry <= BulkRow::Channel8)
        return channelFields(text);
    switch (entry) {
    case BulkRow::Discrete000:
    case BulkRow::Discrete999: return discreteFields(text);
    case BulkRow::Period: return periodFields(text);
    case BulkRow::Ftp: return taggedFields(ftpTags(), text);
    case BulkRow::KoralK: return koralKFields(text);
    case BulkRow::Ntp: return taggedFields(ntpTags(), text);
    case BulkRow::KoralPc: return koralPcFields(text);
    default: return std::nullopt;
    }
}

BlockDifference blockDifference(int entry, const QString &row, const QString &controller)
{
    BlockDifference difference;
    difference.entry = entry;
    difference.caption = bulkRowInfo(entry).caption.trimmed();
    difference.row = bulkCompareText(row);
    difference.controller = bulkCompareText(controller);
    const std::optional<QList<BlockField>> rowFields = blockFields(entry, difference.row);
    const std::optional<QList<BlockField>> controllerFields = blockFields(entry, difference.controller);
    if (rowFields && controllerFields && rowFields->size() == controllerFields->size()) {
        for (qsizetype i = 0; i < rowFields->size(); ++i) {
            FieldDifference field{rowFields->at(i).name, rowFields->at(i).value,
                                  controllerFields->at(i).value, false};
            field.differs = field.row != field.controller;
            if (field.name == PasswordTag) {
                field.row = field.row.isEmpty() ? QString() : Hidden;
                field.controller = field.controller.isEmpty() ? QString() : Hidden;
            }
            difference.fields.append(field);
        }
    }
    if (entry == BulkRow::Ftp) {
        difference.row = maskPassword(difference.row);
        difference.controller = maskPassword(difference.controller);
    }
    return difference;
}

}  // namespace zent
