/*
 * Keeps the account of one bulk run. begin() takes its entries, sending() names the one on the
 * line, and done() or refused() files that entry and clears it, so a repeated call before the next
 * sending() changes nothing. end() builds the closing message from these lists, which stay
 * readable until the next begin().
 */
#include "backup/bulkprogress.h"

#include "backup/backuptexts.h"

namespace zent {

namespace {

QString stopReason(BulkStop why)
{
    switch (why) {
    case BulkStop::None: return QString();
    case BulkStop::NoAnswer: return BackupTexts::StopNoAnswer;
    case BulkStop::Checksum: return BackupTexts::StopChecksum;
    case BulkStop::ModuleAbsent: return BackupTexts::StopModuleAbsent;
    case BulkStop::TimeSet: return BackupTexts::StopTimeSet;
    case BulkStop::PortClosed: return BackupTexts::StopPortClosed;
    case BulkStop::User: return BackupTexts::StopByUser;
    }
    return QString();
}

}  // namespace

void BulkProgress::begin(BulkRunKind kind, const QList<int> &entries)
{
    m_running = true;
    m_kind = kind;
    m_entries = entries;
    m_done.clear();
    m_refused.clear();
    m_current = 0;
}

void BulkProgress::done()
{
    if (m_current > 0 && !m_done.contains(m_current))
        m_done.append(m_current);
    m_current = 0;
}

void BulkProgress::refused()
{
    if (m_current > 0 && !m_refused.contains(m_current))
        m_refused.append(m_current);
    m_current = 0;
}

QList<int> BulkProgress::notReached() const
{
    QList<int> left;
    for (const int entry : m_entries)
        if (!m_done.contains(entry) && !m_refused.contains(entry))
            left.append(entry);
    return left;
}

QString BulkProgress::end(BulkStop why)
{
    m_running = false;
    m_current = 0;
    // A block still on the line is in neither list, so it counts as not reached.
    const QList<int> left = notReached();
    // A run that went to its end still gets a message if a block was refused.
    if (why == BulkStop::None && m_refused.isEmpty() && left.isEmpty())
        return QString();

    const bool write = m_kind == BulkRunKind::Write;
    QStringList lines;
    if (why != BulkStop::None)
        lines << (write ? BackupTexts::WriteStopped : BackupTexts::ReadStopped).arg(stopReason(why));
    // With five entries, three done and one refused, this line says 3 of 5, and the next two name
    // one block each.
    lines << (write ? BackupTexts::WrittenCount : BackupTexts::ReadCount).arg(doneCount()).arg(total());
    if (!m_refused.isEmpty())
        lines << (write ? BackupTexts::RefusedList : BackupTexts::NotGivenList).arg(bulkCaptions(m_refused));
    if (!left.isEmpty())
        lines << (write ? BackupTexts::NotWrittenList : BackupTexts::NotReadList).arg(bulkCaptions(left));
    return lines.join(QLatin1Char('\n'));
}

const BlockRecord &entryRecord(int entry)
{
    // Past the rows, the cast must stay the inverse of entryOf, which numbers the extra blocks.
    return isRowEntry(entry) ? rowRecord(entry) : blockRecord(static_cast<BlockId>(entry - 1));
}

QString bulkCaptions(const QList<int> &entries)
{
    QStringList captions;
    for (const int entry : entries)
        captions << QStringLiteral("«%1»").arg(entryRecord(entry).caption.trimmed());
    return captions.join(QStringLiteral(", "));
}

}  // namespace zent
