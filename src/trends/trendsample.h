#pragma once
// The analog channels of one state answer as the tab shows them, for the trends and the recording.
// Module 000's channels are Ас1 to Ас8, module 999's (not shown in fields) Ас9 to Ас16.
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace zent {

constexpr int TrendChannels = 16;
// The discrete inputs: module 000's are Вх1 to Вх8, module 999's Вх9 to Вх16.
constexpr int TrendInputs = 16;

struct TrendSample {
    QDateTime time;  // when the answer was received
    // Each channel's seven characters, state letter and value, as its field shows them; empty when
    // the answer did not carry the channel or its module reported an error.
    std::array<QString, TrendChannels> texts;
    // Each discrete input closed or open; nothing when the answer did not carry it.
    std::array<std::optional<bool>, TrendInputs> closed{};
};

// Decodes the answer with the functions that fill the fields, piece by piece; a later piece of
// the same module replaces an earlier one, as in the fields.
TrendSample trendSample(const QString &stateAnswer, const QDateTime &time);
// Whether a channel with this state letter and number is drawn: only a number in normal state.
inline bool trendDrawn(QChar letter, bool hasNumber)
{
    return hasNumber && letter == QLatin1Char('N');
}
// The value a channel's text is drawn at: nothing when the text is empty, out of normal (its field
// is red) or not a number; such a point is a gap in the line.
std::optional<double> trendValue(const QString &text);
// "Ас1" to "Ас16", channel counted from 0.
QString trendChannelName(int channel);
// "Вх1" to "Вх16", input counted from 0.
QString trendInputName(int input);

}  // namespace zent
