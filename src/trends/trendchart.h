#pragma once
// The trend chart: the shown channels of the trend buffer as lines against time, broken where a
// channel is in error or answers stopped coming. It follows the newest answer unless paused; the
// wheel zooms and a drag pans the time axis; the mouse sets a cursor that reads out every shown
// channel at the answer under it. The picture is kept between paints (TrendPicture): an answer
// redraws only what it changed.
#include "trends/trendcolumns.h"
#include "trends/trendpicture.h"
#include "trends/trendrange.h"
#include "trends/trendsample.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <array>
#include <optional>

namespace zent {
class TrendBuffer;
}  // namespace zent

class TrendChart : public QWidget {
    Q_OBJECT
public:
    explicit TrendChart(const zent::TrendBuffer &buffer, QWidget *parent = nullptr);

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
    // The time under a horizontal position of the widget: the middle of the column drawn there.
    qint64 timeAtX(int x) const;
    // What the last answer or paint redrew of the kept picture, for tests and benchmarks.
    TrendPicture::Redraw lastRedraw() const { return m_picture.lastRedraw(); }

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
    void changeEvent(QEvent *event) override;

private:
    QRect plotRect() const;
    // The plot and its columns' grid; the values' scale is set by updatePicture.
    TrendLayout columnLayout() const;
    // Brings the columns and the kept picture up to the view and the answers; returns the area
    // of the widget that changed.
    QRegion updatePicture();
    void redrawWhole();
    void refresh();
    std::optional<int> nearestAnswer(qint64 ms) const;
    void updateReadout();

    const zent::TrendBuffer &m_buffer;
    std::array<bool, zent::TrendChannels> m_shown{};
    std::array<zent::TrendColumns, zent::TrendChannels> m_columns;
    qint64 m_span;
    bool m_paused = false;
    qint64 m_end = 0;  // the view's end while paused
    std::optional<int> m_cursorX;
    std::optional<int> m_dragX;
    qint64 m_dragEnd = 0;
    QString m_readout;
    std::array<zent::TrendRange, zent::TrendChannels> m_ranges;
    TrendPicture m_picture;
    bool m_answersPending = false;  // answers came since the picture was brought up to date
    bool m_refreshQueued = false;
    QFont m_labelFont;  // the widget's, for its screen's resolution
    // Local time's offset from UTC at the view's start, looked up once per column the view moves.
    qint64 m_utcOffset = 0;
    qint64 m_utcOffsetColumn = LLONG_MIN;
    double m_utcOffsetWidth = 0;
};
