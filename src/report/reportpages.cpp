#include "report/reportpages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <optional>

namespace zent {

namespace {

// The rows of the fields' tables in the order the page holds them; an unread block's note row is
// a single line and stands as its block's field -1.
QList<ReportRowPlace> rowsInOrder(const StationReport &report)
{
    QList<ReportRowPlace> rows;
    for (qsizetype block = 0; block < report.blocks.size(); ++block) {
        if (!report.blocks.at(block).read) {
            rows.append({block, -1});
            continue;
        }
        for (qsizetype field = 0; field < report.blocks.at(block).fields.size(); ++field)
            rows.append({block, field});
    }
    return rows;
}

struct Extent {
    qreal top = 0;
    qreal bottom = 0;
};

// From the top of the row's highest line to the foot of its lowest, in the document's coordinates.
Extent rowExtent(const QTextDocument &document, const QTextTable &table, int row)
{
    std::optional<Extent> extent;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const QTextBlock last = cell.lastCursorPosition().block();
        for (QTextBlock block = cell.firstCursorPosition().block(); block.isValid(); block = block.next()) {
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            if (!extent)
                extent = Extent{rect.top(), rect.bottom()};
            extent->top = qMin(extent->top, rect.top());
            extent->bottom = qMax(extent->bottom, rect.bottom());
            if (block == last)
                break;
        }
    }
    return extent.value_or(Extent{});
}

std::optional<ReportRowPlace> firstCutRow(const QTextDocument &document, const StationReport &report,
                                          qreal pageHeight)
{
    const QList<ReportRowPlace> rows = rowsInOrder(report);
    qsizetype next = 0;
    // The first table is the heading's; every other one holds a block's rows after its head.
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    for (qsizetype frame = 1; frame < frames.size(); ++frame) {
        const auto *table = qobject_cast<const QTextTable *>(frames.at(frame));
        if (table == nullptr)
            continue;
        for (int row = table->format().headerRowCount(); row < table->rows() && next < rows.size();
             ++row, ++next) {
            const Extent extent = rowExtent(document, *table, row);
            const bool runsOver = int(extent.top / pageHeight) != int((extent.bottom - 1) / pageHeight);
            if (runsOver && extent.bottom - extent.top < pageHeight / 2 && rows.at(next).second >= 0)
                return rows.at(next);
        }
    }
    return std::nullopt;
}

}  // namespace

ReportPageBreaks layOutReport(QTextDocument &document, const StationReport &report, const QSizeF &pageSize)
{
    ReportPageBreaks breaks;
    document.setPageSize(pageSize);
    for (;;) {
        document.setHtml(reportHtml(report, breaks));
        document.pageCount();  // lays the whole page out
        // One row at a time: a break moves everything after it, so a later row found cut now may
        // not be cut then.
        const std::optional<ReportRowPlace> cut = firstCutRow(document, report, pageSize.height());
        if (!cut || breaks.contains(*cut))
            return breaks;
        breaks.insert(*cut);
    }
}

}  // namespace zent
