#include "channels/trendchart.h"

#include "channels/trendbuffer.h"
#include "channels/trendtexts.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr qint64 Second = 1000;
constexpr qint64 MinSpan = 10 * Second;
constexpr qint64 MaxSpan = 8 * 3600 * Second;
// Answers further apart than two slow polls and a second are not joined: polling stopped between.
constexpr qint64 MaxJoin = 11 * Second;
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
    setMouseTracking(true);
    setMinimumSize(240, 120);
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
    if (m_buffer.size() == 0)
        return QDateTime::currentMSecsSinceEpoch();
    return m_buffer.timeAt(m_buffer.size() - 1);
}

void TrendChart::panBy(qint64 ms)
{
    qint64 end = viewEndMs() + ms;
    if (m_buffer.size() > 0)
        end = std::clamp(end, m_buffer.timeAt(0), m_buffer.timeAt(m_buffer.size() - 1));
    setPaused(true);
    m_end = end;
    updateReadout();
    update();
}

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
    if (m_cursorX)
        updateReadout();
    if (isVisible())
        update();
}

QRect TrendChart::plotRect() const
{
    return rect().adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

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
    const int last = m_buffer.firstAtOrAfter(end + 1) - 1;
    if (first > last)
        return std::nullopt;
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
            value += QStringLiteral(" (%1)").arg(letter);
        text += QStringLiteral("   %1 = %2").arg(trendChannelName(c), value);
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

void TrendChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRect plot = plotRect();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const qint64 t1 = viewEndMs();
    const qint64 t0 = t1 - m_span;
    // One answer beyond each edge, so that the lines run to the edges.
    const int from = std::max(0, m_buffer.firstAtOrAfter(t0) - 1);
    const int to = std::min(m_buffer.size(), m_buffer.firstAtOrAfter(t1 + 1) + 1);

    float low = INFINITY;
    float high = -INFINITY;
    for (int c = 0; c < int(m_shown.size()); ++c) {
        if (!m_shown[c])
            continue;
        for (int i = from; i < to; ++i) {
            const float v = m_buffer.valueAt(c, i);
            if (std::isnan(v))
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (low > high) {
        low = 0;
        high = 1;
    } else if (low == high) {
        low -= 1;
        high += 1;
    }
    const double step = niceStep(double(high) - low, 5);
    const double yLow = std::floor(low / step) * step;
    const double yHigh = std::ceil(high / step) * step;
    const double yScale = plot.height() / (yHigh - yLow);

    const QColor gridColor(0xe0, 0xe0, 0xe0);
    for (double y = yLow; y <= yHigh + step / 2; y += step) {
        const int py = plot.bottom() - int(std::lround((y - yLow) * yScale));
        p.setPen(gridColor);
        p.drawLine(plot.left(), py, plot.right(), py);
        p.setPen(Qt::black);
        p.drawText(QRect(0, py - 8, LeftMargin - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::abs(y) < step / 2 ? 0.0 : y, 'g', 6));
    }
    drawTimeAxis(p, plot, t0);

    p.setClipRect(plot);
    for (int c = 0; c < int(m_shown.size()); ++c)
        if (m_shown[c])
            drawChannel(p, plot, c, from, to, t0, yLow, yScale);
    p.setClipping(false);
    if (m_cursorX && plot.contains(*m_cursorX, plot.center().y())) {
        if (const std::optional<int> i = nearestAnswer(timeAtX(*m_cursorX))) {
            const int x = plot.left() + int(double(m_buffer.timeAt(*i) - t0) * plot.width() / double(m_span));
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(x, plot.top(), x, plot.bottom());
        }
    }
    p.setPen(Qt::gray);
    p.drawRect(plot.adjusted(0, 0, -1, -1));
}

void TrendChart::drawTimeAxis(QPainter &p, const QRect &plot, qint64 t0) const
{
    // Ticks at whole seconds, minutes or hours of local time, about 90 pixels apart.
    static const std::array<qint64, 14> steps{1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200};
    const double pxPerMs = double(plot.width()) / double(m_span);
    qint64 step = steps.back() * Second;
    for (qint64 s : steps)
        if (double(s * Second) * pxPerMs >= 90) {
            step = s * Second;
            break;
        }
    const qint64 offset = qint64(QDateTime::fromMSecsSinceEpoch(t0).offsetFromUtc()) * Second;
    const QString format = step < 60 * Second ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
    for (qint64 t = ((t0 + offset) / step + 1) * step - offset; t <= t0 + m_span; t += step) {
        const int x = plot.left() + int(double(t - t0) * pxPerMs);
        p.setPen(QColor(0xe0, 0xe0, 0xe0));
        p.drawLine(x, plot.top(), x, plot.bottom());
        p.setPen(Qt::black);
        p.drawText(QRect(x - 40, plot.bottom() + 2, 80, BottomMargin - 2), Qt::AlignHCenter | Qt::AlignTop,
                   QDateTime::fromMSecsSinceEpoch(t).toString(format));
    }
}

void TrendChart::drawChannel(QPainter &p, const QRect &plot, int channel, int from, int to, qint64 t0,
                             double yLow, double yScale) const
{
    // Answers falling on one pixel column are drawn as that column's first, lowest, highest and
    // last value, so that eight hours cost a few thousand points, not 28 800.
    const double pxPerMs = double(plot.width()) / double(m_span);
    const double bottom = plot.bottom();
    auto yOf = [&](float v) { return bottom - (double(v) - yLow) * yScale; };
    std::vector<QPointF> line;
    line.reserve(size_t(std::min(to - from, 4 * plot.width() + 8)));
    p.setPen(QPen(channelColor(channel), 1.5));
    auto drawLine = [&] {
        if (line.size() == 1)
            p.drawPoint(line.front());
        else if (line.size() > 1)
            p.drawPolyline(line.data(), int(line.size()));
        line.clear();
    };
    long column = LONG_MIN;
    double firstX = 0;
    double lastX = 0;
    float first = 0, low = 0, high = 0, last = 0;
    int count = 0;
    auto closeColumn = [&] {
        if (count == 0)
            return;
        line.emplace_back(firstX, yOf(first));
        if (count > 1) {
            line.emplace_back(firstX, yOf(low));
            line.emplace_back(firstX, yOf(high));
            line.emplace_back(lastX, yOf(last));
        }
        count = 0;
    };
    qint64 previous = 0;
    for (int i = from; i < to; ++i) {
        const float v = m_buffer.valueAt(channel, i);
        const qint64 t = m_buffer.timeAt(i);
        if (std::isnan(v) || t - previous > MaxJoin) {
            closeColumn();
            drawLine();
            if (std::isnan(v))
                continue;
        }
        previous = t;
        const double x = plot.left() + double(t - t0) * pxPerMs;
        const long c = long(std::floor(x));
        if (c != column) {
            closeColumn();
            column = c;
            firstX = x;
            first = low = high = v;
        }
        low = std::min(low, v);
        high = std::max(high, v);
        last = v;
        lastX = x;
        ++count;
    }
    closeColumn();
    drawLine();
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
        const qint64 shift = qint64(double(*m_dragX - x) * double(m_span) / std::max(1, plotRect().width()));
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
    zoomBy(delta > 0 ? 0.8 : 1.25, anchor);
    event->accept();
}

void TrendChart::leaveEvent(QEvent *)
{
    m_cursorX.reset();
    updateReadout();
    update();
}
