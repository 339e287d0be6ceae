#pragma once
// A station report as an HTML page that prints well from a browser (A4, a table head repeated on
// each page, no row cut in two); the PDF is drawn from the same page.
#include "backup/stationreport.h"

#include <QSet>
#include <QString>
#include <utility>

namespace zent {

// A table row of the page: the block's index in the report and the field's in the block.
using ReportRowPlace = std::pair<qsizetype, qsizetype>;
using ReportPageBreaks = QSet<ReportRowPlace>;

// The whole page, every text escaped. Before each row in pageBreaks the block's table ends and goes
// on, its head repeated, in a table that starts a new page (how the PDF keeps a row whole).
QString reportHtml(const StationReport &report, const ReportPageBreaks &pageBreaks = {});

}  // namespace zent
