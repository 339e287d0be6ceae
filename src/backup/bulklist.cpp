#include "backup/bulklist.h"

#include "backup/bulkcommands.h"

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

std::optional<QString> BulkList::takeNext()
{
    for (R_Zaros &entry : m_entries) {
        if (entry.Razreshenie) {
            entry.Razreshenie = false;
            return entry.Komanda;
        }
    }
    return std::nullopt;
}

void BulkList::disableAll()
{
    for (R_Zaros &entry : m_entries)
        entry.Razreshenie = false;
}
