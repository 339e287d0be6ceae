#include "trends/trendpicture.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using namespace zent;

namespace {

constexpr qint64 Second = 1000;
const QColor GridColor(0xe0, 0xe0, 0xe0);

// The value a column's trace ends on: its second extreme.
float lastValue(const TrendColumn &column)
{
    return column.lowFirst ? column.high : column.low;
}

}  // namespace

int TrendLayout::xOf(qint64 columnIndex) const
{
    // Far-off columns are kept within a range an int holds; only lines leaving the plot reach them.
    return xEnd() - int(std::clamp<qint64>(endColumn - columnIndex, -1000000, 1000000));
}

qint64 TrendLayout::columnOf(qint64 ms) const
{
    // The same grid as the columns' own (TrendColumns::columnOf).
    return qint64(std::floor(double(ms) / width));
}

QRegion TrendPicture::update(const TrendLayout &layout, const std::vector<TrendTrace> &traces,
                             const QFont &font)
{
    std::vector<QRgb> colors;
    colors.reserve(traces.size());
    bool rebuilt = false;
    for (const TrendTrace &trace : traces) {
        colors.push_back(trace.color.rgb());
        rebuilt = rebuilt || trace.changes.all;
    }
    const qint64 moved = layout.endColumn - m_layout.endColumn;
    // Parts are drawn, and the kept picture moved, by whole device pixels only; by less than the plot.
    const bool wholePixels = layout.pixelRatio == std::floor(layout.pixelRatio);
    const bool scrolls = wholePixels && layout.utcOffset == m_layout.utcOffset && moved >= 0
        && moved < layout.plot.width() / 2;
    if (!m_valid || rebuilt || !scrolls || !sameScale(layout) || colors != m_colors || font != m_font) {
        m_colors = std::move(colors);
        drawWhole(layout, traces, font);
        return QRegion(QRect(QPoint(0, 0), layout.size));
    }
    const QRect plot = layout.plot;
    QRegion region;
    QRegion moves;  // what moved on the widget
    m_layout = layout;
    if (moved > 0) {
        const int shift = int(moved);
        const QRect labels(QPoint(0, plot.bottom() + 1),
                           QPoint(layout.size.width() - 1, layout.size.height() - 1));
        scrollLeft(plot, shift);
        scrollLeft(labels, shift);
        moves = QRegion(plot) + labels;
        // Lines that come in from outside the picture are clipped at its edge, which does not move
        // with them: they are drawn again, as are the columns that came in on the right and the
        // time labels that came in or left at either end.
        region += QRect(QPoint(plot.left(), plot.top()), QPoint(leftEdgeLines(traces), plot.bottom()));
        region += QRect(QPoint(plot.right() - shift, plot.top()), plot.bottomRight());
        const int reach = m_timeLabelWidth / 2 + 2;
        region += QRect(labels.topLeft(), QPoint(plot.left() + shift + reach, labels.bottom()));
        region += QRect(QPoint(plot.right() - shift - reach, labels.top()), labels.bottomRight());
    }
    region += changedColumns(traces);
    draw(region, traces, font);
    m_lastRedraw = region.isEmpty() ? Redraw::None : moved > 0 ? Redraw::Scrolled : Redraw::Columns;
    return region + moves;
}

bool TrendPicture::sameScale(const TrendLayout &layout) const
{
    const TrendLayout &l = m_layout;
    return layout.size == l.size && layout.plot == l.plot && layout.width == l.width && layout.yLow == l.yLow
        && layout.yHigh == l.yHigh && layout.yStep == l.yStep && layout.dense == l.dense
        && layout.pixelRatio == l.pixelRatio;
}

