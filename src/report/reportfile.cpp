/*
 * Picks the format from the file name, renders the whole report in memory and only then hands the
 * bytes to saveAtomically, so an unknown suffix is refused before any rendering or saving.
 */
#include "report/reportfile.h"

#include "files/atomicsave.h"
#include "report/reporthtml.h"
#include "report/reportpdf.h"
#include "backup/reporttexts.h"

namespace zent {

std::optional<ReportFormat> reportFormat(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return ReportFormat::Pdf;
    if (fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        return ReportFormat::Html;
    return std::nullopt;
}

bool saveReport(const StationReport &report, const QString &fileName, QString *error)
{
    const std::optional<ReportFormat> format = reportFormat(fileName);
    // The reason is written through error, which must therefore point to a string.
    if (!format) {
        *error = ReportTexts::UnknownFormat;
        return false;
    }
    const QByteArray bytes = *format == ReportFormat::Pdf ? reportPdf(report) : reportHtml(report).toUtf8();
    return saveAtomically(fileName, bytes, QIODevice::NotOpen, error);
}

}  // namespace zent
