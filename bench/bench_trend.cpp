// The trend chart of the tab "Каналы" with sixteen lines of eight hours at one answer a second
// kept: what building it on first show costs, the memory the eight hours take, and one state
// answer into the chart (dispatched, decoded, fields and buffer filled, chart repainted) with the
// last 10 minutes and with all eight hours shown; the chart repainted from its kept picture and
// redrawn whole. Loading Qt Charts is timed for comparison.
#include "app/mainwindow.h"
#include "benchsupport.h"
#include "channels/channelspage.h"
#include "trends/trendchart.h"
#include "trends/trendview.h"
#include "statefeed.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>
#include <dlfcn.h>

using namespace zent;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList buffers = simStateAnswers(50);
    MainWindow window(nullptr, quietHooks());
    window.resize(1200, 900);
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    showAndWaitExposed(window);

    // Answers one second apart on the chart's clock, whatever time the benchmark takes.
    TrendView *view = window.findChild<ChannelsPage *>(QStringLiteral("TabSheet2"))->trends();
    QDateTime now = QDateTime::currentDateTime().addSecs(-TrendBuffer::DefaultCapacity);
    view->setClock([&now] { return now = now.addSecs(1); });

    const double memoryBefore = residentMemoryMiB();
    const double cpuBeforeShow = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAbstractButton *>(QStringLiteral("TrendToggle"))->click();
    QApplication::processEvents();
    const double showMs = double(clock.nsecsElapsed()) / 1e6;
    const double showCpuMs = cpuTimeMs() - cpuBeforeShow;
    const double memoryShown = residentMemoryMiB();
    for (int c = 1; c <= 16; ++c)
        window.findChild<QCheckBox *>(QStringLiteral("TrendChannel%1").arg(c))->setChecked(true);

    const FeedCost filling = feedStateAnswers(window, buffers, TrendBuffer::DefaultCapacity, false);
    const double memoryFull = residentMemoryMiB();
    const int kept = view->buffer().size();

    feedStateAnswers(window, buffers, 20, true);  // warm-up
    const FeedCost tenMinutes = feedStateAnswers(window, buffers, 200, true);
    window.findChild<QComboBox *>(QStringLiteral("TrendSpan"))->setCurrentIndex(7);  // 8 h
    feedStateAnswers(window, buffers, 5, true);
    const FeedCost eightHours = feedStateAnswers(window, buffers, 100, true);
    const double memoryAfter = residentMemoryMiB();
    auto *chart = window.findChild<TrendChart *>(QStringLiteral("TrendChart"));
    const double cpuBeforePaint = cpuTimeMs();
    clock.restart();
    for (int i = 0; i < 100; ++i)
        chart->repaint();
    const double paintUs = double(clock.nsecsElapsed()) / 1000.0 / 100;
    const double paintCpuUs = (cpuTimeMs() - cpuBeforePaint) * 1000.0 / 100;
    // Pause and resume drop the kept picture: the next paint draws it whole.
    const double cpuBeforeWhole = cpuTimeMs();
    clock.restart();
    for (int i = 0; i < 20; ++i) {
        chart->setPaused(true);
        chart->setPaused(false);
        chart->repaint();
    }
    const double wholeUs = double(clock.nsecsElapsed()) / 1000.0 / 20;
    const double wholeCpuUs = (cpuTimeMs() - cpuBeforeWhole) * 1000.0 / 20;
    // The view as it opens: the first module's eight channels, the last 10 minutes.
    for (int c = 9; c <= 16; ++c)
        window.findChild<QCheckBox *>(QStringLiteral("TrendChannel%1").arg(c))->setChecked(false);
    window.findChild<QComboBox *>(QStringLiteral("TrendSpan"))->setCurrentIndex(2);
    feedStateAnswers(window, buffers, 5, true);
    const FeedCost asOpened = feedStateAnswers(window, buffers, 200, true);

    reportLoad();
    report(QStringLiteral("trend panel built and painted on first show"), showMs, QStringLiteral("ms"));
    report(QStringLiteral("  CPU time of that"), showCpuMs, QStringLiteral("ms"));
    report(QStringLiteral("  memory it added"), memoryShown - memoryBefore, QStringLiteral("MiB"));
    report(QStringLiteral("answers kept (16 lines)"), kept, QString());
    report(QStringLiteral("memory of 8 h of answers"), memoryFull - memoryShown, QStringLiteral("MiB"));
    report(QStringLiteral("  buffer's own storage"),
           double(view->buffer().allocatedBytes()) / (1024.0 * 1024.0), QStringLiteral("MiB"));
    report(QStringLiteral("  memory change over the timed answers after"), memoryAfter - memoryFull,
           QStringLiteral("MiB"));
    report(QStringLiteral("answer into fields and buffer, no repaint"), filling.wallUs, QStringLiteral("us"));
    report(QStringLiteral("answer into the chart, 16 lines, 10 min shown, repainted (goal <= 1000)"),
           tenMinutes.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), tenMinutes.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("answer into the chart, 16 lines, 8 h shown, repainted (goal <= 1000)"),
           eightHours.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), eightHours.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("the chart alone repainted from its kept picture, 8 h shown"), paintUs,
           QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), paintCpuUs, QStringLiteral("us"));
    report(QStringLiteral("the chart redrawn whole (pause and resume), 8 h shown"), wholeUs,
           QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), wholeCpuUs, QStringLiteral("us"));
    report(QStringLiteral("answer into the chart as it opens (8 lines, 10 min), repainted"), asOpened.wallUs,
           QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), asOpened.cpuUs, QStringLiteral("us"));

    // What linking Qt Charts would add to every start-up: loading it and the libraries it brings.
    const double memoryBeforeLoad = residentMemoryMiB();
    clock.restart();
    void *charts = dlopen("libQt6Charts.so.6", RTLD_NOW | RTLD_GLOBAL);
    const double loadMs = double(clock.nsecsElapsed()) / 1e6;
    if (charts) {
        report(QStringLiteral("for comparison: loading Qt Charts"), loadMs, QStringLiteral("ms"));
        report(QStringLiteral("  memory it added"), residentMemoryMiB() - memoryBeforeLoad,
               QStringLiteral("MiB"));
    } else {
        report(QStringLiteral("for comparison: Qt Charts not installed"), 0, QString());
    }
    return 0;
}
