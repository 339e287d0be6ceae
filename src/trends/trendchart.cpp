/*
 * Turns the buffer's answers into a kept picture and copies that to the screen, with the cursor
 * line drawn over it. New answers only set a flag and queue one refresh; updatePicture then brings
 * columns, value ranges and picture up to date in that order, and paintEvent does the same if it
 * comes first. Every view is a span and an end time, the end being m_end while paused and the
 * newest answer otherwise. Changes to the view go through redrawWhole, which discards the kept
 * picture.
 */
#include "trends/trendchart.h"

#include "trends/trendbuffer.h"
#include "trends/trendtexts.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace zent;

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
    // The span must be above zero for the logarithm. A span of 23 in 5 parts gives raw 4.6 and
    // power 1, so the step is 5; raw 0.07 gives power 0.01, passes all three multiples and ends as
    // 0.1.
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
      m_span(qint64(TrendTexts::SpanMinutes.at(TrendTexts::DefaultSpan)) * 60 * Second)
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // the mouse.
    setMouseTracking(true);
    setMinimumSize(240, 120);
    // Qt no longer clears the background, so paintEvent has to cover every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_labelFont = QFont(font(), this);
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
    // A hidden channel's columns are not updated; emptied, they are rebuilt from the buffer when
    // it is shown again.
    if (!shown)
        m_columns.at(channel).clear();
    updateReadout();
    redrawWhole();
}

void TrendChart::setSpanMs(qint64 ms)
{
    m_span = std::clamp(ms, MinSpan, MaxSpan);
    updateReadout();
    redrawWhole();
}

void TrendChart::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    // The end is taken before m_paused changes, since viewEndMs returns m_end itself once paused.
    if (paused)
        m_end = viewEndMs();
    m_paused = paused;
    updateReadout();
    redrawWhole();
    emit pausedChanged(paused);
}

qint64 TrendChart::viewEndMs() const
{
    if (m_paused)
        return m_end;
    if (m_buffer.size() == 0)
        return QDateTime::currentMSecsSinceEpoch();
    return m_buffer.timeAt(m_buffer.size() - 1);
}

void TrendChart::panBy(qint64 ms)
{
    qint64 end = viewEndMs() + ms;
    if (m_buffer.size() > 0)
        end = std::clamp(end, m_buffer.timeAt(0), m_buffer.timeAt(m_buffer.size() - 1));
    // Pausing a following chart overwrites m_end with the current end, so the panned end is stored
    // after it.
    setPaused(true);
    m_end = end;
    updateReadout();
    redrawWhole();
}

void TrendChart::zoomBy(double factor, double anchor)
{
    const qint64 oldSpan = m_span;
    // With the end at 1000 s, a span of 100 s and anchor 0.25, the anchor time is 925 s. Factor
    // 0.8 makes the span 80 s and a paused end 985 s, which leaves 925 s a quarter of the way in.
    const qint64 anchorTime = viewEndMs() - qint64(double(oldSpan) * (1.0 - anchor));
    m_span = std::clamp(qint64(double(oldSpan) * factor), MinSpan, MaxSpan);
    if (m_paused)
        m_end = anchorTime + qint64(double(m_span) * (1.0 - anchor));
    updateReadout();
    redrawWhole();
}

void TrendChart::redrawWhole()
{
    m_picture.invalidate();
    update();
}

void TrendChart::answerAdded()
{
    if (m_paused)
        return;
    // The view moves under a still mouse, so another answer may now be the nearest.
    if (m_cursorX)
        updateReadout();
    // Set for a hidden chart too: nothing is queued then, and the next paint catches up.
    m_answersPending = true;
    // The picture is brought up to date once the answers of this turn of the event loop are in.
    if (isVisible() && !m_refreshQueued) {
        m_refreshQueued = true;
        QMetaObject::invokeMethod(this, &TrendChart::refresh, Qt::QueuedConnection);
    }
}

void TrendChart::refresh()
{
    // Reset before the early return, or no later answer could queue a refresh again.
    m_refreshQueued = false;
    if (!m_answersPending || !isVisible())
        return;
    // Only what the answers changed goes to the screen; with the cursor shown its line may move too.
    const QRegion changed = updatePicture();
    if (m_cursorX)
        update();
    else if (!changed.isEmpty())
        update(changed);
}

