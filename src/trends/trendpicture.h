#pragma once
// The trend chart's picture (axes, grid, lines, frame; not the cursor), kept between paints so that
// an answer redraws only the pixel columns it changed. Columns are anchored to whole pixels: the
// column of the view's end sits at a fixed place and every other column a whole number of pixels
// to its left, so that when the view moves on by a column the kept picture moves by one pixel and
// only the columns that came in are drawn; the time grid follows the same columns.
#include "trends/trendcolumns.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <span>
#include <vector>

class QPainter;

// Where the chart's columns and values go on the widget.
struct TrendLayout {
    QSize size;  // the widget's
    QRect plot;  // the area inside the axes, its outer pixels under the frame
    double width = 0;  // milliseconds per column
    qint64 endColumn = 0;  // the column of the view's end, drawn just inside the frame's right side
    double yLow = 0;
    double yHigh = 1;
    double yStep = 1;  // between the value grid lines
    bool dense = false;  // more answers than pixels: a bar per column, else lines
    qint64 utcOffset = 0;  // of local time at the view's start, ms, for the time labels
    qreal pixelRatio = 1;

    int xEnd() const { return plot.right() - 1; }
    int xOf(qint64 columnIndex) const;
    qint64 columnAtX(int x) const { return endColumn - (xEnd() - x); }
    // The oldest column drawn inside the plot.
    qint64 startColumn() const { return columnAtX(plot.left()); }
    qint64 columnOf(qint64 ms) const;
    double yOf(float v) const
    {
        return plot.bottom() - (double(v) - yLow) * (plot.height() / (yHigh - yLow));
    }
};

// One shown channel: its colour, its columns and what changed in them since the last update.
struct TrendTrace {
    QColor color;
    std::span<const zent::TrendColumn> columns;
    zent::TrendColumnChanges changes;
};

class TrendPicture {
public:
    enum class Redraw { None, Columns, Scrolled, Whole };

    // Brings the picture to the layout and the traces: the columns that changed, after moving the
    // kept picture left by the columns the view moved on; the whole picture when anything else
    // changed. Returns the area of the widget that changed.
    QRegion update(const TrendLayout &layout, const std::vector<TrendTrace> &traces, const QFont &font);
    // The next update draws the whole picture.
    void invalidate() { m_valid = false; }
    // Whether the picture is drawn and for a widget of this size and pixel ratio.
    bool fits(QSize size, qreal pixelRatio) const
    {
        return m_valid && m_layout.size == size && m_layout.pixelRatio == pixelRatio;
    }
    const QImage &image() const { return m_image; }
    // What the last update did, for tests and benchmarks.
    Redraw lastRedraw() const { return m_lastRedraw; }

private:
    bool sameScale(const TrendLayout &layout) const;
    QRegion changedColumns(const std::vector<TrendTrace> &traces) const;
    int leftEdgeLines(const std::vector<TrendTrace> &traces) const;
    void drawWhole(const TrendLayout &layout, const std::vector<TrendTrace> &traces, const QFont &font);
    QRect devicePixels(const QRect &area) const;
    void scrollLeft(const QRect &area, int columns);
    void draw(const QRegion &region, const std::vector<TrendTrace> &traces, const QFont &font,
              bool clear = true);
    void drawFrame(QPainter &p, const QRect &area) const;
    void drawValueAxis(QPainter &p, const QRect &area);
    void drawTimeAxis(QPainter &p, const QRect &area);
    void drawTrace(QPainter &p, const QRect &area, const TrendTrace &trace) const;
    // Draws the label where it reaches into the area; returns its size.
    QSizeF drawLabel(QPainter &p, const QRect &area, const QString &text, QPointF anchor,
                     Qt::Alignment align);
    const QString &timeText(qint64 t, qint64 step);

    QImage m_image;
    TrendLayout m_layout;  // the one the picture was drawn for
    std::vector<QRgb> m_colors;  // of the traces drawn
    QFont m_font;
    bool m_valid = false;
    Redraw m_lastRedraw = Redraw::None;
    QHash<QString, QStaticText> m_labels;
    // The time labels' texts by tick time, for one tick step and UTC offset.
    QHash<qint64, QString> m_timeTexts;
    qint64 m_timeStep = 0;
    qint64 m_timeOffset = 0;
    int m_timeLabelWidth = 0;  // the widest time label drawn
};
