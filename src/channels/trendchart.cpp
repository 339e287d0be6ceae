/*
 * Draws the buffered channel values as curves over time and reports the values under the mouse
 * cursor as text. The view is a span and an end time: the end follows the newest answer while live
 * and stays at m_end while paused, and panning, zooming and dragging change these two. paintEvent
 * brings the columns of the shown channels up to date, derives the common value scale from them
 * and draws. It also records how it painted, which answerAdded uses to skip repaints that would
 * change nothing. Each change of view or cursor has to be followed by updateReadout, since the
 * text depends on both.
 */
#include "channels/trendchart.h"

#include "channels/trendbuffer.h"
#include "channels/trendtexts.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qint64 Second = 1000;
constexpr qint64 MinSpan = 10 * Second;
constexpr qint64 MaxSpan = 8 * 3600LL * Second;
constexpr int LeftMargin = 56;
constexpr int RightMargin = 8;
constexpr int TopMargin = 6;
constexpr int BottomMargin = 20;

// A step of 1, 2 or 5 times a power of ten near span / count.
double niceStep(double span, int count)
{
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    return 10.0 * power;
}

QString numberText(float value)
{
    return QString::number(double(value), 'g', 6);
}

}  // namespace

TrendChart::TrendChart(const TrendBuffer &buffer, QWidget *parent)
    : QWidget(parent), m_buffer(buffer),
      m_span(qint64(TrendTexts::OknaMinutes.at(TrendTexts::DefaultOkno)) * 60 * Second)
{
    // Without tracking, move events would come only while a button is held and the readout would
    // not follow a hovering mouse.
    setMouseTracking(true);
    setMinimumSize(240, 120);
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor TrendChart::channelColor(int channel)
{
    // Sixteen colours that stay apart on white; the second module's are the first eight darker.
    static const std::array<QRgb, 8> base{0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e,
                                          0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};
    const QColor c(base[channel % 8]);
    return channel < 8 ? c : c.darker(160);
}

void TrendChart::setChannelShown(int channel, bool shown)
{
    m_shown.at(channel) = shown;
    // Only shown channels have their columns updated in paintEvent, so those of a hidden one would
    // go stale; they are built anew when it is shown again.
    if (!shown)
        m_columns.at(channel).clear();
    updateReadout();
    update();
}

void TrendChart::setSpanMs(qint64 ms)
{
    m_span = std::clamp(ms, MinSpan, MaxSpan);
    updateReadout();
    update();
}

void TrendChart::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    // The end must be taken before m_paused changes, because viewEndMs returns m_end as soon as
    // the chart is paused.
    if (paused)
        m_end = viewEndMs();
    m_paused = paused;
    updateReadout();
    update();
    emit pausedChanged(paused);
}

qint64 TrendChart::viewEndMs() const
{
    if (m_paused)
        return m_end;
    // An empty buffer has no newest answer, so the present time keeps the time axis meaningful.
    if (m_buffer.size() == 0)
        return QDateTime::currentMSecsSinceEpoch();
    return m_buffer.timeAt(m_buffer.size() - 1);
}

// Moves the view end by ms, negative towards older answers, and pauses the chart. The end is kept
// between the oldest and the newest answer.
void TrendChart::panBy(qint64 ms)
{
    qint64 end = viewEndMs() + ms;
    if (m_buffer.size() > 0)
        end = std::clamp(end, m_buffer.timeAt(0), m_buffer.timeAt(m_buffer.size() - 1));
    // setPaused writes the live end into m_end when it starts a pause, so the new end has to be
    // stored after it.
    setPaused(true);
    m_end = end;
    updateReadout();
    update();
}

