#pragma once
// The trend chart: the shown channels of the trend buffer as lines against time, broken where a
// channel is in error or answers stopped coming. It follows the newest answer unless paused; the
// wheel zooms and a drag pans the time axis; the mouse sets a cursor that reads out every shown
// channel at the answer under it.
#include "channels/trendcolumns.h"
#include "channels/trendsample.h"

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <optional>

class TrendBuffer;

class TrendChart : public QWidget {
    Q_OBJECT
public:
    explicit TrendChart(const TrendBuffer &buffer, QWidget *parent = nullptr);

    static QColor channelColor(int channel);
    void setChannelShown(int channel, bool shown);
    bool channelShown(int channel) const { return m_shown.at(channel); }

    // The length of time shown, clamped to 10 s .. 8 h.
    void setSpanMs(qint64 ms);
    qint64 spanMs() const { return m_span; }
    // Paused, the view stays where it is while answers come; else it ends at the newest answer.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    qint64 viewEndMs() const;
    // Moves the view by ms (negative: back in time), within the answers kept; pauses the chart.
    void panBy(qint64 ms);
    // Scales the span, keeping the time at anchor (0 left edge, 1 right edge) in place; while the
    // chart follows the answers the right edge stays at the newest.
    void zoomBy(double factor, double anchor);

    // An answer went into the buffer: repaint while following, and move the read-out.
    void answerAdded();
    // The time and every shown channel's value at the answer nearest to ms in the view.
    QString readoutAt(qint64 ms) const;
    QString readout() const { return m_readout; }
    // The time under a horizontal position of the widget.
    qint64 timeAtX(int x) const;

signals:
    void pausedChanged(bool paused);
    void readoutChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect plotRect() const;
    std::optional<int> nearestAnswer(qint64 ms) const;
    bool answerChangesPicture() const;
    void updateReadout();
    void drawTimeAxis(QPainter &p, const QRect &plot, qint64 t0) const;
    void drawChannel(QPainter &p, const QRect &plot, int channel, qint64 t0, double yLow, double yScale,
                     bool dense) const;
    void drawLabel(QPainter &p, const QString &text, QPointF anchor, Qt::Alignment align) const;

    const TrendBuffer &m_buffer;
    std::array<bool, TrendChannels> m_shown{};
    std::array<TrendColumns, TrendChannels> m_columns;
    qint64 m_span;
    bool m_paused = false;
    qint64 m_end = 0;  // the view's end while paused
    std::optional<int> m_cursorX;
    std::optional<int> m_dragX;
    qint64 m_dragEnd = 0;
    QString m_readout;
    // What the last paint drew: bars or lines, and the grid of its pixel columns.
    bool m_paintedDense = false;
    double m_paintedWidth = 0;
    qint64 m_paintedColumn0 = 0;
    mutable QHash<QString, QStaticText> m_labels;
};
