#pragma once
// A station report as an HTML page that prints well from a browser (A4, a table head repeated on
// each page, no row cut in two); the PDF is drawn from the same page.
#include "report/stationreport.h"

#include <QString>

namespace zent {

// The whole page, every text escaped.
QString reportHtml(const StationReport &report);

}  // namespace zent