// anchor is the fraction of the plot width that keeps its time, 0 at the left and 1 at the right;
// a factor below 1 zooms in. With a span of 600 s, factor 0.8 and anchor 0.5, the span becomes 480
// s and a paused end moves back by 60 s. A live view keeps its right edge on the newest answer
// instead.
void TrendChart::zoomBy(double factor, double anchor)
{
    const qint64 oldSpan = m_span;
    const qint64 anchorTime = viewEndMs() - qint64(double(oldSpan) * (1.0 - anchor));
    m_span = std::clamp(qint64(double(oldSpan) * factor), MinSpan, MaxSpan);
    if (m_paused)
        m_end = anchorTime + qint64(double(m_span) * (1.0 - anchor));
    updateReadout();
    update();
}

void TrendChart::answerAdded()
{
    if (m_paused)
        return;
    // In a live view the time under a resting cursor moves with each answer, so the text can
    // change even when no repaint is needed.
    if (m_cursorX)
        updateReadout();
    if (isVisible() && answerChangesPicture())
        update();
}

bool TrendChart::answerChangesPicture() const
{
    // With more answers than pixels the chart is drawn as one bar per pixel column: an answer
    // changes nothing on screen unless the view moved by a pixel or the answer falls outside the
    // last bar drawn of a channel. Eight hours shown, that spares 28 of 29 repaints.
    if (!m_paintedDense)
        return true;
    const QRect plot = plotRect();
    const double width = double(m_span) / plot.width();
    const qint64 t0 = viewEndMs() - m_span;
    // Both values are computed exactly as in paintEvent, so comparing the doubles for equality
    // works. A resize or a new span changes width, and scrolling by a column changes the start
    // column.
    if (width != m_paintedWidth || qint64(std::floor(double(t0) / width)) != m_paintedColumn0)
        return true;
    const int newest = m_buffer.size() - 1;
    // Columns are numbered from time zero rather than from the view's edge, so an answer keeps its
    // column while the view scrolls.
    const qint64 k = qint64(std::floor(double(m_buffer.timeAt(newest)) / width));
    for (int c = 0; c < int(m_shown.size()); ++c) {
        const float v = m_buffer.valueAt(c, newest);
        if (!m_shown[c] || std::isnan(v))
            continue;
        // A value within the low and high of the last bar of the same column is already covered by
        // it and cannot widen the value scale either.
        const std::span<const TrendColumn> columns = m_columns[c].columns();
        if (columns.empty() || columns.back().k != k || v < columns.back().low || v > columns.back().high)
            return true;
    }
    return false;
}

