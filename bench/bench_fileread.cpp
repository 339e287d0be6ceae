// «Пуск» on a settings file opened as the controller, to all 21 rows read on the tab «Данные»:
// the real window offscreen, the file read afresh for every block. No wire and no quiet time to
// wait for, so the whole run is the tool's own work.
#include "backup/bulksession.h"
#include "backup/settingsfile.h"
#include "benchsupport.h"
#include "link/statustext.h"
#include "samplerows.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <QTextStream>
#include <algorithm>

using namespace zent;

namespace {

constexpr int Runs = 20;

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.ini"));
    QString error;
    if (!zent::saveSettingsFile(path, sampleRows(), &error)) {
        QTextStream(stderr) << "bench_fileread: " << error << "\n";
        return 1;
    }

    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < Runs; ++run) {
        WindowFixture fixture;
        fixture.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(5);
        fixture.widget<QAbstractButton>(QStringLiteral("Button43"))->click();
        // A real event loop ended by the run's end: no polling sleeps between the answers.
        QEventLoop loop;
        QObject::connect(&fixture.window().bulkSession(), &zent::BulkSession::runEnded, &loop,
                         &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        const double cpuBefore = cpuTimeMs();
        QElapsedTimer clock;
        clock.start();
        fixture.start(QStringLiteral("file:") + path);
        fixture.widget<QAbstractButton>(QStringLiteral("Button41"))->click();
        loop.exec();
        const bool done = fixture.lastLog() == statusText[StatusId::CommandDone];
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuTimeMs() - cpuBefore);
        if (!done) {
            QTextStream(stderr) << "bench_fileread: the run did not end with \""
                                << statusText[StatusId::CommandDone] << "\"\n";
            return 1;
        }
    }

    reportLoad();
    report(QStringLiteral("runs"), Runs, QString());
    report(QStringLiteral("«Пуск» to 21 rows read, median wall time (goal < 100)"), median(wall),
           QStringLiteral("ms"));
    report(QStringLiteral("slowest run"), *std::max_element(wall.begin(), wall.end()), QStringLiteral("ms"));
    report(QStringLiteral("median CPU time"), median(cpu), QStringLiteral("ms"));
    return 0;
}
