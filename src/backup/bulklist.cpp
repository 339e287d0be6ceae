/*
 * Keeps one command and one pending mark per entry, and hands entries out in rising order. Filling
 * clears the marks, so it has to come before ticking.
 */
#include "backup/bulklist.h"

#include "backup/bulkcommands.h"

namespace zent {

void BulkList::fillReadRequests()
{
    for (int entry = 1; entry <= BulkEntryCount; ++entry)
        (*this)[entry] = BulkRequest{readRequest(entry), false};
}

void BulkList::markTicked(const RowTicks &ticks)
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        (*this)[entry].pending = ticks.at(std::size_t(entry));
    (*this)[BulkEntryCount].pending = false;
}

int BulkList::takeNextEntry()
{
    // The scan restarts at entry 1 on each call: with 3 and 7 pending, successive calls return 3,
    // 7 and 0.
    for (int entry = 1; entry <= BulkEntryCount; ++entry) {
        if ((*this)[entry].pending) {
            (*this)[entry].pending = false;
            return entry;
        }
    }
    return 0;
}

QList<int> BulkList::pendingEntries() const
{
    QList<int> pending;
    for (int entry = 1; entry <= BulkEntryCount; ++entry)
        if ((*this)[entry].pending)
            pending.append(entry);
    return pending;
}

void BulkList::clearPending()
{
    for (BulkRequest &entry : m_entries)
        entry.pending = false;
}

}  // namespace zent