// At the minimum size of 240 by 120 this leaves a plot of 176 by 94 pixels.
QRect TrendChart::plotRect() const
{
    return rect().adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

// Positions in the margins give times outside the view; nearestAnswer brings them back to a
// visible answer.
qint64 TrendChart::timeAtX(int x) const
{
    const QRect plot = plotRect();
    const double f = plot.width() > 0 ? double(x - plot.left()) / plot.width() : 1.0;
    return viewEndMs() - m_span + qint64(f * double(m_span));
}

std::optional<int> TrendChart::nearestAnswer(qint64 ms) const
{
    const qint64 end = viewEndMs();
    const int first = m_buffer.firstAtOrAfter(end - m_span);
    // Times are whole milliseconds, so the answer before the first one at end + 1 is the last one
    // not later than end.
    const int last = m_buffer.firstAtOrAfter(end + 1) - 1;
    if (first > last)
        return std::nullopt;
    // The clamp covers times beyond either end of the view. With answers at 1000 and 2000, a time
    // of 1500 is equally near to both and the earlier one is chosen.
    const int after = std::clamp(m_buffer.firstAtOrAfter(ms), first, last);
    const int before = std::max(first, after - 1);
    return ms - m_buffer.timeAt(before) <= m_buffer.timeAt(after) - ms ? before : after;
}

QString TrendChart::readoutAt(qint64 ms) const
{
    const std::optional<int> i = nearestAnswer(ms);
    if (!i)
        return TrendTexts::NetDannyh;
    QString text = QDateTime::fromMSecsSinceEpoch(m_buffer.timeAt(*i)).toString(QStringLiteral("HH:mm:ss"));
    for (int c = 0; c < int(m_shown.size()); ++c) {
        if (!m_shown[c])
            continue;
        const QChar letter = m_buffer.letterAt(c, *i);
        const float number = m_buffer.numberAt(c, *i);
        QString value = std::isnan(number) ? TrendTexts::Net : numberText(number);
        // An out-of-normal state is said beside the value, as the red field would show it.
        if (!letter.isNull() && letter != QLatin1Char('N'))
            value += QStringLiteral("\u00A0(%1)").arg(letter);
        // No-break spaces keep each channel's name and value together when the line wraps.
        text += QStringLiteral("   %1\u00A0=\u00A0%2").arg(trendChannelName(c), value);
    }
    return text;
}

void TrendChart::updateReadout()
{
    // Without a cursor the text is empty. The signal goes out only when the text differs, so this
    // may be called freely after any change.
    const QString text = m_cursorX ? readoutAt(timeAtX(*m_cursorX)) : QString();
    if (text == m_readout)
        return;
    m_readout = text;
    emit readoutChanged(text);
}

void TrendChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect plot = plotRect();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const qint64 t1 = viewEndMs();
    const qint64 t0 = t1 - m_span;
    const double width = double(m_span) / plot.width();
    float low = INFINITY;
    float high = -INFINITY;
    // All shown channels share one value scale, so every column must be up to date before the
    // first curve is drawn.
    for (int c = 0; c < int(m_shown.size()); ++c) {
        if (!m_shown[c])
            continue;
        m_columns[c].update(m_buffer, c, width, t0, t1);
        for (const TrendColumn &column : m_columns[c].columns()) {
            low = std::min(low, column.low);
            high = std::max(high, column.high);
        }
    }
    // low is still above high when there is nothing to draw, and a flat curve has no height. Both
    // cases are widened, as niceStep and yScale need a range above zero.
    if (low > high) {
        low = 0;
        high = 1;
    } else if (low == high) {
        low -= 1;
        high += 1;
    }
    const double step = niceStep(double(high) - low, 5);
    // The scale is widened to whole steps: values from 12 to 47 give a step of 10 and an axis from
    // 10 to 50.
    const double yLow = std::floor(low / step) * step;
    const double yHigh = std::ceil(high / step) * step;
    const double yScale = plot.height() / (yHigh - yLow);

    const QColor gridColor(0xe0, 0xe0, 0xe0);
    // Adding the step repeatedly gathers rounding errors; the half step of tolerance keeps the top
    // line, and a y that is almost zero is written as 0.
    for (double y = yLow; y <= yHigh + step / 2; y += step) {
        const int py = plot.bottom() - int(std::lround((y - yLow) * yScale));
        p.setPen(gridColor);
        p.drawLine(plot.left(), py, plot.right(), py);
        p.setPen(Qt::black);
        drawLabel(p, QString::number(std::abs(y) < step / 2 ? 0.0 : y, 'g', 6), QPointF(LeftMargin - 4, py),
                  Qt::AlignRight | Qt::AlignVCenter);
    }
    drawTimeAxis(p, plot, t0);

    // The clip starts only after the axes are drawn, because their labels lie in the margins.
    p.setClipRect(plot);
    // More answers than pixels: each column is drawn as one vertical bar, which costs far less
    // than stroking a line through every column's low and high.
    const bool dense = m_buffer.firstAtOrAfter(t1 + 1) - m_buffer.firstAtOrAfter(t0) > plot.width();
    // These three values describe the picture now on screen and are what answerChangesPicture
    // compares with.
    m_paintedDense = dense;
    m_paintedWidth = width;
    m_paintedColumn0 = qint64(std::floor(double(t0) / width));
    for (int c = 0; c < int(m_shown.size()); ++c)
        if (m_shown[c])
            drawChannel(p, plot, c, t0, yLow, yScale, dense);
    p.setClipping(false);
    if (m_cursorX && plot.contains(*m_cursorX, plot.center().y())) {
        // The dashed line stands at the answer the readout describes, not at the mouse itself.
        if (const std::optional<int> i = nearestAnswer(timeAtX(*m_cursorX))) {
            const int x = plot.left() + int(double(m_buffer.timeAt(*i) - t0) * plot.width() / double(m_span));
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(x, plot.top(), x, plot.bottom());
        }
    }
    p.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel beyond the given width and height, hence the smaller
    // rectangle.
    p.drawRect(plot.adjusted(0, 0, -1, -1));
}

