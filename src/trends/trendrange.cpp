/*
 * Keeps a running minimum and maximum, each with the column it came from, so that an update can
 * tell whether both extremes are still in view.
 */
#include "trends/trendrange.h"

#include <algorithm>

namespace zent {

void TrendRange::update(std::span<const TrendColumn> columns, const TrendColumnChanges &changes,
                        qint64 fromColumn, qint64 toColumn)
{
    const bool empty = m_low > m_high;
    const bool kept = m_valid && !changes.all && changes.upTo < fromColumn && fromColumn >= m_from
        && toColumn >= m_to && (empty || (m_lowAt >= fromColumn && m_highAt >= fromColumn));
    qint64 scanFrom = fromColumn;
    if (kept) {
        // With m_to at 100, a first change at 98 starts the scan at 98; one at 105 starts it at
        // 101, because columns past the old end were not counted yet.
        scanFrom = std::max(fromColumn, std::min(changes.from, m_to + 1));
    } else {
        m_low = INFINITY;
        m_high = -INFINITY;
    }
    for (auto it = columns.begin() + qsizetype(firstColumnFrom(columns, scanFrom));
         it != columns.end() && it->index <= toColumn; ++it) {
        if (it->low < m_low) {
            m_low = it->low;
            m_lowAt = it->index;
        }
        if (it->high > m_high) {
            m_high = it->high;
            m_highAt = it->index;
        }
    }
    m_valid = true;
    m_from = fromColumn;
    m_to = toColumn;
}

}  // namespace zent
