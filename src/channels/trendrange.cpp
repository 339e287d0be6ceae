/*
 * Keeps the lowest and highest value of a window of columns while the window moves right, reading
 * only new or changed columns as long as both extremes stay inside it, and starting over
 * otherwise.
 */
#include "channels/trendrange.h"

#include <algorithm>

namespace zent {

void TrendRange::update(std::span<const TrendColumn> columns, const TrendColumnChanges &changes, qint64 kFrom,
                        qint64 kTo)
{
    const bool empty = m_low > m_high;
    const bool kept = m_valid && !changes.all && changes.upTo < kFrom && kFrom >= m_from && kTo >= m_to
        && (empty || (m_lowAt >= kFrom && m_highAt >= kFrom));
    qint64 scanFrom = kFrom;
    if (kept) {
        // With kFrom 10, m_to 100 and changes.from 98 the scan starts at 98, so changed columns
        // are read again.
        scanFrom = std::max(kFrom, std::min(changes.from, m_to + 1));
    } else {
        m_low = INFINITY;
        m_high = -INFINITY;
    }
    for (auto it = columns.begin() + qsizetype(firstColumnFrom(columns, scanFrom));
         it != columns.end() && it->k <= kTo; ++it) {
        if (it->low < m_low) {
            m_low = it->low;
            m_lowAt = it->k;
        }
        if (it->high > m_high) {
            m_high = it->high;
            m_highAt = it->k;
        }
    }
    m_valid = true;
    m_from = kFrom;
    m_to = kTo;
}

}  // namespace zent
