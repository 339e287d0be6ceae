#pragma once
// The report's page laid out into pages of a given size with no table row cut in two. Qt's text
// layout moves a one-line row to the next page whole but splits a taller row (a wrapped label, the
// calibration's text) line by line, and its page-break policies know only "before" and "after"; so
// each row found cut starts a table of its own on the next page, its head repeated, and the page is
// laid out again. A row taller than half a page is left to run over.
#include "report/reporthtml.h"
#include "backup/stationreport.h"

#include <QSizeF>

class QTextDocument;

namespace zent {

// The document keeps its paint device and default font; its page size and content are set here.
// Returns the rows that start a new page for this reason.
ReportPageBreaks layOutReport(QTextDocument &document, const StationReport &report, const QSizeF &pageSize);

}  // namespace zent
