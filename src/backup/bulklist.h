#pragma once
// The bulk request list: 22 entries worked through one at a time, in entry order.
#include "backup/backuptexts.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace zent {

// One bulk request: the command to send and whether it is still pending.
struct BulkRequest {
    QString command;
    bool pending = false;
};

// Ticks of the 21 rows by entry (index 0 unused).
using RowTicks = std::array<bool, BulkRowCount + 1>;
// At least one row is ticked.
inline bool anyTicked(const RowTicks &ticks)
{
    return std::find(ticks.begin() + 1, ticks.end(), true) != ticks.end();
}

class BulkList {
public:
    // Puts every entry's read request into its command; none is pending.
    void fillReadRequests();
    // Makes entries 1 to 21 pending as their rows are ticked; the spare entry 22 never is.
    void markTicked(const RowTicks &ticks);

    // Takes the first pending entry: it is no longer pending, and its number is returned (0 when
    // none is left); its command stays.
    int takeNextEntry();
    // The entries still pending, in order.
    QList<int> pendingEntries() const;

    // Entry 1 to 22.
    BulkRequest &operator[](int entry) { return m_entries.at(std::size_t(entry - 1)); }
    const BulkRequest &operator[](int entry) const { return m_entries.at(std::size_t(entry - 1)); }
    // No entry is pending any more: nothing of the list will be sent.
    void clearPending();

private:
    std::array<BulkRequest, BulkEntryCount> m_entries;
};

}  // namespace zent
