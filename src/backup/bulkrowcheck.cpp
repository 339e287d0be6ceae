#include "backup/bulkrowcheck.h"

#include "backup/backuptexts.h"
#include "backup/bulkcommands.h"
#include "backup/bulkprogress.h"
#include "backup/fieldset.h"
#include "blocks/blockcodec.h"
#include "fields/fieldtexts.h"
#include "fields/fieldvalue.h"
#include "link/numbertext.h"
#include "link/wiretext.h"
#include "settings/phonerecords.h"
#include "settings/taggedblock.h"

#include <QList>

namespace zent {

namespace {

// The caption of a run's entry: a row's, or an extra block's.
QString caption(int entry)
{
    return entryRecord(entry).caption.trimmed();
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

std::optional<QString> shapeProblem(int entry, const QString &text, const RowShape &shape)
{
    if (!shape.lengths.isEmpty() && !shape.lengths.contains(text.size()))
        return wrongLength(entry, text.size(), lengthList(shape.lengths));
    if (!text.startsWith(shape.start))
        return BackupTexts::RowStart.arg(caption(entry), shape.start);
    for (int position : shape.digits)
        if (position <= text.size() && !isDecimalDigit(text.at(position - 1)))
            return notDigit(entry, position);
    return std::nullopt;
}

// A tagged block (FTP, NTP) whole, as the controller reads it: after the opening tag, each field once
// (a known tag, its value and CR, in any order; the last value may end the text), then at most the
// closing tag and nothing after it.
// The block's own fields must all be there; a known tag the tool does not write may be there once.
std::optional<QString> taggedProblem(int entry, const QString &text, const QStringList &tags,
                                     const QList<int> &fields, const QString &close)
{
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
        if (position > text.size() || !isDecimalDigit(text.at(position - 1)))
            return notDigit(entryOf(BlockId::DeviceTable), position);
    const int count = text.left(2).toInt();
    const int length = 2 + 5 * count + 1 + count;
    if (text.size() != length)
        return wrongLength(entryOf(BlockId::DeviceTable), text.size(), QString::number(length));
    for (int i = 0; i < count; ++i)
        for (int position : {3 + 5 * i, 7 + 5 * i})
            if (!isDecimalDigit(text.at(position - 1)))
                return notDigit(entryOf(BlockId::DeviceTable), position);
    const int v = 3 + 5 * count;
    if (text.at(v - 1) != QLatin1Char('V'))
        return BackupTexts::RowLetterV.arg(caption(entryOf(BlockId::DeviceTable)), QString::number(v));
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
    const RowShape &shape = rowRecord(entry).shape;
    std::optional<QString> problem;
    if (shape.kind == ShapeKind::DeviceTable)
        problem = configurationProblem(trimmed);
    else if (shape.kind == ShapeKind::PhoneRecords)
        problem = phonesProblem(text);
    else if (shape.kind == ShapeKind::Tagged) {
        const QStringList &tags = entry == entryOf(BlockId::Ftp) ? ftpTags() : ntpTags();
        if (!trimmed.startsWith(tags.at(0)))
            return BackupTexts::RowStart.arg(caption(entry), tags.at(0));
        // A tagged block's values are found by their tags in any text: a value too long or holding
        // a tag is named by its field before the rest of the block's shape is looked at.
        if (std::optional<QString> field = rowFieldProblem(entry, trimmed))
            return field;
        const bool ftp = entry == entryOf(BlockId::Ftp);
        return taggedProblem(entry, trimmed, tags, ftp ? ftpFieldTags() : ntpFieldTags(),
                             ftp ? tags.at(FtpTag::Close) : tags.at(NtpTag::Close));
    } else if (shape.kind == ShapeKind::Fixed)
        problem = shapeProblem(entry, trimmed, shape);
    // A row of the right shape still goes out only when each of its fields fits its description.
    return problem ? problem : rowFieldProblem(entry, trimmed);
}

std::optional<QString> extraBlockProblem(BlockId id, const QString &text)
{
    const int entry = entryOf(id);
    const QString trimmed = trimControl(text);
    if (const std::optional<QString> lost = unmappableProblem(trimmed))
        return BackupTexts::RowCharacter.arg(caption(entry), *lost);
    const BlockCodec &codec = blockCodecOf(id);
    const std::optional<QStringList> values = blockValuesOf(id, trimmed);
    if (!values || !codec.build)
        return BackupTexts::ExtraNotRead.arg(caption(entry));
    for (qsizetype i = 0; i < codec.fields.size(); ++i) {
        const FieldDescription &description = codec.fields.at(i);
        if (const std::optional<QString> problem = valueProblem(description, values->at(i)))
            return FieldText::RowField.arg(caption(entry), description.label, fieldKey({id, int(i)}),
                                           *problem);
    }
    if (id == BlockId::Tcp) {
        // Whole as the FTP and NTP rows must be: each field once, nothing after the closing tag.
        const QStringList &tags = tcpTags();
        if (!trimmed.startsWith(tags.at(TcpTag::Open)))
            return BackupTexts::RowStart.arg(caption(entry), tags.at(TcpTag::Open));
        return taggedProblem(entry, trimmed, tags, tcpFieldTags(), tags.at(TcpTag::Close));
    }
    // A block of plain fields is the text its tab would build from its values, and nothing more.
    const BuiltBlock built = codec.build(*values);
    if (!built.error.isEmpty())
        return BackupTexts::RowCharacter.arg(caption(entry), built.error);
    if (trimControl(built.text) != trimmed)
        return BackupTexts::ExtraNotWhole.arg(caption(entry));
    return std::nullopt;
}

QString bulkCompareText(const QString &text)
{
    return trimControl(text);
}

}  // namespace zent