QRegion TrendPicture::changedColumns(const std::vector<TrendTrace> &traces) const
{
    // A column's bar or line depends on the column before it, and the next one's on it: the
    // picture is drawn again from the column before the first that changed, a pixel wider for the
    // lines' caps.
    const QRect plot = m_layout.plot;
    QRegion region;
    for (const TrendTrace &trace : traces) {
        const std::span<const TrendColumn> columns = trace.columns;
        if (trace.changes.from != LLONG_MAX) {
            const size_t i = firstColumnFrom(columns, trace.changes.from);
            const int x = i > 0 ? m_layout.xOf(columns[i - 1].index) - 1 : plot.left();
            if (x <= plot.right())
                region += QRect(QPoint(std::max(x, plot.left()), plot.top()), plot.bottomRight());
        }
        if (trace.changes.upTo != LLONG_MIN) {
            const size_t i = firstColumnFrom(columns, trace.changes.upTo + 1);
            const int x = i < columns.size() ? m_layout.xOf(columns[i].index) + 1 : plot.right();
            if (x >= plot.left())
                region += QRect(plot.topLeft(), QPoint(std::min(x, plot.right()), plot.bottom()));
        }
    }
    return region;
}

int TrendPicture::leftEdgeLines(const std::vector<TrendTrace> &traces) const
{
    // A line into the plot's first column with a value comes from outside, unless a gap lies
    // before that column; the plot's left edge (under the frame) is drawn again in any case.
    int x = m_layout.plot.left();
    for (const TrendTrace &trace : traces) {
        const size_t i = firstColumnFrom(trace.columns, m_layout.startColumn());
        if (i < trace.columns.size() && trace.columns[i].joined)
            x = std::max(x, std::min(m_layout.xOf(trace.columns[i].index) + 1, m_layout.plot.right()));
    }
    return x;
}

void TrendPicture::drawWhole(const TrendLayout &layout, const std::vector<TrendTrace> &traces,
                             const QFont &font)
{
    const QSize pixels = (QSizeF(layout.size) * layout.pixelRatio).toSize();
    if (m_image.size() != pixels)
        m_image = QImage(pixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(layout.pixelRatio);
    if (font != m_font) {
        m_font = font;
        m_labels.clear();
        // Before any is drawn: the width of the longest kind of time label.
        m_timeLabelWidth =
            int(std::ceil(QFontMetricsF(font).horizontalAdvance(QStringLiteral("00:00:00")))) + 4;
    }
    m_layout = layout;
    m_valid = layout.plot.width() > 0 && layout.plot.height() > 0;
    if (!m_image.isNull())
        m_image.fill(Qt::white);
    if (m_valid)
        draw(QRegion(QRect(QPoint(0, 0), layout.size)), traces, font, false);
    m_lastRedraw = Redraw::Whole;
}

QRect TrendPicture::devicePixels(const QRect &area) const
{
    // A whole number here: parts are drawn only then.
    const int ratio = int(m_layout.pixelRatio);
    return QRect(area.topLeft() * ratio, area.size() * ratio);
}

void TrendPicture::scrollLeft(const QRect &area, int columns)
{
    const QRect pixels = devicePixels(area);
    const int shift = columns * int(m_layout.pixelRatio);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y)) + pixels.left();
        std::memmove(line, line + shift, size_t(pixels.width() - shift) * sizeof(QRgb));
    }
}

void TrendPicture::draw(const QRegion &region, const std::vector<TrendTrace> &traces, const QFont &font,
                        bool clear)
{
    if (region.isEmpty())
        return;
    // White first, straight into the lines of pixels: the painter fills a few pixels a line at a
    // cost per line.
    if (clear) {
        for (const QRect &area : region) {
            const QRect pixels = devicePixels(area);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y)) + pixels.left();
                std::fill(line, line + pixels.width(), QRgb(0xffffffff));
            }
        }
    }
    // Everything that reaches into an area is drawn in the same order as for the whole picture,
    // so the area comes out as the whole picture would have it. Each area is clipped to itself: the
    // raster engine fills within one rectangle straight, not span by span.
    QPainter p(&m_image);
    p.setFont(font);
    for (const QRect &area : region) {
        p.setClipRect(area);
        drawValueAxis(p, area);
        drawTimeAxis(p, area);
        const QRect plotArea = area & m_layout.plot;
        if (!plotArea.isEmpty()) {
            p.setClipRect(plotArea);
            for (const TrendTrace &trace : traces)
                drawTrace(p, plotArea, trace);
            p.setClipRect(area);
        }
        drawFrame(p, area);
    }
}