QRect TrendChart::plotRect() const
{
    return rect().adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

TrendLayout TrendChart::columnLayout() const
{
    TrendLayout layout;
    layout.size = size();
    layout.plot = plotRect();
    layout.pixelRatio = devicePixelRatioF();
    if (layout.plot.width() > 0) {
        // Milliseconds per column, one column to each logical pixel: 10 minutes over a plot 600
        // wide gives 1000.
        layout.width = double(m_span) / layout.plot.width();
        layout.endColumn = layout.columnOf(viewEndMs());
    }
    return layout;
}

qint64 TrendChart::timeAtX(int x) const
{
    const TrendLayout layout = columnLayout();
    if (layout.plot.width() <= 0)
        return viewEndMs();
    // Column 10 at 1000 ms a column covers 10000 to 11000, so its middle is 10500.
    return qint64((double(layout.columnAtX(x)) + 0.5) * layout.width);
}

std::optional<int> TrendChart::nearestAnswer(qint64 ms) const
{
    const qint64 end = viewEndMs();
    const int first = m_buffer.firstAtOrAfter(end - m_span);
    // Searching from end + 1 keeps answers exactly at the view's end. An empty view leaves first
    // above last.
    const int last = m_buffer.firstAtOrAfter(end + 1) - 1;
    if (first > last)
        return std::nullopt;
    const int after = std::clamp(m_buffer.firstAtOrAfter(ms), first, last);
    const int before = std::max(first, after - 1);
    // A tie goes to the earlier answer: 1500 between answers at 1000 and 2000 gives the one at
    // 1000. Both candidates are held within first and last, so a time outside the answers gives
    // the nearest end.
    return ms - m_buffer.timeAt(before) <= m_buffer.timeAt(after) - ms ? before : after;
}

QString TrendChart::readoutAt(qint64 ms) const
{
    const std::optional<int> i = nearestAnswer(ms);
    if (!i)
        return TrendTexts::NoData;
    QString text = QDateTime::fromMSecsSinceEpoch(m_buffer.timeAt(*i)).toString(QStringLiteral("HH:mm:ss"));
    for (int c = 0; c < int(m_shown.size()); ++c) {
        if (!m_shown[c])
            continue;
        const QChar letter = m_buffer.letterAt(c, *i);
        const float number = m_buffer.numberAt(c, *i);
        // The raw number is read here, so a value can be given even where the line has a gap.
        QString value = std::isnan(number) ? TrendTexts::NotCarried : numberText(number);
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
    const QString text = m_cursorX ? readoutAt(timeAtX(*m_cursorX)) : QString();
    if (text == m_readout)
        return;
    m_readout = text;
    emit readoutChanged(text);
}

QRegion TrendChart::updatePicture()
{
    m_answersPending = false;
    TrendLayout layout = columnLayout();
    if (layout.plot.width() <= 0 || layout.plot.height() <= 0)
        return m_picture.update(layout, {}, m_labelFont);
    const qint64 t1 = viewEndMs();
    const qint64 t0 = t1 - m_span;
    // The values' scale fits what the plot shows: the columns from its left edge to the view's end.
    float low = INFINITY;
    float high = -INFINITY;
    std::vector<TrendTrace> traces;
    for (int c = 0; c < int(m_shown.size()); ++c) {
        if (!m_shown[c])
            continue;
        // The columns must be updated before their changes are taken. Taking empties the record,
        // so the one copy in the trace serves both the range and the picture.
        m_columns[c].update(m_buffer, c, layout.width, t0, t1);
        const TrendTrace &trace = traces.emplace_back(
            TrendTrace{channelColor(c), m_columns[c].columns(), m_columns[c].takeChanges()});
        m_ranges[c].update(trace.columns, trace.changes, layout.startColumn(), layout.endColumn);
        low = std::min(low, m_ranges[c].low());
        high = std::max(high, m_ranges[c].high());
    }
    // The limits are still crossed when no shown channel has given a value.
    if (low > high) {
        low = 0;
        high = 1;
    } else if (low == high) {
        // Equal limits would give niceStep a span of zero. A flat line at 5 gets 4 to 6 and so
        // runs mid-height.
        low -= 1;
        high += 1;
    }
    // The limits widen to whole steps: 3.2 to 17.9 gives a step of 5 and a scale from 0 to 20.
    layout.yStep = niceStep(double(high) - low, 5);
    layout.yLow = std::floor(low / layout.yStep) * layout.yStep;
    layout.yHigh = std::ceil(high / layout.yStep) * layout.yStep;
    // True when the view holds more answers than the plot has columns.
    layout.dense = m_buffer.firstAtOrAfter(t1 + 1) - m_buffer.firstAtOrAfter(t0) > layout.plot.width();
    if (layout.endColumn != m_utcOffsetColumn || layout.width != m_utcOffsetWidth) {
        // offsetFromUtc gives seconds, while the layout's times are in milliseconds.
        m_utcOffset = qint64(QDateTime::fromMSecsSinceEpoch(t0).offsetFromUtc()) * Second;
        m_utcOffsetColumn = layout.endColumn;
        m_utcOffsetWidth = layout.width;
    }
    layout.utcOffset = m_utcOffset;
    return m_picture.update(layout, traces, m_labelFont);
}

void TrendChart::paintEvent(QPaintEvent *event)
{
    // Normally the picture is up to date (refresh brought it there); else what it changes outside
    // this paint's area is painted next.
    if (m_answersPending || !m_picture.fits(size(), devicePixelRatioF())) {
        const QRegion missed = updatePicture() - event->region();
        if (!missed.isEmpty())
            update(missed);
    }
    QPainter p(this);
    const QImage &image = m_picture.image();
    if (image.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    const qreal ratio = image.devicePixelRatio();
    // Area by area, each its own clip: with a clip of one rectangle the raster engine copies the
    // picture's lines as they are, where a clip of several walks it span by span.
    for (const QRect &area : event->region()) {
        p.setClipRect(area);
        // The source is in the image's own pixels: at ratio 2 a 30 by 20 area at (10, 5) is read
        // from (20, 10), 60 by 40.
        p.drawImage(area.topLeft(), image,
                    QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    // The last area's clip would otherwise cut the cursor line.
    p.setClipping(false);
    const QRect plot = plotRect();
    if (m_cursorX && plot.contains(*m_cursorX, plot.center().y())) {
        if (const std::optional<int> i = nearestAnswer(timeAtX(*m_cursorX))) {
            const TrendLayout layout = columnLayout();
            // The line stands at the answer's column, not at the mouse, so it marks what the
            // read-out describes. It is not part of the kept picture, so moving it redraws no
            // traces.
            const int x = layout.xOf(layout.columnOf(m_buffer.timeAt(*i)));
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(x, plot.top() + 1, x, plot.bottom() - 1);
        }
    }
}

void TrendChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragX = event->position().toPoint().x();
        m_dragEnd = viewEndMs();
    }
}

void TrendChart::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    if (m_dragX && (event->buttons() & Qt::LeftButton) && x != *m_dragX) {
        // The shift is counted from the press, so rounding does not add up over many moves.
        // Dragging 60 pixels right on a plot 600 wide with a 10 minute span gives -60000 ms, one
        // minute back.
        const qint64 shift = qint64(double(*m_dragX - x) * double(m_span) / std::max(1, plotRect().width()));
        // panBy moves relative to the current end, so that end is subtracted to reach the wanted
        // one.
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
    // A purely horizontal scroll has no vertical part and does not zoom.
    if (delta == 0)
        return;
    const QRect plot = plotRect();
    const double anchor =
        std::clamp(double(event->position().x() - plot.left()) / std::max(1, plot.width()), 0.0, 1.0);
    // The factors are reciprocal, so a step in and a step out restore the span unless a limit was
    // met.
    zoomBy(delta > 0 ? 0.8 : 1.25, anchor);
    event->accept();
}

void TrendChart::leaveEvent(QEvent *)
{
    // With no cursor the read-out becomes empty, and the repaint removes the line.
    m_cursorX.reset();
    updateReadout();
    update();
}

void TrendChart::changeEvent(QEvent *event)
{
    // The labels are laid out in the widget's font, at its screen's resolution.
    if (event->type() == QEvent::FontChange) {
        m_labelFont = QFont(font(), this);
        redrawWhole();
    }
    QWidget::changeEvent(event);
}
