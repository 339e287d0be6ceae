#include "backup/knownblocks.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "backup/fieldchanges.h"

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
    if (const std::optional<WrittenBlock> block = writtenBlock(command))
        m_pending[block->entry] = block->text;
}

QStringList WriteWatch::answered(const QString &answer)
{
    const BulkAnswer taken = bulkAnswer(answer);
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

}  // namespace zent
