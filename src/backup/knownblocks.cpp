#include "backup/knownblocks.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "backup/fieldchanges.h"
#include "blocks/answerclass.h"
#include "blocks/liverecords.h"
#include "settings/phonerecords.h"

#include <utility>

namespace zent {

void KnownBlocks::remember(int entry, const QString &text)
{
    m_texts[std::size_t(entry)] = bulkCompareText(text);
    m_known[std::size_t(entry)] = true;
}

QStringList KnownBlocks::written(int entry, const QString &text)
{
    const auto at = std::size_t(entry);
    QStringList lines = m_known.at(at) ? fieldChangeLines(entry, m_texts.at(at), text) : QStringList();
    remember(entry, text);
    return lines;
}

std::optional<QString> KnownBlocks::text(int entry) const
{
    const auto at = std::size_t(entry);
    if (!m_known.at(at))
        return std::nullopt;
    return m_texts.at(at);
}

std::optional<WrittenBlock> writtenBlock(const QString &command)
{
    std::optional<WrittenBlock> found;
    qsizetype longest = 0;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const BlockRecord &info = rowRecord(entry);
        if (entry == PhoneEntry || info.module)
            continue;
        // Rows sharing a head (FTP and NTP) are told apart by the tag their text begins with.
        const QString head = writeCommand(entry, QString());
        const QString text = command.mid(head.size());
        if (head.size() > longest && command.startsWith(head)
            && (info.tag.isEmpty() || text.startsWith(info.tag))) {
            found = WrittenBlock{entry, text};
            longest = head.size();
        }
    }
    return found;
}

void WriteWatch::commandSent(const QString &command)
{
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

QStringList WriteWatch::answered(const QString &answer)
{
    const BulkAnswer taken = bulkAnswer(answer);
    if (taken.then == BulkThen::PhoneChain)
        return slotConfirmed();
    // A refused slot stops its chain: its record never reached the controller.
    const AnswerClass refusal = classifyAnswer(answer, AnswerScope::DataRows);
    if (refusal.live && refusal.live->route == LiveRoute::Refused)
        m_phoneSlot.reset();
    for (auto pending = m_pending.begin(); pending != m_pending.end(); ++pending) {
        if (rowVerdict(taken, pending->first, true) != RowVerdict::Done)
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
