#include "backup/bulkcommands.h"

#include "backup/backuptexts.h"
#include "link/otvter.h"
#include "link/wiretext.h"
#include "settings/phonerecords.h"

namespace {

// An input-module command carried in a controller command.
QString moduleCommand(const QString &inner)
{
    return QLatin1Char('!') + kontra(inner);
}

// The controller rows 12 to 21: their read request and write head, by index into the command
// catalogue; three write heads are not in the catalogue and are written here.
struct ControllerRow {
    int readIndex;
    int writeIndex;  // -1: writeHead
    const char *writeHead;
};
constexpr int FirstControllerEntry = 12;
constexpr ControllerRow controllerRows[] = {
    {18, 19, nullptr},  // 12 polling period
    {26, 27, nullptr},  // 13 level transfer time-out
    {23, -1, "!ZESC"},  // 14 device table
    {0, -1, "!ZECF"},  // 15 FTP: the text begins with its tag
    {8, -1, nullptr},  // 16 phones: five slot commands of their own
    {1, 2, nullptr},  // 17 alarm transfer modes
    {24, 25, nullptr},  // 18 level pump control
    {28, 29, nullptr},  // 19 time synchronisation: the head carries the tag
    {30, 31, nullptr},  // 20 pressure control
    {32, 33, nullptr},  // 21 pump control selection
};

bool isControllerEntry(int entry)
{
    return entry >= FirstControllerEntry && entry <= BulkRowCount;
}
const ControllerRow &controllerRow(int entry)
{
    return controllerRows[entry - FirstControllerEntry];
}

// Entries 2 to 10 are the channels 1 to 8 and the discrete channels of module 000.
bool isModule000Channel(int entry)
{
    return entry >= 2 && entry <= 10;
}

}  // namespace

QString readRequest(int entry)
{
    if (entry == 1)
        return moduleCommand(QStringLiteral("#VLK000a0"));
    if (isModule000Channel(entry))
        return moduleCommand(QStringLiteral("#VLK000u") + QString::number(entry - 1));
    if (entry == 11)
        return moduleCommand(QStringLiteral("#VLK999u9"));
    if (isControllerEntry(entry))
        return otv_ter[controllerRow(entry).readIndex];
    return QString();
}

QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString writeCommand(int entry, const QString &rowText)
{
    const QString text = trimControl(rowText);
    if (entry == 1)
        return moduleCommand(QStringLiteral("#VLK000A") + text);
    // The module is fixed by the row; the channel digit comes with the text.
    if (isModule000Channel(entry))
        return moduleCommand(QStringLiteral("#VLK000U") + text);
    if (entry == 11)
        return moduleCommand(QStringLiteral("#VLK999U") + text);
    if (!isControllerEntry(entry) || entry == PhoneEntry)
        return QString();
    const ControllerRow &row = controllerRow(entry);
    const QString head = row.writeIndex >= 0 ? otv_ter[row.writeIndex] : QLatin1String(row.writeHead);
    return head + text;
}

QStringList phoneRecords(const QString &rowText)
{
    QStringList records{QString()};
    for (QChar c : trimControl(rowText)) {
        if (c == QChar(13)) {
            if (records.size() == PhoneSlots)
                break;
            records.append(QString());
        } else {
            records.last().append(c);
        }
    }
    return records;
}

std::optional<QStringList> phoneWriteCommands(const QString &rowText)
{
    const QStringList records = phoneRecords(rowText);
    if (records.size() != PhoneSlots)
        return std::nullopt;
    QStringList commands;
    for (int slot = 1; slot <= PhoneSlots; ++slot) {
        const QString &record = records.at(slot - 1);
        if (record.size() != PhoneRecordLength)
            return std::nullopt;
        commands << QStringLiteral("!ZESF") + QString::number(slot) + record;
    }
    return commands;
}
