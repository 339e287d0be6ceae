/*
 * Keeps the answers in parallel arrays, one of times and two per channel, that share one slot
 * numbering. An append fills the same slot in each, and the readers turn an index counted from the
 * oldest answer into that slot. The times never decrease, and the binary search in firstAtOrAfter
 * depends on it.
 */
#include "trends/trendbuffer.h"

#include "livestate/stateanswer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zent {

namespace {

constexpr float NoNumber = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TrendBuffer::TrendBuffer(int capacity)
    : m_capacity(capacity > 0 ? capacity : 1), m_numbers(TrendChannels), m_letters(TrendChannels)
{
}

void TrendBuffer::append(const TrendSample &sample)
{
    qint64 time = sample.time.toMSecsSinceEpoch();
    if (m_size > 0)
        time = std::max(time, timeAt(m_size - 1));
    int target;
    if (m_size < m_capacity) {
        // The storage is reserved whole on the first answer, so it never grows past the capacity.
        if (m_times.capacity() < size_t(m_capacity)) {
            m_times.reserve(m_capacity);
            for (int c = 0; c < TrendChannels; ++c) {
                m_numbers[c].reserve(m_capacity);
                m_letters[c].reserve(m_capacity);
            }
        }
        // Until the ring is full m_start stays 0, so the new slot is simply the end of each
        // vector.
        target = m_size++;
        m_times.push_back(0);
        for (int c = 0; c < TrendChannels; ++c) {
            m_numbers[c].push_back(NoNumber);
            m_letters[c].push_back(0);
        }
    } else {
        // The oldest slot is reused for the newest answer: with capacity 3 and m_start 0, slot 0
        // is overwritten, m_start becomes 1, and indexes 0, 1, 2 then read slots 1, 2, 0.
        target = m_start;
        m_start = slot(1);
    }
    ++m_appended;
    m_times[target] = time;
    for (int c = 0; c < TrendChannels; ++c) {
        const QString &text = sample.texts[c];
        const std::optional<double> number = analogValue(text);
        m_numbers[c][target] = number ? float(*number) : NoNumber;
        m_letters[c][target] = text.isEmpty() ? char16_t(0) : text.at(0).unicode();
    }
}

void TrendBuffer::clear()
{
    // m_start has to return to 0, because append refills the emptied vectors from their beginning.
    m_start = 0;
    m_size = 0;
    m_appended = 0;
    m_times.clear();
    for (int c = 0; c < TrendChannels; ++c) {
        m_numbers[c].clear();
        m_letters[c].clear();
    }
}

qsizetype TrendBuffer::allocatedBytes() const
{
    size_t bytes = m_times.capacity() * sizeof(qint64);
    for (int c = 0; c < TrendChannels; ++c)
        bytes += m_numbers[c].capacity() * sizeof(float) + m_letters[c].capacity() * sizeof(char16_t);
    return qsizetype(bytes);
}

float TrendBuffer::valueAt(int channel, int i) const
{
    const int s = slot(i);
    const float number = m_numbers[channel][s];
    return trendDrawn(QChar(m_letters[channel][s]), !std::isnan(number)) ? number : NoNumber;
}

int TrendBuffer::firstAtOrAfter(qint64 ms) const
{
    int lo = 0;
    int hi = m_size;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (timeAt(mid) < ms)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace zent
