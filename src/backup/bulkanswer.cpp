#include "backup/bulkanswer.h"

#include "backup/backuptexts.h"
#include "backup/bulkcommands.h"
#include "blocks/answerclass.h"
#include "blocks/blockcatalogue.h"
#include "link/secretmarkers.h"

namespace zent {

namespace {

BulkAnswer fileInto(int entry, const QString &block)
{
    return {entry, block, QString(), BulkThen::Next};
}
BulkAnswer logged(const QString &line, BulkThen then = BulkThen::Next)
{
    return {0, QString(), line, then};
}

}  // namespace

BulkAnswer bulkAnswer(const QString &answer)
{
    const AnswerClass taken = classifyAnswer(answer, AnswerScope::DataRows);
    // A module that is absent ends the run.
    if (taken.moduleAbsent)
        return {0, QString(), QString(), BulkThen::End};
    if (taken.block) {
        if (!taken.confirmation)
            return fileInto(taken.block->entry(), taken.blockText);
        // A phone slot's confirmation: the phone write chain goes on.
        if (taken.block->slotWrites)
            return {0, QString(), QString(), BulkThen::PhoneChain};
        return logged(taken.block->bulkConfirmation);
    }
    if (taken.live && !taken.live->bulkConfirmation.isEmpty())
        return logged(taken.live->bulkConfirmation, taken.live->endsBulkRun ? BulkThen::End : BulkThen::Next);
    return {};
}

BulkAnswer extraBulkAnswer(const QString &answer, BlockId id, const std::optional<QString> &written)
{
    const BlockRecord &record = blockRecord(id);
    const AnswerClass taken = classifyAnswer(answer);
    if (taken.block == &record) {
        const QString &confirmation =
            record.bulkConfirmation.isEmpty() ? record.confirmation : record.bulkConfirmation;
        // A write answered as a read is confirmed by the value written alone; another one is the
        // controller's refusal of it and goes into no row.
        if (written && record.writeEchoed)
            return confirmsWrite(taken, record, *written) ? logged(confirmation) : BulkAnswer{};
        if (taken.confirmation)
            return logged(confirmation);
        // An empty block is none: the controller does not hold it.
        return trimControl(taken.blockText).isEmpty() ? BulkAnswer{} : fileInto(entryOf(id), taken.blockText);
    }
    // Another block's answer or confirmation is no answer to this one; what ends a run ends it.
    const BulkAnswer other = bulkAnswer(answer);
    return other.then == BulkThen::End ? other : BulkAnswer{};
}

RowVerdict rowVerdict(const BulkAnswer &taken, int entry, bool write)
{
    if (!write)
        return taken.entry == entry ? RowVerdict::Done : RowVerdict::Missed;
    if (taken.then == BulkThen::PhoneChain)
        return entry == PhoneEntry ? RowVerdict::Pending : RowVerdict::Missed;
    return taken.logLine.isEmpty() ? RowVerdict::Missed : RowVerdict::Done;
}

QString maskPassword(const QString &collected)
{
    return hideSecrets(collected, [](QStringView) { return QStringLiteral("***"); });
}

}  // namespace zent
