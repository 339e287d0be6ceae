#include "trends/trendcolumns.h"

#include "trends/trendbuffer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace zent {

size_t firstColumnFrom(std::span<const TrendColumn> columns, qint64 columnIndex)
{
    return size_t(std::lower_bound(columns.begin(), columns.end(), columnIndex,
                                   [](const TrendColumn &c, qint64 value) { return c.index < value; })
                  - columns.begin());
}

qint64 TrendColumns::columnOf(qint64 ms) const
{
    return qint64(std::floor(double(ms) / m_width));
}

void TrendColumns::clear()
{
    m_columns.clear();
    m_first = 0;
    m_width = 0;
    m_next = -1;
    m_changes = {true};
}

TrendColumnChanges TrendColumns::takeChanges()
{
    return std::exchange(m_changes, TrendColumnChanges{});
}

void TrendColumns::update(const TrendBuffer &buffer, int channel, double width, qint64 from, qint64 to)
{
    // A new grid, answers dropped by the ring before they were scanned, or a view reaching before
    // what the columns cover: start again from the view.
    const int next = m_next < 0 ? -1 : buffer.indexOf(m_next);
    if (width != m_width || next < 0 || next > buffer.size() || from < m_coveredFrom) {
        m_width = width;
        rebuild(buffer, channel, from, to);
    } else {
        dropLost(buffer, channel);
        if (m_scannedTime <= to)
            scan(buffer, channel, next, to);
    }
    // Columns left of the view are no longer needed, but the last of them, from which the line
    // comes in at the left edge.
    const qint64 first = columnOf(from);
    const size_t kept = m_first;
    while (m_first + 1 < m_columns.size() && m_columns[m_first + 1].index < first)
        ++m_first;
    if (m_first != kept)
        m_coveredFrom = std::max(m_coveredFrom, qint64(double(m_columns[m_first].index + 1) * m_width));
    // The dropped ones are erased in one go once they are as many as those kept.
    if (m_first > 0 && m_first >= m_columns.size() - m_first) {
        m_columns.erase(m_columns.begin(), m_columns.begin() + qsizetype(m_first));
        m_first = 0;
    }
}

void TrendColumns::dropLost(const TrendBuffer &buffer, int channel)
{
    if (m_first == m_columns.size() || buffer.size() == 0 || m_columns[m_first].first >= buffer.sequenceOf(0))
        return;
    // The ring has dropped answers of the first columns: those it holds nothing of go, and the
    // column of its oldest answer is taken again from the answers it still holds.
    const qint64 columnIndex = columnOf(buffer.timeAt(0));
    while (m_first < m_columns.size() && m_columns[m_first].index < columnIndex)
        ++m_first;
    m_changes.upTo = std::max(m_changes.upTo, columnIndex);
    if (m_first == m_columns.size() || m_columns[m_first].index != columnIndex)
        return;
    std::optional<TrendColumn> column;
    for (int i = 0; i < buffer.size() && columnOf(buffer.timeAt(i)) == columnIndex; ++i) {
        const float v = buffer.valueAt(channel, i);
        if (std::isnan(v))
            continue;
        if (!column)
            column = TrendColumn{columnIndex, v, v, true, false, buffer.sequenceOf(i)};
        else
            take(*column, v);
    }
    if (column)
        m_columns[m_first] = *column;
    else
        ++m_first;
}

void TrendColumns::take(TrendColumn &column, float v)
{
    if (v < column.low) {
        column.low = v;
        column.lowFirst = false;
    } else if (v > column.high) {
        column.high = v;
        column.lowFirst = true;
    }
}

int TrendColumns::firstOfColumn(const TrendBuffer &buffer, qint64 columnIndex) const
{
    // The search by time finds it but where rounding puts an answer on the edge in another column.
    int i = std::clamp(buffer.firstAtOrAfter(qint64(std::ceil(double(columnIndex) * m_width))), 0,
                       buffer.size() - 1);
    while (i > 0 && columnOf(buffer.timeAt(i - 1)) >= columnIndex)
        --i;
    while (i + 1 < buffer.size() && columnOf(buffer.timeAt(i)) < columnIndex)
        ++i;
    return i;
}

void TrendColumns::rebuild(const TrendBuffer &buffer, int channel, qint64 from, qint64 to)
{
    m_columns.clear();
    m_first = 0;
    m_broken = true;
    m_lastTime = 0;
    m_changes.all = true;
    // From the column of the answer before the view, so that the line comes in from the left edge;
    // that column is taken whole, as it is when kept from earlier paints, so that a chart built
    // now draws what one kept since draws. With no answer before the view the columns hold
    // everything there is from the start.
    const int before = std::max(0, buffer.firstAtOrAfter(from) - 1);
    const int start = before == 0 ? 0 : firstOfColumn(buffer, columnOf(buffer.timeAt(before)));
    m_coveredFrom = start == 0 ? LLONG_MIN : buffer.timeAt(start);
    // Whether that column is joined to the one before is told by the answer before it.
    if (start > 0) {
        m_broken = std::isnan(buffer.valueAt(channel, start - 1));
        m_lastTime = buffer.timeAt(start - 1);
    }
    m_next = buffer.sequenceOf(start);
    m_scannedTime = LLONG_MIN;
    scan(buffer, channel, start, to);
}

void TrendColumns::scan(const TrendBuffer &buffer, int channel, int index, qint64 to)
{
    for (int i = index; i < buffer.size(); ++i) {
        const qint64 t = buffer.timeAt(i);
        const float v = buffer.valueAt(channel, i);
        m_next = buffer.sequenceOf(i) + 1;
        m_scannedTime = t;
        if (std::isnan(v)) {
            m_broken = true;
        } else {
            const bool joined = !m_broken && t - m_lastTime <= MaxJoinMs;
            const qint64 columnIndex = columnOf(t);
            m_changes.from = std::min(m_changes.from, columnIndex);
            if (m_columns.size() == m_first || m_columns.back().index != columnIndex)
                m_columns.push_back({columnIndex, v, v, true, joined, buffer.sequenceOf(i)});
            else
                take(m_columns.back(), v);
            m_lastTime = t;
            m_broken = false;
        }
        // The first answer after the view ends the scan: the line runs to the right edge.
        if (t > to)
            break;
    }
}

}  // namespace zent