void TrendPicture::drawFrame(QPainter &p, const QRect &area) const
{
    // The plot's outer pixels, side by side and only the part in the area: a rectangle would be
    // walked round whole for a few pixels.
    const QRect part = area & m_layout.plot;
    if (part.isEmpty())
        return;
    const QRect plot = m_layout.plot;
    p.setPen(Qt::gray);
    if (part.top() == plot.top())
        p.drawLine(part.left(), plot.top(), part.right(), plot.top());
    if (part.bottom() == plot.bottom())
        p.drawLine(part.left(), plot.bottom(), part.right(), plot.bottom());
    if (part.left() == plot.left())
        p.drawLine(plot.left(), part.top(), plot.left(), part.bottom());
    if (part.right() == plot.right())
        p.drawLine(plot.right(), part.top(), plot.right(), part.bottom());
}

void TrendPicture::drawValueAxis(QPainter &p, const QRect &area)
{
    const TrendLayout &l = m_layout;
    const double yScale = l.plot.height() / (l.yHigh - l.yLow);
    // The labels stand left of the plot.
    const bool labels = area.left() < l.plot.left();
    for (double y = l.yLow; y <= l.yHigh + l.yStep / 2; y += l.yStep) {
        const int py = l.plot.bottom() - int(std::lround((y - l.yLow) * yScale));
        // Level lines give the same pixels drawn in part: only the part in the area is drawn.
        p.setPen(GridColor);
        p.drawLine(std::max(l.plot.left(), area.left()), py, std::min(l.plot.right(), area.right()), py);
        if (labels) {
            p.setPen(Qt::black);
            drawLabel(p, area, QString::number(std::abs(y) < l.yStep / 2 ? 0.0 : y, 'g', 6),
                      QPointF(l.plot.left() - 4, py), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TrendPicture::drawTimeAxis(QPainter &p, const QRect &area)
{
    // Ticks at whole seconds, minutes or hours of local time, about 90 pixels apart, each in the
    // column its time falls in; the labels are written with the view's one UTC offset, which
    // spares a time-zone lookup per label.
    static const std::array<qint64, 14> steps{1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200};
    const TrendLayout &l = m_layout;
    qint64 step = steps.back() * Second;
    for (qint64 s : steps)
        if (double(s * Second) / l.width >= 90) {
            step = s * Second;
            break;
        }
    // The labels stand below the plot.
    const bool labels = area.bottom() > l.plot.bottom();
    const qint64 start = qint64(std::floor(double(l.startColumn()) * l.width));
    for (qint64 t = (start + l.utcOffset) / step * step - l.utcOffset;; t += step) {
        const int x = l.xOf(l.columnOf(t));
        if (x > l.plot.right())
            break;
        if (x < l.plot.left())
            continue;
        if (x >= area.left() && x <= area.right()) {
            p.setPen(GridColor);
            p.drawLine(x, l.plot.top(), x, l.plot.bottom());
        }
        // A label is a few dozen pixels wide: those far from the area are not even looked up.
        if (labels && x + m_timeLabelWidth >= area.left() && x - m_timeLabelWidth <= area.right()) {
            p.setPen(Qt::black);
            const QSizeF size = drawLabel(p, area, timeText(t, step), QPointF(x, l.plot.bottom() + 2),
                                          Qt::AlignHCenter | Qt::AlignTop);
            m_timeLabelWidth = std::max(m_timeLabelWidth, int(std::ceil(size.width())));
        }
    }
}

const QString &TrendPicture::timeText(qint64 t, qint64 step)
{
    // The ticks move with the view but stay on the same times: each is written once.
    if (step != m_timeStep || m_layout.utcOffset != m_timeOffset || m_timeTexts.size() > 256) {
        m_timeTexts.clear();
        m_timeStep = step;
        m_timeOffset = m_layout.utcOffset;
    }
    auto it = m_timeTexts.find(t);
    if (it == m_timeTexts.end()) {
        const QString format = step < 60 * Second ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
        it =
            m_timeTexts.insert(t, QDateTime::fromMSecsSinceEpoch(t + m_timeOffset, Qt::UTC).toString(format));
    }
    return *it;
}

void TrendPicture::drawTrace(QPainter &p, const QRect &area, const TrendTrace &trace) const
{
    const TrendLayout &l = m_layout;
    const std::span<const TrendColumn> columns = trace.columns;
    // The columns whose drawing reaches into the area: from the first at its left edge (a pixel
    // more for the lines' caps) to the first past its right edge, whose line comes into it.
    const size_t first = firstColumnFrom(columns, l.columnAtX(area.left() - 1));
    const size_t end =
        std::min(columns.size(), firstColumnFrom(columns, l.columnAtX(area.right() + 1) + 1) + 1);
    if (first >= end)
        return;
    if (l.dense) {
        // More answers than pixels: each column is one vertical bar, which costs far less than
        // stroking a line through every column's low and high. Each bar reaches to the value its
        // joined neighbour ended on, so the trace stays closed.
        std::vector<QRect> bars;
        bars.reserve(end - first);
        for (size_t i = first; i < end; ++i) {
            const TrendColumn &column = columns[i];
            float low = column.low;
            float high = column.high;
            if (column.joined && i > 0) {
                const float previous = lastValue(columns[i - 1]);
                low = std::min(low, previous);
                high = std::max(high, previous);
            }
            // Truncation rounds towards zero; only bars outside the plot, which are clipped, differ.
            const int top = int(l.yOf(high));
            bars.emplace_back(l.xOf(column.index), top, 1, std::max(1, int(l.yOf(low)) - top + 1));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(trace.color);
        p.drawRects(bars.data(), int(bars.size()));
        return;
    }
    // A column is a vertical stroke from its first extreme to its other one, joined to the column
    // before by a line unless a gap lies between. Each stroke is drawn on its own, in whole pixels:
    // the raster engine draws it on its fast path and the same pixels whatever was drawn before,
    // so a part of the picture drawn again matches the whole.
    auto yOf = [&](float v) { return int(std::lround(l.yOf(v))); };
    std::vector<QLine> lines;
    lines.reserve(2 * (end - first));
    for (size_t i = first; i < end; ++i) {
        const TrendColumn &column = columns[i];
        const int x = l.xOf(column.index);
        const QPoint from(x, yOf(column.lowFirst ? column.low : column.high));
        if (column.joined && i > 0)
            lines.emplace_back(QPoint(l.xOf(columns[i - 1].index), yOf(lastValue(columns[i - 1]))), from);
        lines.emplace_back(from, QPoint(x, yOf(lastValue(column))));
    }
    p.setPen(QPen(trace.color, 0));
    p.drawLines(lines.data(), int(lines.size()));
}

QSizeF TrendPicture::drawLabel(QPainter &p, const QRect &area, const QString &text, QPointF anchor,
                               Qt::Alignment align)
{
    // The same few labels come back on every paint: laid out once, they are only drawn.
    auto it = m_labels.constFind(text);
    if (it == m_labels.cend()) {
        if (m_labels.size() > 256)
            m_labels.clear();
        QStaticText label(text);
        label.setTextFormat(Qt::PlainText);
        label.prepare(QTransform(), p.font());
        it = m_labels.insert(text, label);
    }
    const QSizeF size = it->size();
    const double x = align & Qt::AlignRight ? anchor.x() - size.width()
        : align & Qt::AlignHCenter          ? anchor.x() - size.width() / 2
                                            : anchor.x();
    const double y = align & Qt::AlignVCenter ? anchor.y() - size.height() / 2 : anchor.y();
    if (QRectF(QPointF(x, y), size).intersects(area))
        p.drawStaticText(QPointF(x, y), *it);
    return size;
}