void TrendChart::drawLabel(QPainter &p, const QString &text, QPointF anchor, Qt::Alignment align) const
{
    // The same few labels come back on every paint: laid out once, they are only drawn.
    auto it = m_labels.constFind(text);
    if (it == m_labels.cend()) {
        // Time labels keep changing as the view moves, so the store is emptied now and then to
        // bound its size.
        if (m_labels.size() > 256)
            m_labels.clear();
        QStaticText label(text);
        label.setTextFormat(Qt::PlainText);
        label.prepare(QTransform(), p.font());
        it = m_labels.insert(text, label);
    }
    const QSizeF size = it->size();
    // The anchor is the right edge, the centre or the left edge of the text, depending on align.
    const double x = align & Qt::AlignRight ? anchor.x() - size.width()
        : align & Qt::AlignHCenter          ? anchor.x() - size.width() / 2
                                            : anchor.x();
    const double y = align & Qt::AlignVCenter ? anchor.y() - size.height() / 2 : anchor.y();
    p.drawStaticText(QPointF(x, y), *it);
}

void TrendChart::drawTimeAxis(QPainter &p, const QRect &plot, qint64 t0) const
{
    // Ticks at whole seconds, minutes or hours of local time, about 90 pixels apart; the labels
    // are written with the view's one UTC offset, which spares a time-zone lookup per label.
    static const std::array<qint64, 14> steps{1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200};
    const double pxPerMs = double(plot.width()) / double(m_span);
    // If no step is wide enough, the largest one, two hours, stays. A plot of 600 pixels for 10
    // minutes gives 60 pixels a minute, so the step is two minutes.
    qint64 step = steps.back() * Second;
    for (qint64 s : steps)
        if (double(s * Second) * pxPerMs >= 90) {
            step = s * Second;
            break;
        }
    const qint64 offset = qint64(QDateTime::fromMSecsSinceEpoch(t0).offsetFromUtc()) * Second;
    const QString format = step < 60 * Second ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
    // Adding the offset before rounding puts the ticks on round local times: at one hour ahead of
    // UTC, two-hour ticks fall on 14:00 and not on 13:00. The first tick lies after t0.
    for (qint64 t = ((t0 + offset) / step + 1) * step - offset; t <= t0 + m_span; t += step) {
        const int x = plot.left() + int(double(t - t0) * pxPerMs);
        p.setPen(QColor(0xe0, 0xe0, 0xe0));
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.setPen(Qt::black);
        // The offset is already added to the time, so formatting it as UTC writes the local time.
        drawLabel(p, QDateTime::fromMSecsSinceEpoch(t + offset, Qt::UTC).toString(format),
                  QPointF(x, plot.bottom() + 2), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void TrendChart::drawChannel(QPainter &p, const QRect &plot, int channel, qint64 t0, double yLow,
                             double yScale, bool dense) const
{
    const double width = double(m_span) / plot.width();
    // Turns a column number into a pixel. With t0 / width at 100.25 and the plot starting at 56,
    // column 101 comes to 57.25.
    const double shift = plot.left() + 0.5 - double(t0) / width;
    const double bottom = plot.bottom();
    auto yOf = [&](float v) { return bottom - (double(v) - yLow) * yScale; };
    const QColor color = channelColor(channel);
    if (dense) {
        // Each bar reaches to the value its joined neighbour ended on, so the trace stays closed.
        std::vector<QRect> bars;
        bars.reserve(m_columns[channel].columns().size());
        float previous = 0;
        bool first = true;
        for (const TrendColumn &column : m_columns[channel].columns()) {
            float low = column.low;
            float high = column.high;
            // The first column may be joined to one that is not in the list, and previous holds no
            // value yet. If the last column ended on 5, one from 8 to 9 is drawn from 5 to 9.
            if (column.joined && !first) {
                low = std::min(low, previous);
                high = std::max(high, previous);
            }
            // Truncation rounds towards zero; only bars outside the plot, which are clipped, differ.
            const int top = int(yOf(high));
            // A column with a single value still gets a bar one pixel high.
            bars.emplace_back(int(double(column.k) + shift), top, 1, std::max(1, int(yOf(low)) - top + 1));
            previous = column.lowFirst ? column.high : column.low;
            first = false;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRects(bars.data(), int(bars.size()));
        return;
    }
    // A column is drawn as a vertical stroke from its first extreme to its other one; a line
    // joins it to the column before unless a gap lies between.
    // Whole pixels: the raster engine strokes integer polylines on its fast path.
    std::vector<QPoint> line;
    line.reserve(2 * m_columns[channel].columns().size());
    p.setPen(QPen(color, 0));
    // Draws the run gathered so far and starts a new one. A single point is drawn separately, as a
    // polyline needs two, and an empty run draws nothing.
    auto drawLine = [&] {
        if (line.size() == 1)
            p.drawPoint(line.front());
        else if (line.size() > 1)
            p.drawPolyline(line.data(), int(line.size()));
        line.clear();
    };
    for (const TrendColumn &column : m_columns[channel].columns()) {
        if (!column.joined)
            drawLine();
        const int x = int(std::lround(double(column.k) + shift));
        line.emplace_back(x, int(std::lround(yOf(column.lowFirst ? column.low : column.high))));
        // Equal extremes would only repeat the same point.
        if (column.low != column.high)
            line.emplace_back(x, int(std::lround(yOf(column.lowFirst ? column.high : column.low))));
    }
    // The last run has no gap after it to end it, so it is drawn here.
    drawLine();
}

void TrendChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragX = event->position().toPoint().x();
        // The view end at the press is kept so that each move is reckoned from there and rounding
        // does not add up during a drag.
        m_dragEnd = viewEndMs();
    }
}

void TrendChart::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    // A press without movement does not pan and so does not pause the chart.
    if (m_dragX && (event->buttons() & Qt::LeftButton) && x != *m_dragX) {
        // Dragging to the right shows older times: 100 pixels on a 600 pixel plot with a span of
        // 600 s move the end back by 100 s.
        const qint64 shift = qint64(double(*m_dragX - x) * double(m_span) / std::max(1, plotRect().width()));
        // panBy expects a distance from the current end, so that end is subtracted to arrive at
        // m_dragEnd + shift.
        panBy(m_dragEnd + shift - viewEndMs());
    }
    m_cursorX = x;
    updateReadout();
    update();
}

void TrendChart::mouseReleaseEvent(QMouseEvent *)
{
    m_dragX.reset();
}

void TrendChart::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const QRect plot = plotRect();
    const double anchor =
        std::clamp(double(event->position().x() - plot.left()) / std::max(1, plot.width()), 0.0, 1.0);
    // The two factors are inverse to each other, so a step in and a step out restore the span,
    // apart from rounding and the span limits.
    zoomBy(delta > 0 ? 0.8 : 1.25, anchor);
    event->accept();
}

void TrendChart::leaveEvent(QEvent *)
{
    // Clearing the cursor empties the readout, and the repaint removes the dashed line.
    m_cursorX.reset();
    updateReadout();
    update();
}
