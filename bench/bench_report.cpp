// A station report of all 21 blocks from a settings file: the file read, the report's content
// built from the fields, and its HTML and A4 PDF made (what «Отчёт…» and progzent-cli report do
// after the blocks are read), median of 20 runs each.
#include "backup/settingsfile.h"
#include "benchsupport.h"
#include "report/reporthtml.h"
#include "report/reportpdf.h"
#include "backup/stationreport.h"
#include "samplerows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {

constexpr int Runs = 20;

// Both in milliseconds; cpu is time charged to the process, so it can differ from wall when the
// work waits or uses several threads.
struct Timing {
    double wall;
    double cpu;
};

// Calls work Runs times and takes each median on its own, so wall and cpu may come from different
// runs. The first call counts like the rest.
Timing medianOf(const std::function<void()> &work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < Runs; ++run) {
        const double cpuBefore = cpuTimeMs();
        QElapsedTimer clock;
        clock.start();
        work();
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuTimeMs() - cpuBefore);
    }
    return {median(wall), median(cpu)};
}

}  // namespace

int main(int argc, char *argv[])
{
    // Fonts and text layout for the PDF need a QGuiApplication; no widgets are made, so
    // QApplication is not.
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.ini"));
    QString error;
    if (!zent::saveSettingsFile(path, sampleRows(), &error)) {
        QTextStream(stderr) << "bench_report: " << error << "\n";
        return 1;
    }
    // Reads the file again on every call, so all three timings include reading and building: with
    // 2 ms for content and 10 ms for HTML, about 8 ms is the HTML itself.
    const auto content = [&path] {
        zent::ReportInput input;
        QString reason;
        zent::loadSettingsFile(path, &input.rows, &reason);
        input.ticks.fill(true);
        // Index 0 stays unticked, yet the check below still expects BulkRowCount blocks.
        input.ticks[0] = false;
        input.version = QStringLiteral("Файл настроек station.ini");
        input.port = QStringLiteral("file:") + path;
        input.made = QDateTime::currentDateTime();
        return zent::buildStationReport(input);
    };
    // Checked before timing, so that a report short of blocks yields no figures.
    if (content().blocks.size() != zent::BulkRowCount) {
        QTextStream(stderr) << "bench_report: the report does not hold the 21 blocks\n";
        return 1;
    }
    // Each timing overwrites this; the PDF must stay last, since its size is what gets printed.
    qsizetype bytes = 0;
    const Timing built = medianOf([&] { bytes = content().blocks.size(); });
    const Timing html = medianOf([&] { bytes = zent::reportHtml(content()).size(); });
    const Timing pdf = medianOf([&] { bytes = zent::reportPdf(content()).size(); });

    reportLoad();
    report(QStringLiteral("runs"), Runs, QString());
    report(QStringLiteral("file read and content built, median wall time"), built.wall, QStringLiteral("ms"));
    // Goals are only printed: a slower run still exits with 0.
    report(QStringLiteral("file to HTML, median wall time (goal < 300)"), html.wall, QStringLiteral("ms"));
    report(QStringLiteral("file to PDF, median wall time (goal < 300)"), pdf.wall, QStringLiteral("ms"));
    report(QStringLiteral("file to PDF, median CPU time"), pdf.cpu, QStringLiteral("ms"));
    report(QStringLiteral("PDF size"), double(bytes) / 1024.0, QStringLiteral("KiB"));
    return 0;
}
