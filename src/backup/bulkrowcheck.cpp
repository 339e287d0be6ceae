#include "backup/bulkrowcheck.h"

#include "backup/backuptexts.h"
#include "backup/bulkcommands.h"
#include "fields/fieldset.h"
#include "link/numbertext.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "link/wiretext.h"
#include "settings/phonerecords.h"
#include "settings/taggedblock.h"

#include <QList>

namespace zent {

namespace {

// What the readers of a block take as fixed: its possible lengths, its first characters, and the
// positions (from 1) that hold a digit.
struct Shape {
    QList<int> lengths;  // empty: any length
    QString start;
    QList<int> digits;
};

// Channel digit, sensor type, unit (two digits) and four values of five characters.
constexpr int ChannelRecordLength = 24;
// "9" and the modes of the eight discrete channels.
constexpr int DiscreteRecordLength = 9;
// The three forms a КОРАЛ-К block is read in: up to the reporting choice, up to the delay, whole.
constexpr int KoralKShortLength = 62;
constexpr int KoralKMiddleEnd = 73;
constexpr int KoralKChannelPosition = 69;
constexpr int KoralPcChannelPosition = 21;

std::optional<Shape> shapeOf(int entry)
{
    if (entry >= BulkRow::Channel1 && entry <= BulkRow::Channel8)
        return Shape{{ChannelRecordLength}, QString::number(entry - BulkRow::Channel1 + 1), {2, 3, 4}};
    switch (entry) {
    case BulkRow::Discrete000:
    case BulkRow::Discrete999: return Shape{{DiscreteRecordLength}, QStringLiteral("9"), {}};
    case BulkRow::Period: return Shape{{7}, QString(), {1, 2, 3, 4, 5, 6, 7}};  // period (3 digits), wait (4)
    case BulkRow::LevelTimeout: return Shape{{3}, QString(), {1, 2, 3}};
    case BulkRow::AlarmModes: return Shape{{8}, QString(), {}};  // eight switches
    case BulkRow::KoralK:
        return Shape{
            {KoralKShortLength, KoralKMiddleEnd, KoralKBlockLength}, QString(), {KoralKChannelPosition}};
    case BulkRow::KoralPc: return Shape{{KoralPcBlockLength}, QString(), {KoralPcChannelPosition}};
    case BulkRow::PumpControl: return Shape{{1}, QString(), {1}};  // the selector's item index
    default: return std::nullopt;
    }
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString caption(int entry)
{
    return bulkRowInfo(entry).caption.trimmed();
}

// "35", or "62, 73 или 79".
QString lengthList(const QList<int> &lengths)
{
    QString list = QString::number(lengths.first());
    for (qsizetype i = 1; i < lengths.size(); ++i)
        list += (i + 1 == lengths.size() ? BackupTexts::Or : QStringLiteral(", "))
            + QString::number(lengths.at(i));
    return list;
}

QString wrongLength(int entry, qsizetype has, const QString &needed)
{
    return BackupTexts::RowLength.arg(caption(entry), characterCount(has), needed);
}

QString notDigit(int entry, int position)
{
    return BackupTexts::RowDigit.arg(caption(entry), QString::number(position));
}

std::optional<QString> shapeProblem(int entry, const QString &text, const Shape &shape)
{
    if (!shape.lengths.isEmpty() && !shape.lengths.contains(text.size()))
        return wrongLength(entry, text.size(), lengthList(shape.lengths));
    if (!text.startsWith(shape.start))
        return BackupTexts::RowStart.arg(caption(entry), shape.start);
    for (int position : shape.digits)
        if (position <= text.size() && !isDigit(text.at(position - 1)))
            return notDigit(entry, position);
    return std::nullopt;
}

// A tagged block (FTP, NTP) whole, as the controller reads it: after the opening tag, each field once
// (a known tag, its value and CR, in any order; the last value may end the text), then at most the
// closing tag and nothing after it.
// The block's own fields must all be there; a known tag the tool does not write may be there once.
std::optional<QString> taggedProblem(int entry, const QString &text, const QStringList &tags,
                                     const QList<int> &fields)
{
    const QString &close = entry == BulkRow::Ftp ? tags.at(FtpTag::Close) : tags.at(NtpTag::Close);
    QList<int> seen;
    qsizetype at = tags.at(0).size();
    while (at < text.size()) {
        if (QStringView(text).sliced(at).startsWith(close)) {
            if (at + close.size() != text.size())
                return BackupTexts::RowAfterEnd.arg(caption(entry), close);
            break;
        }
        qsizetype tag = -1;
        for (qsizetype i = 1; i < tags.size() && tag < 0; ++i)
            if (tags.at(i) != close && QStringView(text).sliced(at).startsWith(tags.at(i)))
                tag = i;
        if (tag < 0)
            return BackupTexts::RowNoTag.arg(caption(entry), QString::number(at + 1));
        if (seen.contains(int(tag)))
            return BackupTexts::RowTagTwice.arg(caption(entry), tags.at(tag));
        seen << int(tag);
        // The last value may run to the end: the write trims the CR after it, and the controller
        // takes a value up to its CR or to the end.
        const qsizetype cr = text.indexOf(QChar(13), at + tags.at(tag).size());
        at = cr < 0 ? text.size() : cr + 1;
    }
    for (const int field : fields)
        if (!seen.contains(field))
            return BackupTexts::RowTagMissing.arg(caption(entry), tags.at(field));
    return std::nullopt;
}

// The device table: a two-digit count n, n entries of type digit, three-character number and speed
// digit, "V", and n flags.
std::optional<QString> configurationProblem(const QString &text)
{
    for (int position : {1, 2})
        if (position > text.size() || !isDigit(text.at(position - 1)))
            return notDigit(BulkRow::DeviceTable, position);
    const int count = text.left(2).toInt();
    const int length = 2 + 5 * count + 1 + count;
    if (text.size() != length)
        return wrongLength(BulkRow::DeviceTable, text.size(), QString::number(length));
    for (int i = 0; i < count; ++i)
        for (int position : {3 + 5 * i, 7 + 5 * i})
            if (!isDigit(text.at(position - 1)))
                return notDigit(BulkRow::DeviceTable, position);
    const int v = 3 + 5 * count;
    if (text.at(v - 1) != QLatin1Char('V'))
        return BackupTexts::RowLetterV.arg(caption(BulkRow::DeviceTable), QString::number(v));
    return std::nullopt;
}

// The phone row goes out exactly when its five slot commands can be built.
std::optional<QString> phonesProblem(const QString &text)
{
    if (phoneWriteCommands(text))
        return std::nullopt;
    const QStringList records = phoneRecords(text);
    if (records.size() != PhoneSlots)
        return BackupTexts::RowPhoneCount.arg(caption(PhoneEntry), QString::number(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records.at(i).size() != PhoneRecordLength)
            return BackupTexts::RowPhoneRecord.arg(caption(PhoneEntry), QString::number(i + 1),
                                                   characterCount(records.at(i).size()));
    return std::nullopt;
}

}  // namespace

std::optional<QString> bulkRowProblem(int entry, const QString &text)
{
    const QString trimmed = trimControl(text);
    // A character the controller's code page lacks would arrive as another one.
    if (const std::optional<QString> lost = unmappableProblem(trimmed))
        return BackupTexts::RowCharacter.arg(caption(entry), *lost);
    std::optional<QString> problem;
    if (entry == BulkRow::DeviceTable)
        problem = configurationProblem(trimmed);
    else if (entry == PhoneEntry)
        problem = phonesProblem(text);
    else if (entry == BulkRow::Ftp || entry == BulkRow::Ntp) {
        const QStringList &tags = entry == BulkRow::Ftp ? ftpTags() : ntpTags();
        if (!trimmed.startsWith(tags.at(0)))
            return BackupTexts::RowStart.arg(caption(entry), tags.at(0));
        // A tagged block's values are found by their tags in any text: a value too long or holding
        // a tag is named by its field before the rest of the block's shape is looked at.
        if (std::optional<QString> field = rowFieldProblem(entry, trimmed))
            return field;
        return taggedProblem(entry, trimmed, tags, entry == BulkRow::Ftp ? ftpFieldTags() : ntpFieldTags());
    } else if (const std::optional<Shape> shape = shapeOf(entry))
        problem = shapeProblem(entry, trimmed, *shape);
    // A row of the right shape still goes out only when each of its fields fits its description.
    return problem ? problem : rowFieldProblem(entry, trimmed);
}

QString bulkCompareText(const QString &text)
{
    return trimControl(text);
}

}  // namespace zent
