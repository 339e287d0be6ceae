/*
 * Breaks one state answer into module pieces and puts their analog texts and discrete states into
 * fixed slots, then decides which of those texts count as a number to plot.
 */
#include "trends/trendsample.h"

#include "livestate/stateanswer.h"

namespace zent {

namespace {

constexpr int ChannelsPerModule = 8;

}  // namespace

TrendSample trendSample(const QString &stateAnswer, const QDateTime &time)
{
    TrendSample sample;
    sample.time = time;
    for (const QString &piece : parseStateAnswer(stateAnswer).pieces) {
        if (!isModulePiece(piece))
            continue;
        const ModulePiece m = parseModulePiece(piece);
        // Address 000 fills slots 0 to 7 and any other address slots 8 to 15, so i = 2 goes to
        // slot 2 or slot 10.
        const int first = m.address == QLatin1String("000") ? 0 : ChannelsPerModule;
        // Like the fields: a piece sets every channel of its module, those it does not carry empty.
        for (int i = 0; i < ChannelsPerModule; ++i)
            sample.texts[first + i] =
                m.errorText.isEmpty() && i < m.analog.size() ? m.analog.at(i) : QString();
        // An input the piece lacks becomes nothing rather than open, so unknown and open stay
        // apart.
        for (int i = 0; i < ChannelsPerModule; ++i)
            sample.closed[first + i] = m.errorText.isEmpty() && i < m.discrete.size()
                ? std::optional<bool>(discreteClosed(m.discrete.at(i)))
                : std::nullopt;
    }
    return sample;
}

std::optional<double> trendValue(const QString &text)
{
    const std::optional<double> number = analogValue(text);
    // The empty test must come first, since at(0) needs at least one character.
    if (text.isEmpty() || !trendDrawn(text.at(0), number.has_value()))
        return std::nullopt;
    return number;
}

QString trendChannelName(int channel)
{
    return QStringLiteral("Ас%1").arg(channel + 1);
}

QString trendInputName(int input)
{
    return QStringLiteral("Вх%1").arg(input + 1);
}

}  // namespace zent
