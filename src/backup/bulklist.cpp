#include "backup/bulklist.h"

#include "backup/bulkcommands.h"

namespace zent {

void BulkList::SozdatZaprosi()
{
    for (int entry = 1; entry <= BulkEntryCount; ++entry)
        (*this)[entry] = R_Zaros{readRequest(entry), false};
}

void BulkList::VsegoAktivnih(const RowTicks &ticks)
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        (*this)[entry].Razreshenie = ticks.at(std::size_t(entry));
    (*this)[BulkEntryCount].Razreshenie = false;
}

int BulkList::takeNextEntry()
{
    for (int entry = 1; entry <= BulkEntryCount; ++entry) {
        if ((*this)[entry].Razreshenie) {
            (*this)[entry].Razreshenie = false;
            return entry;
        }
    }
    return 0;
}

QList<int> BulkList::pendingEntries() const
{
    QList<int> pending;
    for (int entry = 1; entry <= BulkEntryCount; ++entry)
        if ((*this)[entry].Razreshenie)
            pending.append(entry);
    return pending;
}

void BulkList::disableAll()
{
    for (R_Zaros &entry : m_entries)
        entry.Razreshenie = false;
}

}  // namespace zent
