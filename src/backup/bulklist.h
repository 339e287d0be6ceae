#pragma once
// The bulk request list M_Zaros: 22 entries worked through one at a time, in entry order.
#include "backup/backuptexts.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zent {

// One bulk request: the command to send and whether it is still pending.
struct R_Zaros {
    QString Komanda;
    bool Razreshenie = false;
};

// Ticks of the 21 rows by entry (index 0 unused).
using RowTicks = std::array<bool, BulkRowCount + 1>;

class BulkList {
public:
    // Puts every entry's read request into its Komanda and clears every Razreshenie.
    void SozdatZaprosi();
    // Makes entries 1 to 21 pending as their rows are ticked; the spare entry 22 never is.
    void VsegoAktivnih(const RowTicks &ticks);

    // Takes the first pending entry: clears its flag and returns its number (0 when none is left);
    // its command stays in Komanda.
    int takeNextEntry();
    // The entries still pending, in order.
    QList<int> pendingEntries() const;

    // Entry 1 to 22.
    R_Zaros &operator[](int entry) { return m_entries.at(std::size_t(entry - 1)); }
    const R_Zaros &operator[](int entry) const { return m_entries.at(std::size_t(entry - 1)); }
    // Clears every Razreshenie: nothing of the list will be sent.
    void disableAll();

private:
    std::array<R_Zaros, BulkEntryCount> m_entries;
};

}  // namespace zent
