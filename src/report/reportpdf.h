#pragma once
// A station report as a PDF: the report's HTML laid out by QTextDocument on A4 pages through
// QPdfWriter, each page numbered at its foot.
#include "backup/stationreport.h"

#include <QByteArray>

namespace zent {

QByteArray reportPdf(const StationReport &report);

}  // namespace zent
