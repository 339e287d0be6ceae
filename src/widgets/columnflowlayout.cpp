/*
 * Arranges widgets top to bottom in as many side-by-side columns as make the layout lowest within
 * the given width, keeping their order. Every size question starts from measure(), and a division
 * into columns is a list of the index at which each column starts, beginning with 0. bestCut()
 * picks that list for both heightForWidth() and setGeometry(), so the height promised and the
 * placement agree. The last choice is cached by width until invalidate() drops it.
 */
#include "widgets/columnflowlayout.h"

#include <QWidget>
#include <algorithm>
#include <numeric>

namespace {

// More widgets than this are laid out as one column: the cuts are tried one by one.
constexpr int MostItemsCut = 16;

}  // namespace

ColumnFlowLayout::ColumnFlowLayout(QWidget *parent) : QLayout(parent) {}

ColumnFlowLayout::~ColumnFlowLayout()
{
    // The layout owns the items added to it; one removed with takeAt is no longer in the list and
    // belongs to the caller.
    qDeleteAll(m_items);
}

void ColumnFlowLayout::addItem(QLayoutItem *item)
{
    m_items << item;
}

QLayoutItem *ColumnFlowLayout::takeAt(int index)
{
    // Null past the end is what Qt's loops over a layout's items rely on to stop.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

ColumnFlowLayout::Measures ColumnFlowLayout::measure() const
{
    Measures measures;
    for (QLayoutItem *item : m_items) {
        // Empty items, such as those of hidden widgets, are left out, so they take neither room
        // nor spacing. Indexes into the measures therefore differ from indexes into m_items.
        if (item->isEmpty())
            continue;
        measures.items << item;
        // Columns are judged by minimum widths, which lets more of them fit; setGeometry hands out
        // the remaining width later.
        measures.widths << item->minimumSize().width();
        measures.heights << std::max(item->sizeHint().height(), item->minimumSize().height());
    }
    return measures;
}

int ColumnFlowLayout::columnEnd(const Measures &measures, const QList<int> &starts, int column) const
{
    // One past the column's last item; the last column runs to the end of the items.
    return column + 1 < starts.size() ? starts[column + 1] : int(measures.items.size());
}

QList<int> ColumnFlowLayout::columnWidths(const Measures &measures, const QList<int> &starts) const
{
    QList<int> widths;
    for (int column = 0; column < starts.size(); ++column) {
        const int end = columnEnd(measures, starts, column);
        // Each column needs at least one item, because the result of max_element is dereferenced.
        // Starts that rise strictly and a non-empty list ensure this.
        widths << *std::max_element(measures.widths.begin() + starts[column], measures.widths.begin() + end);
    }
    return widths;
}

int ColumnFlowLayout::tallest(const Measures &measures, const QList<int> &starts) const
{
    int tallest = 0;
    for (int column = 0; column < starts.size(); ++column) {
        const int end = columnEnd(measures, starts, column);
        // Spacing goes between items only: heights 50 and 70 with spacing 6 make 126.
        const int height =
            std::accumulate(measures.heights.begin() + starts[column], measures.heights.begin() + end, 0)
            + (end - starts[column] - 1) * spacing();
        tallest = std::max(tallest, height);
    }
    return tallest;
}

void ColumnFlowLayout::invalidate()
{
    // The cache is keyed by width alone, so changed items or sizes must come through here to get a
    // new cut.
    m_cutWidth = -1;
    QLayout::invalidate();
}

QList<int> ColumnFlowLayout::bestCut(const Measures &measures, int width) const
{
    if (width == m_cutWidth)
        return m_cut;
    const int count = int(measures.items.size());
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    // One column is the fallback even when it is wider than the room.
    QList<int> best{0};
    if (count < 2 || count > MostItemsCut)
        return best;
    int bestTallest = tallest(measures, best);
    // Each bit of cuts says whether a column ends after that item; fewer columns win a tie.
    for (unsigned cuts = 1; cuts < (1U << (count - 1)); ++cuts) {
        QList<int> starts{0};
        for (int gap = 0; gap < count - 1; ++gap)
            if (cuts & (1U << gap))
                starts << gap + 1;
        const QList<int> widths = columnWidths(measures, starts);
        const int needed =
            std::accumulate(widths.begin(), widths.end(), 0) + int(widths.size() - 1) * spacing();
        const int height = tallest(measures, starts);
        // With heights 100, 40, 30 and spacing 6, starts 0, 1 give 100. Three columns also give
        // 100 but do not replace them.
        if (needed <= room
            && (height < bestTallest || (height == bestTallest && starts.size() < best.size()))) {
            best = starts;
            bestTallest = height;
        }
    }
    m_cutWidth = width;
    m_cut = best;
    return best;
}

int ColumnFlowLayout::columnsFor(int width) const
{
    return int(bestCut(measure(), width).size());
}

int ColumnFlowLayout::heightForWidth(int width) const
{
    const Measures measures = measure();
    if (measures.items.isEmpty())
        return 0;
    const QMargins margins = contentsMargins();
    return tallest(measures, bestCut(measures, width)) + margins.top() + margins.bottom();
}

// The width fits a single column, so some arrangement is possible at it. The height covers only
// the tallest item; what a given width really needs comes from heightForWidth.
QSize ColumnFlowLayout::minimumSize() const
{
    const Measures measures = measure();
    const QMargins margins = contentsMargins();
    const int widest =
        measures.widths.isEmpty() ? 0 : *std::max_element(measures.widths.begin(), measures.widths.end());
    const int lowest =
        measures.heights.isEmpty() ? 0 : *std::max_element(measures.heights.begin(), measures.heights.end());
    return QSize(widest + margins.left() + margins.right(), lowest + margins.top() + margins.bottom());
}

QSize ColumnFlowLayout::sizeHint() const
{
    // One column, as a plain column of panels would ask for.
    const Measures measures = measure();
    int width = 0;
    for (QLayoutItem *item : measures.items)
        width = std::max(width, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    const int height = measures.items.isEmpty() ? 0 : tallest(measures, {0});
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void ColumnFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const Measures measures = measure();
    if (measures.items.isEmpty())
        return;
    const QRect area = rect.marginsRemoved(contentsMargins());
    // The full width goes in, margins included, because bestCut subtracts them itself; passing the
    // area's width would subtract them twice.
    const QList<int> starts = bestCut(measures, rect.width());
    QList<int> widths = columnWidths(measures, starts);
    // The room left goes to the columns whose widgets would like more, as much as they would like.
    QList<int> wanted;
    for (int column = 0; column < starts.size(); ++column) {
        int widest = widths[column];
        for (int i = starts[column]; i < columnEnd(measures, starts, column); ++i)
            widest = std::max(widest, measures.items[i]->sizeHint().width());
        wanted << widest - widths[column];
    }
    const int needed = std::accumulate(widths.begin(), widths.end(), 0) + int(widths.size() - 1) * spacing();
    // Zero when a single column is already wider than the area; the column then keeps its minimum
    // width.
    const int left = std::max(0, area.width() - needed);
    const int wantedInAll = std::accumulate(wanted.begin(), wanted.end(), 0);
    // With 30 left and wishes of 40 and 20, the columns gain 20 and 10. If no column wishes for
    // more, the room is split equally. Division rounds down, so a few pixels may stay unused at
    // the right, and the 64-bit product cannot overflow.
    for (int column = 0; column < widths.size(); ++column)
        widths[column] +=
            wantedInAll > 0 ? int(qint64(left) * wanted[column] / wantedInAll) : left / int(widths.size());
    int x = area.left();
    for (int column = 0; column < starts.size(); ++column) {
        const int width = widths[column];
        int top = area.top();
        for (int i = starts[column]; i < columnEnd(measures, starts, column); ++i) {
            // Items fill their column's width but keep their measured height, so spare height
            // stays empty below each column.
            measures.items[i]->setGeometry(QRect(x, top, width, measures.heights[i]));
            top += measures.heights[i] + spacing();
        }
        x += width + spacing();
    }
}
