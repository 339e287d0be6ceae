// Fuzz target: random fields set through the field description. Every block it builds must pass the
// data tab's row checks and read back, as the controller would read it, with each field set to the
// value given and every other field of the block as it was; a refusal changes nothing.
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"
#include "fields/fieldvalue.h"
#include "fuzzsupport.h"
#include "link/numbertext.h"

#include <QMap>

using namespace zent;

namespace {

// A readable block of each of the 21 rows, as a controller gives them.
RowTexts startRows()
{
    RowTexts rows;
    rows[1] = QStringLiteral("001.00001.02000.98701.00000.99901.01101.00000.995");
    for (int channel = 1; channel <= 8; ++channel)
        rows[std::size_t(channel) + 1] = QString::number(channel) + QStringLiteral("202020.0000.0018.0002.0");
    rows[10] = QStringLiteral("910100000");
    rows[11] = QStringLiteral("900001111");
    rows[12] = QStringLiteral("0300150");
    rows[13] = QStringLiteral("045");
    rows[14] = QStringLiteral("03000121234350002V101");
    rows[15] =
        QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r<host>ftp.example.org\r"
                       "<port>21\r<profile>access_point=internet\r<user>zent\r<pass>zent-pass\r"
                       "<ctrl_period>600\r</ftp>");
    rows[16] = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r0000000000000\r");
    rows[17] = QStringLiteral("10100101");
    rows[18] =
        QStringLiteral("0116000500100015002000250030000800130018002300280033000200400110100031030010102");
    rows[19] = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
    rows[20] = QStringLiteral("10160350005002000600201005030070302");
    rows[21] = QStringLiteral("1");
    return rows;
}

// A value read back holds what was given, as the field keeps it: a number its value, a flag on or
// off, a choice its index (none chosen: the tab's own), digits padded on the left with zeros to the field's
// width (as the tabs pad them), a text as given (the calibration text without the blanks at its ends, which
// the data tab's rows lose too).
bool holdsGiven(const FieldDescription &field, const QString &read, const QString &given)
{
    switch (field.kind) {
    case FieldKind::Number: return zent::wholeNumber(read) == zent::wholeNumber(given);
    case FieldKind::Flag: return zent::flagOn(read) == zent::flagOn(given);
    case FieldKind::Choice:
        // None chosen stays none, or is what the tab sends for no selection (the unit's code 19).
        if (given.isEmpty())
            return onlyDecimalDigits(read);
        return onlyDecimalDigits(read) && onlyDecimalDigits(given) && !read.isEmpty()
            ? read.toInt() == given.toInt()
            : read == given;
    case FieldKind::Text: return read == zent::trimControl(given) || read == given;
    case FieldKind::Digits: return read == given.rightJustified(read.size(), QLatin1Char('0'));
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const RowTexts rows = startRows();
    // Each assignment: a byte naming the block, a byte naming its field, the value up to a LF.
    const QString input = wireInput(data, size);
    QList<std::pair<FieldRef, QString>> assignments;
    qsizetype at = 0;
    while (at + 2 <= input.size()) {
        const int entry = 1 + int(input.at(at).unicode() % zent::BulkRowCount);
        const int index = int(input.at(at + 1).unicode() % blockCodec(entry).fields.size());
        qsizetype end = input.indexOf(QLatin1Char('\n'), at + 2);
        if (end < 0)
            end = input.size();
        assignments.append({{zent::rowRecord(entry).id, index}, input.mid(at + 2, end - at - 2)});
        at = end + 1;
    }
    const FieldEdit edit = applyFields(rows, {}, assignments);
    if (!edit.error.isEmpty()) {
        require(edit.rows == rows && edit.changes.isEmpty() && edit.changedEntries.isEmpty());
        return 0;
    }
    // The value each field was given last, normalized as set takes it, by block.
    QMap<int, QMap<int, QString>> givenByEntry;
    for (const auto &[field, value] : assignments)
        givenByEntry[zent::entryOf(field.block)][field.index] =
            zent::normalizedValue(zent::fieldDescription(field), value);
    // Every block a value was given for, changed or not: a value set must be there, read back.
    for (auto block = givenByEntry.cbegin(); block != givenByEntry.cend(); ++block) {
        const int entry = block.key();
        const QMap<int, QString> &given = block.value();
        const QString &text = edit.rows.at(std::size_t(entry));
        require(edit.changedEntries.contains(entry) == (text != rows.at(std::size_t(entry))));
        require(!bulkRowProblem(entry, text).has_value());
        const std::optional<QStringList> values = blockValues(entry, text);
        const std::optional<QStringList> before = blockValues(entry, rows.at(std::size_t(entry)));
        require(values.has_value() && before.has_value());
        for (qsizetype i = 0; i < values->size(); ++i) {
            // A phone number emptied empties its slot, the two flags with it, as the tab does.
            if (entry == zent::PhoneEntry && i % 3 != 0
                && given.value(int(i - i % 3), QStringLiteral("x")).isEmpty())
                require(values->at(i) == QLatin1String("0"));
            else if (given.contains(int(i)))
                require(holdsGiven(zent::fieldDescription({zent::rowRecord(entry).id, int(i)}), values->at(i),
                                   given.value(int(i))));
            else
                require(values->at(i) == before->at(i));
        }
    }
    return 0;
}
