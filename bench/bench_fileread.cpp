// «Пуск» on a settings file opened as the controller, to all 21 rows read on the tab «Данные»:
// the real window offscreen, the file read afresh for every block. No wire and no quiet time to
// wait for, so the whole run is the tool's own work.
#include "backup/bulksession.h"
#include "backup/settingsfile.h"
#include "benchsupport.h"
#include "controller/controllermodel.h"
#include "controller/memoryblockstore.h"
#include "controller/sampleblocks.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "link/statustext.h"
#include "link/wiretext.h"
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

using zent::BulkRowCount;
using zent::checksum;
using zent::classifyBulkAnswer;
using zent::ControllerModel;
using zent::MemoryBlockStore;
using zent::readRequest;
using zent::RowTexts;
using zent::StatusId;
using zent::statusText;

namespace {

constexpr int Runs = 20;

// The 21 rows of the demo controller's settings.
RowTexts sampleRows()
{
    MemoryBlockStore store(zent::sampleBlocks());
    ControllerModel model(store);
    RowTexts rows;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString request = readRequest(entry);
        rows[std::size_t(entry)] = classifyBulkAnswer(model.reply(request + checksum(request)).answer).block;
    }
    return rows;
}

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
