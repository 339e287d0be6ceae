// report: the chosen blocks on a port (the rows, then the extra blocks) as a station report (PDF or
// HTML), beside a settings file with --against.
#include "backup/settingsfile.h"
#include "cli/clicommands.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "cli/fieldline.h"
#include "report/reportfile.h"
#include "backup/reporttexts.h"
#include "backup/stationreport.h"

#include <QFileInfo>

using namespace zent;

int runReport(const CliRequest &request, const CliOutput &out)
{
    // The format is checked before the port is opened, so an unsuitable file name fails at once
    // instead of after a whole read.
    if (!reportFormat(request.file)) {
        out.error(ReportTexts::UnknownFormat);
        return ExitUsage;
    }
    ReportInput input;
    input.ticks = request.ticks;
    input.extraBlocks = request.extras;
    input.port = request.port;
    // The file to compare with is also loaded before the port is opened. Both sides get the same
    // ticks, so the same rows are chosen from each.
    if (!request.against.isEmpty()) {
        RowTexts other;
        QString error;
        if (!loadSettingsFile(request.against, &other, &error, &input.otherExtras)) {
            out.error(BackupTexts::OpenFailed.arg(request.against, error));
            return ExitFile;
        }
        input.other = other;
        input.otherTicks = request.ticks;
        input.comparedWith = QFileInfo(request.against).fileName();
        input.otherColumn = ReportTexts::InFile;
    }

    FieldLine line(request, out);
    if (const std::optional<int> failed = line.open())
        return *failed;
    // An empty version does not stop the report; a failed row read below does.
    input.version = line.version();
    if (const std::optional<int> failed = line.read(request.ticks, &input.rows))
        return *failed;
    // An extra block that was not given is noted and left out of the input, and the report is
    // still made.
    line.readExtras(request.extras, &input.extras);
    // Taken after the reading, so the report's time is when the data was complete, not when the
    // command began.
    input.made = QDateTime::currentDateTime();

    const StationReport report = buildStationReport(input);
    QString error;
    if (!saveReport(report, request.file, &error)) {
        out.error(BackupTexts::SaveFailed.arg(request.file, error));
        return ExitFile;
    }
    QString text = CliTexts::saved().arg(request.file, CliTexts::blockCount(report.blocks.size()));
    if (report.isCompare())
        text +=
            CliTexts::reportDiffers().arg(CliTexts::blockCount(report.differingCount()), input.comparedWith);
    // The differing count is in the JSON for every report, while the text mentions it only for a
    // comparison.
    out.result({{QStringLiteral("report"), request.file},
                {QStringLiteral("blocks"), report.blocks.size()},
                {QStringLiteral("differing"), report.differingCount()}},
               text);
    return ExitOk;
}
