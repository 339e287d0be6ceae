#pragma once
// The lowest and highest value of one channel's columns in the plot, for the values' scale, kept
// from answer to answer: answers only widen columns or add new ones, so an answer costs the
// columns it changed; the range is taken again from all columns in view only when the lowest or
// the highest one leaves it or the oldest columns are taken anew.
#include "trends/trendcolumns.h"

#include <cmath>
#include <span>

namespace zent {

class TrendRange {
public:
    void update(std::span<const TrendColumn> columns, const TrendColumnChanges &changes, qint64 fromColumn,
                qint64 toColumn);
    // low() > high() when no column in view holds a value.
    float low() const { return m_low; }
    float high() const { return m_high; }

private:
    bool m_valid = false;
    qint64 m_from = 0;
    qint64 m_to = 0;
    float m_low = INFINITY;
    float m_high = -INFINITY;
    qint64 m_lowAt = 0;  // the column of the lowest value
    qint64 m_highAt = 0;
};

}  // namespace zent
