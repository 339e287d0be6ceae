// Fuzz target: the bulk collector's view of an answer. The text as the collector gets it after the
// checksum check is classified into its row, confirmation and next step; the phone row's slot
// commands are built from a filed block; and the collected text of a failed check is masked.
#include "backup/backuptexts.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "fuzzsupport.h"
#include "link/answerframe.h"
#include "settings/phonerecords.h"

namespace {

void classify(const QString &answer)
{
    const BulkAnswer taken = classifyBulkAnswer(answer);
    require(taken.entry >= 0 && taken.entry <= BulkRowCount);
    if (taken.entry == 0) {
        require(taken.block.isEmpty());
        return;
    }
    // A filed block is a piece of the answer, filed without a log line, and the run goes on.
    require(taken.logLine.isEmpty() && taken.then == BulkThen::Next);
    require(answer.contains(taken.block));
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

// Every "<pass>" in the masked text is followed by nothing or "***" up to its CR.
void mask(const QString &collected)
{
    static const QLatin1String tag("<pass>");
    const QString masked = maskPassword(collected);
    qsizetype pos = 0;
    while ((pos = masked.indexOf(tag, pos, Qt::CaseInsensitive)) >= 0) {
        pos += tag.size();
        qsizetype end = masked.indexOf(QChar(13), pos);
        if (end < 0)
            end = masked.size();
        const QStringView value = QStringView(masked).mid(pos, end - pos);
        require(value.isEmpty() || value == QLatin1String("***"));
    }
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
    return 0;
}
