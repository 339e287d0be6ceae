#pragma once
// The recent state answers for the trend chart: a bounded ring of receive times and, per channel,
// each answer's state letter and number. When full, each new answer replaces the oldest, so memory
// stays the same however long polling runs.
#include "trends/trendsample.h"

#include <QtGlobal>
#include <vector>

namespace zent {

class TrendBuffer {
public:
    // Eight hours of answers at one a second.
    static constexpr int DefaultCapacity = 8 * 3600;

    explicit TrendBuffer(int capacity = DefaultCapacity);

    // A time earlier than the newest one (the PC clock set back) is taken as the newest, so that
    // the times stay in order.
    void append(const TrendSample &sample);
    void clear();

    int size() const { return m_size; }
    int capacity() const { return m_capacity; }
    // Bytes held by the ring's storage.
    qsizetype allocatedBytes() const;

    // Index 0 is the oldest answer kept.
    qint64 timeAt(int i) const { return m_times[slot(i)]; }
    // The value drawn; NaN for a gap (channel not carried, out of normal, or not a number).
    float valueAt(int channel, int i) const;
    // The number whatever the state letter; NaN when there is none.
    float numberAt(int channel, int i) const { return m_numbers[channel][slot(i)]; }
    // The state letter; null when the answer did not carry the channel.
    QChar letterAt(int channel, int i) const { return QChar(m_letters[channel][slot(i)]); }
    // The first index whose time is at or after ms; size() when there is none.
    int firstAtOrAfter(qint64 ms) const;
    // Each answer's number in the order of arrival, counted from 0 since the buffer was made or
    // cleared; it stays the same while the answer moves towards index 0.
    qint64 sequenceOf(int i) const { return m_appended - m_size + i; }
    int indexOf(qint64 sequence) const { return int(sequence - (m_appended - m_size)); }

private:
    int slot(int i) const
    {
        const int s = m_start + i;
        return s >= m_capacity ? s - m_capacity : s;
    }

    int m_capacity;
    int m_start = 0;  // slot of the oldest answer
    int m_size = 0;
    qint64 m_appended = 0;
    std::vector<qint64> m_times;
    std::vector<std::vector<float>> m_numbers;
    std::vector<std::vector<char16_t>> m_letters;
};

}  // namespace zent
