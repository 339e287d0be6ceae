// The pump-control setpoint blocks of the tabs «КОРАЛ-К» and «КОРАЛ-ПЧ».
#include "blocks/blockcodec.h"

#include "blocks/blockcodecs.h"
#include "blocks/blockrecord.h"

#include "pumps/fixedwidth.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "pumps/pumptexts.h"

namespace zent {

namespace {

// Where a field sits in a block (from 1) and how many characters it has.
struct Place {
    int position;
    int length;
};

// A field the block does not hold becomes an empty string, since the readers must return one entry
// per field to keep the list's indexes in step.
QString valueAt(const QString &block, const Place &place)
{
    return blockField(block, place.position, place.length).value_or(QString());
}

// A block may carry channel "0" (none chosen): the row check lets it through as before, and a
// write built from fields refuses it as the tab does.
constexpr int ChannelMaximum = 8;

// The channel list's item for a value "1" to "8"; nothing for anything else.
std::optional<int> channelIndex(const QString &value)
{
    // Refuses an empty value as well as one like "10", and so makes at(0) valid below.
    if (value.size() != 1)
        return std::nullopt;
    const std::optional<int> index = channelItemIndex(value.at(0));
    // A negative index, meaning no matching item, becomes nothing too, so the callers have a
    // single case to test.
    return index && *index >= 0 ? index : std::nullopt;
}

// The keys stand in block order. koralKCodec adds the level fields by this index and koralKPlace
// computes their positions from it, so a key moved here would name another level's characters.
const char *const LevelKeys[KoralKLevelCount] = {
    "level1.lower", "level2.lower", "level3.lower", "level4.lower", "level5.lower",
    "level6.lower", "level1.upper", "level2.upper", "level3.upper", "level4.upper",
    "level5.upper", "level6.upper", "alarm.lower",  "alarm.upper"};

// КОРАЛ-К: the fields in this order, the places by the block's layout (koralkblock.h).
enum KoralKField : int { Mode, Rotation, Sensor, FirstLevel };
// Each number builds on the one before, so a field inserted in the middle moves all later ones.
// With 14 levels and 8 outputs, Reporting is 17, FirstOutput 18, SensorKind 26, MostPumps 31 and
// the count 32.
constexpr int Reporting = FirstLevel + KoralKLevelCount;
constexpr int FirstOutput = Reporting + 1;  // ТК1..ТК8
constexpr int SensorKind = FirstOutput + KoralKOutputCount;
constexpr int DriveMode = SensorKind + 1;
constexpr int Channel = DriveMode + 1;
constexpr int Enabled = Channel + 1;
constexpr int Delay = Enabled + 1;
constexpr int MostPumps = Delay + 1;
constexpr int KoralKFieldCount = MostPumps + 1;

// Translates a field's number in the list into its place in the block. The two orders differ: the
// outputs are neighbours in the list but lie in two separate runs of the block.
Place koralKPlace(int field)
{
    // Four characters per level from position 6 on: field 3 is at 6, and the last level, field 16,
    // at 6 + 4 * 13 = 58. It ends at 61, just before the reporting flag at 62.
    if (field >= FirstLevel && field < Reporting)
        return {6 + 4 * (field - FirstLevel), 4};
    // ТК1 to ТК4 take positions 63 to 66.
    if (field >= FirstOutput && field < FirstOutput + 4)
        return {63 + field - FirstOutput, 1};
    // ТК5 to ТК8 take positions 74 to 77, behind the delay: ТК5 is field 22, and 74 + 22 - 18 - 4
    // = 74.
    if (field >= FirstOutput + 4 && field < SensorKind)
        return {74 + field - FirstOutput - 4, 1};
    switch (field) {
    case Mode: return {1, 1};
    case Rotation: return {2, 1};
    case Sensor: return {3, 3};
    case Reporting: return {62, 1};
    case SensorKind: return {67, 1};
    case DriveMode: return {68, 1};
    case Channel: return {69, 1};
    case Enabled: return {70, 1};
    case Delay: return {71, 3};
    // A number without a case of its own also ends here, so a new field needs its case or it would
    // read the characters of MostPumps.
    default: return {78, 2};  // MostPumps
    }
}

// The keys, the labels and KoralPcValueWidths are walked with one index in koralPcCodec and must
// keep the same order.
const char *const PcValueKeys[KoralPcValueCount] = {"period",    "step",       "hammerTime",
                                                    "outputsOn", "outputsOff", "mostPumps"};
const char *const PcValueLabels[KoralPcValueCount] = {
    "8. Период формирования управляющего воздействия, сек",
    "9. Величина управляющего воздействия, 1-15 ед.",
    "10. Время гидроудара, сек",
    "11. Значение выходов, уст. при включении доп.  насоса, 0-15 ед.",
    "12. Значение выходов, уст. при выключении доп. насоса, 0-15 ед.",
    "13. Максимальное кол-во одновременно запущенных насосов (за исключением насоса под управлением ПЧ)"};
const char *const PressureKeys[KoralPcPressureCount] = {"setPressure", "deviation", "lowerAlarm",
                                                        "upperAlarm"};
const char *const PressureLabels[KoralPcPressureCount] = {
    "3. Значение поддерживаемого давления, кг/см2",
    "4. макс. отклонение от значения поддерживаемого давления, в кг/см2",
    "5. Нижний аварийный уровень, кг/см2", "6. Верхний аварийный уровень, кг/см2"};

}  // namespace

// The fields, the list that read returns and the list that build takes share one order, given by
// the KoralKField numbers; a change to one has to be made in all three. The lambdas capture
// nothing, so the codec does not depend on the record passed in.
BlockCodec koralKCodec(const BlockRecord &)
{
    BlockCodec codec;
    const QString levels = QStringLiteral("Уровни (См) ");
    codec.fields << choiceField(QStringLiteral("mode"), QStringLiteral("Режим"),
                                {QStringLiteral("КНС"), QStringLiteral("Башня")})
                 << flagField(QStringLiteral("rotation"), QStringLiteral("Ротация"))
                 << digitsField(QStringLiteral("sensor"), QStringLiteral("Датчик, МПа (цифры без запятой)"),
                                3);
    for (int i = 0; i < KoralKLevelCount; ++i) {
        // Indexes 0 to 5 are the lower levels, 6 to 11 the upper ones, 12 and 13 the alarm pair.
        // Index 8 gives 8 % 6 + 1 = 3 and the upper side.
        const QString row = i < 12 ? QStringLiteral("%1.").arg(i % 6 + 1) : QStringLiteral("Авар.");
        const QString side = (i < 6 || i == 12) ? QStringLiteral(" Нижний") : QStringLiteral(" Верхний");
        codec.fields << digitsField(QLatin1String(LevelKeys[i]), levels + row + side, 4);
    }
    codec.fields << choiceField(QStringLiteral("reporting"), QStringLiteral("Передача по уровню"),
                                {QStringLiteral("Запрещена"), QStringLiteral("Разрешена")});
    for (int i = 0; i < KoralKOutputCount; ++i)
        codec.fields << flagField(QStringLiteral("tk%1").arg(i + 1), QStringLiteral("ТК%1").arg(i + 1));
    codec.fields << choiceField(QStringLiteral("sensorKind"), QStringLiteral("Управление"),
                                {QStringLiteral("Аналоговый датчик"), QStringLiteral("Дискретный датчик")})
                 << choiceField(
                        QStringLiteral("driveMode"), QStringLiteral("Режим управления"),
                        {QStringLiteral("по интерфейсу rs-485"), QStringLiteral("через дискретные выходы")})
                 << numberField(QStringLiteral("channel"), QStringLiteral("Номер канала АС"), 0,
                                ChannelMaximum)
                 << flagField(QStringLiteral("enabled"), QStringLiteral("Включить управление насосами"))
                 << digitsField(QStringLiteral("delay"),
                                QStringLiteral("Задержка управления по пересечению уровня (сек)"), 3)
                 << digitsField(QStringLiteral("mostPumps"),
                                QStringLiteral("Максимальное кол-во одновременно запущенных насосов"), 2);
    // Compares the number of fields only, and only in builds with assertions on; the order has to
    // be kept by hand.
    Q_ASSERT(codec.fields.size() == KoralKFieldCount);
    // The fields the tab's reader takes from a block of this length, as their characters stand.
    codec.read = [](const QString &block) -> std::optional<QStringList> {
        // The parser decides just whether the block is acceptable and how far it was read. The
        // values are cut out by position, so a character no widget could show, such as channel
        // "0", is still returned.
        const KoralKRead read = parseKoralK(block);
        if (block.isEmpty() || read.error)
            return std::nullopt;
        QStringList values;
        for (int field = 0; field < KoralKFieldCount; ++field) {
            const Place place = koralKPlace(field);
            // Positions up to 62 are taken from any accepted block, 63 to 73 when the middle part
            // was read, and the rest when the block is longer than the middle part allows. ТК5 at
            // 74 thus depends on the last test, while ТК4 at 66 does not.
            const bool carried = place.position <= 62 || (read.middleRead && place.position <= 73)
                || block.size() > KoralKMiddleMaxLength;
            values << (carried ? valueAt(block, place) : QString());
        }
        return values;
    };
    // Expects one entry per field, as at() does not accept an index beyond the list. A refusal
    // returns an empty block together with the message to show.
    codec.build = [](const QStringList &v) -> BuiltBlock {
        KoralKValues values;
        // Any value but "0", an empty one included, selects the second choice, the tower.
        values.pumpingStationMode = v.at(Mode) == QLatin1String("0");
        values.rotation = flagOn(v.at(Rotation));
        values.sensor = v.at(Sensor);
        for (int i = 0; i < KoralKLevelCount; ++i) {
            const std::optional<QString> level = padLevel(v.at(FirstLevel + i));
            // One level that is too long refuses the whole block, rather than being cut to a
            // different number.
            if (!level)
                return {QString(), PumpText::LevelTooLong};
            values.levels[std::size_t(i)] = *level;
        }
        values.reportingForbidden = v.at(Reporting) == QLatin1String("0");
        for (int i = 0; i < KoralKOutputCount; ++i)
            values.outputs[std::size_t(i)] = flagOn(v.at(FirstOutput + i));
        // The analog sensor is the first choice, "0", so the flag is turned round.
        values.analogSensor = !flagOn(v.at(SensorKind));
        values.driveMode = flagOn(v.at(DriveMode)) ? 1 : 0;
        const std::optional<int> channel = channelIndex(v.at(Channel));
        if (!channel)
            return {QString(), PumpText::NoChannelSelected};
        values.channelIndex = *channel;
        values.enabled = flagOn(v.at(Enabled));
        values.delay = v.at(Delay);
        values.mostPumps = v.at(MostPumps);
        return {buildKoralK(values), QString()};
    };
    return codec;
}

// Fields by index: 0 rotation, 1 sensor, 2 to 5 pressures, 6 channel, 7 to 12 setpoints 8 to 13.
// The offsets in build are computed from this order.
BlockCodec koralPcCodec(const BlockRecord &)
{
    BlockCodec codec;
    codec.fields << flagField(QStringLiteral("rotation"), QStringLiteral("1. Разрешить ротацию"))
                 << digitsField(QStringLiteral("sensor"), QStringLiteral("2. Тип датчика давления, Мпа"), 3);
    for (int i = 0; i < KoralPcPressureCount; ++i)
        codec.fields << digitsField(QLatin1String(PressureKeys[i]), QString::fromUtf8(PressureLabels[i]), 4);
    codec.fields << numberField(QStringLiteral("channel"),
                                QStringLiteral("7. Номер аналогового канала управляющего датчика (1-8)"), 0,
                                ChannelMaximum);
    for (int i = 0; i < KoralPcValueCount; ++i)
        codec.fields << digitsField(QLatin1String(PcValueKeys[i]), QString::fromUtf8(PcValueLabels[i]),
                                    KoralPcValueWidths.at(std::size_t(i)));
    codec.read = [](const QString &block) -> std::optional<QStringList> {
        const KoralPcRead read = parseKoralPc(block);
        // Without a digit at position 21 the whole block is refused, whereas the tab still shows
        // the fields before it.
        if (read.error)
            return std::nullopt;
        // Rotation, and the channel below, are cut out as characters because the parser has turned
        // them into a bool and an index; channels "0" and "9" would both be -1 there.
        QStringList values{valueAt(block, {1, 1}), read.sensor.value_or(QString())};
        for (const std::optional<QString> &pressure : read.pressures)
            values << pressure.value_or(QString());
        values << valueAt(block, {21, 1});
        for (const std::optional<QString> &value : read.values)
            values << value.value_or(QString());
        return values;
    };
    codec.build = [](const QStringList &v) -> BuiltBlock {
        // The channel follows rotation, sensor and four pressures, hence index 2 + 4 = 6. It is
        // checked first, so nothing is built without one.
        const std::optional<int> channel = channelIndex(v.at(2 + KoralPcPressureCount));
        if (!channel)
            return {QString(), PumpText::NoChannelSelected};
        KoralPcValues values;
        values.rotation = flagOn(v.at(0));
        values.sensor = v.at(1);
        for (int i = 0; i < KoralPcPressureCount; ++i)
            values.pressures[std::size_t(i)] = v.at(2 + i);
        values.channelIndex = *channel;
        for (int i = 0; i < KoralPcValueCount; ++i)
            values.values[std::size_t(i)] = v.at(3 + KoralPcPressureCount + i);
        return {buildKoralPc(values), QString()};
    };
    return codec;
}

}  // namespace zent
