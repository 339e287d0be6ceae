// Fuzz target: the bulk collector's view of an answer. The text as the collector gets it after the
// checksum check is classified into its row, confirmation and next step; the phone row's slot
// commands are built from a filed block; the collected text of a failed check is masked; and the
// text, as any row's and as the block filed, goes through the row check before a write.
#include "backup/backuptexts.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "channels/moduleprotocol.h"
#include "fuzzsupport.h"
#include "link/answerframe.h"
#include "link/secretmarkers.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "settings/devicetable.h"
#include "settings/phonerecords.h"

using namespace zent;

namespace {

// The inner command head of the module rows 1 to 11.
QString moduleHead(int entry)
{
    if (entry == entryOf(BlockId::Calibration))
        return QStringLiteral("#VLK000A");
    return entry == entryOf(BlockId::Discrete999) ? QStringLiteral("#VLK999U") : QStringLiteral("#VLK000U");
}

// A row the check accepts goes out with the trimmed row as its data, and its reader takes the
// data whole.
void rowCheck(int entry, const QString &row)
{
    if (bulkRowProblem(entry, row))
        return;
    const QString data = trimControl(row);
    if (entry == PhoneEntry) {
        const std::optional<QStringList> commands = phoneWriteCommands(row);
        require(commands.has_value());
        QStringList records;
        for (const QString &command : *commands)
            records << command.mid(6);
        require(data.startsWith(records.join(QChar(13))));
        return;
    }
    const QString command = writeCommand(entry, row);
    if (entry <= entryOf(BlockId::Discrete999)) {
        const QString head = QLatin1Char('!') + moduleHead(entry);
        require(command.startsWith(head) && command.size() == head.size() + data.size() + 3);
        require(command.mid(head.size(), data.size()) == data);
    } else {
        require(command == writeCommand(entry, QString()) + data);
    }
    if (entry >= entryOf(BlockId::Channel1) && entry <= entryOf(BlockId::Channel8)) {
        const AnalogSetpoints a = parseAnalogSetpoints(QStringLiteral("~000u") + data + QStringLiteral("00"));
        require(a.channel == entry - 1 && a.type && a.unit && !a.badField && a.limits.size() == 4);
    } else if (entry == entryOf(BlockId::DeviceTable)) {
        const int count = data.left(2).toInt();
        const QVector<DeviceRow> rows = parseDeviceTable(QStringLiteral("$ZESc") + data);
        require(rows.size() == qMin(count, MaxDevices));
        for (const DeviceRow &device : rows)
            require(device.number.size() == 3 && device.flag.size() == 1);
    } else if (entry == entryOf(BlockId::KoralK)) {
        require(!parseKoralK(data).error && parseKoralK(data).reportingAllowed.has_value());
    } else if (entry == entryOf(BlockId::KoralPc)) {
        const KoralPcRead pc = parseKoralPc(data);
        require(!pc.error && pc.values.back().has_value());
    }
}

void classify(const QString &answer)
{
    const BulkAnswer taken = bulkAnswer(answer);
    require(taken.entry >= 0 && taken.entry <= BulkRowCount);
    if (taken.entry == 0) {
        require(taken.block.isEmpty());
        return;
    }
    // A filed block is a piece of the answer, filed without a log line, and the run goes on.
    require(taken.logLine.isEmpty() && taken.then == BulkThen::Next);
    require(answer.contains(taken.block));
    rowCheck(taken.entry, taken.block);
    if (taken.entry != PhoneEntry) {
        require(!writeCommand(taken.entry, taken.block).isEmpty());
        return;
    }
    // The phone row goes out as five whole slot records or not at all.
    const std::optional<QStringList> commands = phoneWriteCommands(taken.block);
    if (!commands)
        return;
    require(commands->size() == PhoneSlots);
    for (int slot = 1; slot <= PhoneSlots; ++slot) {
        const QString &command = commands->at(slot - 1);
        require(command.size() == 6 + PhoneRecordLength);
        require(command.startsWith(QStringLiteral("!ZESF") + QString::number(slot)));
        require(!command.contains(QChar(13)));
    }
}

// Every marker in the masked text is followed by nothing or "***" up to the first of its ends.
void masked(const QString &text, const SecretMarker &secret)
{
    qsizetype pos = 0;
    while ((pos = text.indexOf(secret.marker, pos, Qt::CaseInsensitive)) >= 0) {
        pos += secret.marker.size();
        qsizetype end = pos;
        while (end < text.size() && !secret.ends.contains(text.at(end)))
            ++end;
        const QStringView value = QStringView(text).mid(pos, end - pos);
        require(value.isEmpty() || value == QLatin1String("***"));
    }
}

// No secret (the FTP password, the APN password of the GPRS profile) stays visible.
void mask(const QString &collected)
{
    const QString text = maskPassword(collected);
    for (const SecretMarker &secret : secretMarkers())
        masked(text, secret);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = wireInput(data, size);
    // The input as a checked answer, so that every head reaches the classification...
    classify(text);
    // ...and as a receive buffer, through the cut and the check the collector makes first.
    const QString collected = cutAnswer(text);
    if (const std::optional<QString> answer = checkedAnswer(collected))
        classify(*answer);
    else
        mask(collected);
    mask(text);
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowCheck(entry, text);
    return 0;
}
