#pragma once
// One channel's answers reduced to the chart's pixel columns: each column holds the lowest and
// highest value drawn in its stretch of time and whether a line joins it to the column before
// (no gap and no long silence between). Columns sit on a grid fixed in time, so they stay valid
// from one paint to the next: a paint scans only the answers that came since, and eight hours on
// screen cost a few hundred columns, not 28 800 answers.
#include <QtGlobal>
#include <climits>
#include <span>
#include <vector>

namespace zent {

class TrendBuffer;

struct TrendColumn {
    qint64 index = 0;  // the column covers [index * width, (index + 1) * width) ms since the epoch
    float low = 0;
    float high = 0;
    bool lowFirst = true;  // the lowest value came before the highest
    bool joined = false;  // a line links it to the previous column that has a value
    qint64 first = 0;  // sequence number of its first answer with a value
};

// The index of the first of the columns (in order of time) whose index is columnIndex or later.
size_t firstColumnFrom(std::span<const TrendColumn> columns, qint64 columnIndex);

// Which columns changed since they were last asked for: all of them (built anew), or those from
// `from` on (answers added) and those up to `upTo` (the ring dropped the oldest answers).
struct TrendColumnChanges {
    bool all = false;
    qint64 from = LLONG_MAX;
    qint64 upTo = LLONG_MIN;
};

class TrendColumns {
public:
    // Answers further apart than two slow polls and a second are not joined: polling stopped between.
    static constexpr qint64 MaxJoinMs = 11000;

    // Brings the columns of width ms up to date for the view [from, to] and the answers the
    // buffer holds: the last column before the view and the first answer after it are kept too,
    // so that lines run to the edges.
    void update(const TrendBuffer &buffer, int channel, double width, qint64 from, qint64 to);
    void clear();
    // What changed since the last call; a chart that keeps its picture redraws only that.
    TrendColumnChanges takeChanges();
    std::span<const TrendColumn> columns() const
    {
        return std::span<const TrendColumn>(m_columns).subspan(m_first);
    }

private:
    void rebuild(const TrendBuffer &buffer, int channel, qint64 from, qint64 to);
    int firstOfColumn(const TrendBuffer &buffer, qint64 columnIndex) const;
    void scan(const TrendBuffer &buffer, int channel, int index, qint64 to);
    void dropLost(const TrendBuffer &buffer, int channel);
    static void take(TrendColumn &column, float v);
    qint64 columnOf(qint64 ms) const;

    std::vector<TrendColumn> m_columns;  // those before m_first have left the view
    size_t m_first = 0;
    double m_width = 0;
    qint64 m_coveredFrom = 0;  // the columns are complete from this time on
    qint64 m_next = -1;  // sequence number of the first answer not scanned; -1 before any scan
    qint64 m_scannedTime = 0;  // time of the last answer scanned
    qint64 m_lastTime = 0;  // time of the last answer with a value
    bool m_broken = true;  // a gap since that answer
    TrendColumnChanges m_changes{true};
};

}  // namespace zent
