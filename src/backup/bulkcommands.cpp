/*
 * Turns a row's record and text into the commands a bulk run sends. An entry outside the rows
 * gives an empty string, and a module row's command is wrapped by moduleCommand. The phone row has
 * its own path: writeCommand gives nothing for it, and phoneWriteCommands builds one command per
 * slot.
 */
#include "backup/bulkcommands.h"

#include "backup/backuptexts.h"
#include "link/wiretext.h"
#include "settings/phonerecords.h"

namespace zent {

namespace {

bool isRow(int entry)
{
    return entry >= 1 && entry <= BulkRowCount;
}

}  // namespace

QString readRequest(int entry)
{
    if (!isRow(entry))
        return QString();
    const BlockRecord &row = rowRecord(entry);
    return row.module ? moduleCommand(row.read) : row.read;
}

QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Text made only of such characters moves begin up to end, so the second loop does not run and
    // the result is empty.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString writeCommand(int entry, const QString &rowText)
{
    if (!isRow(entry) || entry == PhoneEntry)
        return QString();
    const QString text = trimControl(rowText);
    const BlockRecord &row = rowRecord(entry);
    if (row.module)
        return moduleCommand(row.writeHead + text);
    return row.writeHead + text;
}

QStringList phoneRecords(const QString &rowText)
{
    // The row is trimmed, so its last record has lost its CR.
    return phoneRecordsOf(trimControl(rowText) + QChar(13));
}

std::optional<QStringList> phoneWriteCommands(const QString &rowText)
{
    const QStringList records = phoneRecords(rowText);
    if (records.size() != PhoneSlots)
        return std::nullopt;
    QStringList commands;
    for (int slot = 1; slot <= PhoneSlots; ++slot) {
        const QString &record = records.at(slot - 1);
        // One record of the wrong length drops the commands already built too, so a caller gets
        // the full set or nothing.
        if (record.size() != PhoneRecordLength)
            return std::nullopt;
        commands << rowRecord(PhoneEntry).writeHead + QString::number(slot) + record;
    }
    return commands;
}

}  // namespace zent
