/*
 * Exchanges the extra blocks with a controller, one question per block, and sorts each answer with
 * classifyAnswer before trusting it. Reading and writing treat failure differently: a block that
 * could not be read costs a note and the loop goes on, while the first write not confirmed ends
 * the loop, with the blocks before it already sent. A text that is blank once its control
 * characters are trimmed counts as no block: it is not kept, written or named.
 */
#include "cli/extraexchange.h"

#include "backup/bulkcommands.h"
#include "blocks/answerclass.h"
#include "blocks/blockcatalogue.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "link/statustext.h"

using namespace zent;

QStringList readExtraBlocks(CliLine &line, const QList<BlockId> &ids, ExtraTexts *extras,
                            const CliOutput &out)
{
    QStringList read;
    for (const BlockId id : ids) {
        const BlockRecord &record = blockRecord(id);
        QString error = statusText[StatusId::NoAnswer];
        const std::optional<QString> answer = line.ask(record.read, &error);
        const zent::AnswerClass taken = answer ? classifyAnswer(*answer) : zent::AnswerClass{};
        // An answer that came but is for another block, is a confirmation or is blank becomes the
        // reason itself. With no answer, the NoAnswer text stands unless ask replaced it.
        if (taken.block != &record || taken.confirmation || zent::trimControl(taken.blockText).isEmpty()) {
            if (answer)
                error = *answer;
            out.note(CliTexts::extraNotRead().arg(record.name, error));
            continue;
        }
        extras->insert(id, taken.blockText);
        read << record.name;
    }
    return read;
}

std::optional<int> writeExtraBlocks(CliLine &line, const QString &port, const QList<BlockId> &ids,
                                    const ExtraTexts &extras, const CliOutput &out)
{
    for (const BlockId id : ids) {
        // Sent as the file gave it: the update block keeps its final CR.
        const QString text = extras.value(id);
        if (zent::trimControl(text).isEmpty())
            continue;
        const BlockRecord &record = blockRecord(id);
        QString error = statusText[StatusId::NoAnswer];
        const std::optional<QString> answer = line.ask(record.tabWriteCommand(text), &error);
        const zent::AnswerClass taken = answer ? classifyAnswer(*answer) : zent::AnswerClass{};
        // A block whose write is answered as its read is confirmed only by the value written.
        if (!zent::confirmsWrite(taken, record, text)) {
            if (answer)
                error = *answer;
            out.error(CliTexts::extraNotWritten().arg(record.name, error));
            // The exit code depends on the port, as for a port that did not open.
            return portOpenFailure(port);
        }
    }
    return std::nullopt;
}

QStringList extraNames(const QList<BlockId> &ids, const ExtraTexts &extras)
{
    QStringList names;
    for (const BlockId id : ids)
        if (!zent::trimControl(extras.value(id)).isEmpty())
            names << blockRecord(id).name;
    return names;
}
