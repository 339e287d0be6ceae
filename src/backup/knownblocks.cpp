#include "backup/knownblocks.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "backup/fieldchanges.h"
#include "blocks/answerclass.h"
#include "blocks/liverecords.h"
#include "link/wiretext.h"
#include "settings/phonerecords.h"

#include <utility>

namespace zent {

void KnownBlocks::remember(int entry, const QString &text)
{
    m_known[entry] = bulkCompareText(text);
}

QStringList KnownBlocks::written(int entry, const QString &text)
{
    const std::optional<QString> before = this->text(entry);
    QStringList lines = before ? fieldChangeLines(entry, *before, text) : QStringList();
    remember(entry, text);
    return lines;
}

std::optional<QString> KnownBlocks::text(int entry) const
{
    const auto known = m_known.find(entry);
    if (known == m_known.end())
        return std::nullopt;
    return known->second;
}

namespace {

// The inner command an input-module command carries ("!", the inner command, its checksum and CR),
// its checksum checked; nothing for another command.
std::optional<QString> moduleInner(const QString &command)
{
    const QString head = QLatin1Char('!') + QLatin1String(ModuleCommandHead);
    if (!command.startsWith(head) || !command.endsWith(QChar(13)))
        return std::nullopt;
    QString inner = command.mid(1).chopped(3);
    if (checksum(inner) != command.mid(command.size() - 3, 2))
        return std::nullopt;
    return inner;
}

}  // namespace

std::optional<WrittenBlock> writtenBlock(const QString &command)
{
    const std::optional<QString> inner = moduleInner(command);
    const QString &sent = inner ? *inner : command;
    std::optional<WrittenBlock> found;
    qsizetype longest = 0;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const BlockRecord &info = rowRecord(entry);
        if (entry == PhoneEntry || info.module != inner.has_value())
            continue;
        // Rows sharing a head are told apart by what their text begins with: the tag (FTP and
        // NTP) or the channel digit (a module's channels and its discrete inputs).
        const QString head = info.module ? info.writeHead : writeCommand(entry, QString());
        const QString lead = !info.module ? info.tag
            : info.channelDigit.isNull()  ? QString()
                                          : QString(info.channelDigit);
        const QString text = sent.mid(head.size());
        if (head.size() > longest && sent.startsWith(head) && text.startsWith(lead)) {
            found = WrittenBlock{entry, text};
            longest = head.size();
        }
    }
    return found;
}

void WriteWatch::commandSent(const QString &command)
{
    // An extra block's write: its tab's command, the block's text after the head (a tag the head
    // carries is the text's too).
    for (const BlockRecord *extra : extraRecords()) {
        // A block read and written with one head: the read carries no text and is no write.
        if (!command.startsWith(extra->writeHead) || command == extra->read)
            continue;
        const QString text = command.mid(extra->writeHead.size());
        const bool headHoldsTag = !extra->tag.isEmpty() && extra->writeHead.endsWith(extra->tag);
        m_pendingExtras[extra->id] = headHoldsTag ? extra->tag + text : text;
        return;
    }
    // A phone slot: the head, the slot digit and the slot's record.
    const QString &phoneHead = rowRecord(PhoneEntry).writeHead;
    if (command.startsWith(phoneHead)) {
        const int slot = command.mid(phoneHead.size(), 1).toInt();
        const QString record = command.mid(phoneHead.size() + 1);
        if (slot >= 1 && slot <= PhoneSlots && record.size() == PhoneRecordLength)
            m_phoneSlot = PendingSlot{slot, record};
        return;
    }
    if (const std::optional<WrittenBlock> block = writtenBlock(command))
        m_pending[block->entry] = block->text;
}

QStringList WriteWatch::extraAnswered(const AnswerClass &taken)
{
    const int entry = entryOf(taken.block->id);
    if (taken.block->writeEchoed) {
        // Its write is answered as its read: the answer after a write confirms it when it gives back
        // the value written; another value is what the controller holds, and the write is done with.
        const auto pending = m_pendingExtras.find(taken.block->id);
        if (pending != m_pendingExtras.end()) {
            const QString sent = pending->second;
            m_pendingExtras.erase(pending);
            if (confirmsWrite(taken, *taken.block, sent))
                return m_known.written(entry, sent);
        }
    }
    if (!taken.confirmation) {
        if (!trimControl(taken.blockText).isEmpty())
            m_known.remember(entry, taken.blockText);
        return {};
    }
    const auto pending = m_pendingExtras.find(taken.block->id);
    if (pending == m_pendingExtras.end())
        return {};
    QStringList lines = m_known.written(entry, pending->second);
    m_pendingExtras.erase(pending);
    return lines;
}

QStringList WriteWatch::answered(const QString &answer)
{
    if (const AnswerClass any = classifyAnswer(answer); any.block && extraRecords().contains(any.block))
        return extraAnswered(any);
    const BulkAnswer taken = bulkAnswer(answer);
    if (taken.then == BulkThen::PhoneChain)
        return slotConfirmed();
    const AnswerClass kind = classifyAnswer(answer, AnswerScope::DataRows);
    // A refused slot stops its chain: its record never reached the controller. A refused write
    // answered as a read would otherwise be taken as confirmed by the next read giving its value.
    if (kind.live && kind.live->route == LiveRoute::Refused) {
        m_phoneSlot.reset();
        std::erase_if(m_pendingExtras,
                      [](const auto &pending) { return blockRecord(pending.first).writeEchoed; });
    }
    // A module row's confirmation names its row (the module, the letter, the channel): it confirms
    // that row's write and no other.
    if (kind.block && kind.confirmation && kind.block->module) {
        const auto pending = m_pending.find(kind.block->entry());
        if (pending == m_pending.end())
            return {};
        QStringList lines = m_known.written(pending->first, pending->second);
        m_pending.erase(pending);
        return lines;
    }
    for (auto pending = m_pending.begin(); pending != m_pending.end(); ++pending) {
        if (rowRecord(pending->first).module || rowVerdict(taken, pending->first, true) != RowVerdict::Done)
            continue;
        QStringList lines = m_known.written(pending->first, pending->second);
        m_pending.erase(pending);
        return lines;
    }
    if (taken.entry > 0)
        m_known.remember(taken.entry, taken.block);
    return {};
}

QStringList WriteWatch::slotConfirmed()
{
    if (!m_phoneSlot)
        return {};
    const PendingSlot sent = *std::exchange(m_phoneSlot, std::nullopt);
    // Without the row as the controller held it there is nothing to compare the slot with; the
    // read that ends the chain brings the row back.
    const std::optional<QString> row = m_known.text(PhoneEntry);
    if (!row)
        return {};
    QStringList records = phoneRecords(*row);
    if (records.size() < sent.slot)
        return {};
    records[sent.slot - 1] = sent.record;
    return m_known.written(PhoneEntry, records.join(QChar(13)));
}

}  // namespace zent
