#pragma once
// Saving a station report: a PDF or an HTML page by the file's suffix, whole or not at all.
#include "backup/stationreport.h"

#include <QString>

namespace zent {

enum class ReportFormat { Pdf, Html };

// The format a file name asks for (".pdf", ".html" or ".htm", in any case); nothing for another.
std::optional<ReportFormat> reportFormat(const QString &fileName);

// Saves the report in the format its name asks for; false, with the reason.
bool saveReport(const StationReport &report, const QString &fileName, QString *error);

}  // namespace zent
