// Start-up: from process start to the main window shown on screen, and peak memory, as whole
// processes beside a bare Qt window of the same size (bench_bare_window), in rounds (5, or
// --rounds N), with the medians and their ratios. With --phases it times the parts of start-up in this
// process one by one: the font database, the serial port list, the window's construction, each page's
// construction, and showing the window. --child is one start-up as the rounds run it.
#include "app/appicon.h"
#include "app/pluginsafterfirstpaint.h"
#include "app/mainwindow.h"
#include "app/portwatcher.h"
#include "backup/backuppage.h"
#include "benchsupport.h"
#include "channels/channelspage.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "startupchild.h"
#include "update/updatepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProcess>
#include <QTextStream>
#include <QTranslator>
#include <QWindow>
#include <functional>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int DefaultRounds = 5;

struct StartupFigures {
    std::vector<double> exposedMs;
    std::vector<double> peakMiB;
    std::vector<double> cpuMs;
};

// Runs one start-up as its own process and adds what its line reports; false when it failed.
bool runChild(const QString &program, const QStringList &arguments, StartupFigures &figures)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    QString word;
    double exposed = 0;
    double peak = 0;
    double cpu = 0;
    QTextStream line(child.readAllStandardOutput());
    line >> word >> exposed >> word >> peak >> word >> cpu;
    if (exposed <= 0)
        return false;
    figures.exposedMs.push_back(exposed);
    figures.peakMiB.push_back(peak);
    figures.cpuMs.push_back(cpu);
    return true;
}

// The program's start-up and the bare window's, taking turns, so that both see the same load.
int compareWithBareWindow(int rounds)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    StartupFigures program;
    StartupFigures floor;
    // One of each first, unmeasured: the libraries come into the page cache.
    StartupFigures warm;
    if (!runChild(self, {QStringLiteral("--child")}, warm) || !runChild(bare, {}, warm)) {
        QTextStream(stderr) << "bench_startup: a start-up failed\n";
        return 1;
    }
    for (int round = 0; round < rounds; ++round)
        if (!runChild(bare, {}, floor) || !runChild(self, {QStringLiteral("--child")}, program)) {
            QTextStream(stderr) << "bench_startup: a start-up failed\n";
            return 1;
        }
    QTextStream out(stdout);
    out << "load: " << loadAverage() << Qt::endl;
    out << "rounds: " << rounds << " (each: the bare window, then the program, as whole processes)"
        << Qt::endl;
    for (int round = 0; round < rounds; ++round)
        out << "  round " << round + 1 << ": program " << QString::number(program.exposedMs[round], 'f', 1)
            << " ms, " << QString::number(program.peakMiB[round], 'f', 1) << " MiB; bare window "
            << QString::number(floor.exposedMs[round], 'f', 1) << " ms, "
            << QString::number(floor.peakMiB[round], 'f', 1) << " MiB" << Qt::endl;
    const double wall = median(program.exposedMs);
    const double floorWall = median(floor.exposedMs);
    const double peak = median(program.peakMiB);
    const double floorPeak = median(floor.peakMiB);
    report(QStringLiteral("start-up to window shown, median"), wall, QStringLiteral("ms"));
    report(QStringLiteral("  bare Qt window, median"), floorWall, QStringLiteral("ms"));
    report(QStringLiteral("  ratio (goal <= 1.3)"), wall / floorWall, QStringLiteral("x"));
    report(QStringLiteral("CPU time used by then, median"), median(program.cpuMs), QStringLiteral("ms"));
    report(QStringLiteral("  bare Qt window, median"), median(floor.cpuMs), QStringLiteral("ms"));
    report(QStringLiteral("peak memory, median"), peak, QStringLiteral("MiB"));
    report(QStringLiteral("  bare Qt window, median"), floorPeak, QStringLiteral("MiB"));
    report(QStringLiteral("  ratio (goal <= 1.2)"), peak / floorPeak, QStringLiteral("x"));
    return 0;
}

double timedMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Builds each page once more on its own, with the window as its host and its engines. The styles
// and fonts are warm by now, so this is the pages' own cost.
void reportPages(MainWindow &window)
{
    const std::pair<const char *, std::function<QWidget *()>> pages[] = {
        {"Настройка", [&] { return new SettingsPage(window, window.phoneChain()); }},
        {"Каналы", [&] { return new ChannelsPage(window); }},
        {"КОРАЛ-К", [&] { return new KoralKPage(window); }},
        {"КОРАЛ-ПЧ", [&] { return new KoralPcPage(window); }},
        {"Данные", [&] { return new BackupPage(window, window, window.bulkSession()); }},
        {"Обновление", [&] { return new UpdatePage(window); }},
    };
    for (const auto &entry : pages) {
        std::unique_ptr<QWidget> page;
        const auto &make = entry.second;
        const double ms = timedMs([&] { page.reset(make()); });
        report(QStringLiteral("  page %1 built again").arg(QString::fromUtf8(entry.first)), ms,
               QStringLiteral("ms"));
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    const double atMain = processAgeMs();
    const bool phases = argc > 1 && qstrcmp(argv[1], "--phases") == 0;
    const bool child = argc > 1 && qstrcmp(argv[1], "--child") == 0;
    if (!phases && !child) {
        QCoreApplication core(argc, argv);
        // --rounds N: more rounds for a steadier median on a busy machine.
        const QStringList args = QCoreApplication::arguments();
        const qsizetype roundsAt = args.indexOf(QStringLiteral("--rounds"));
        const int rounds = roundsAt >= 0 ? std::max(1, args.value(roundsAt + 1).toInt()) : DefaultRounds;
        return compareWithBareWindow(rounds);
    }
    std::unique_ptr<QApplication> app;
    const double appMs = timedMs([&] { app = std::make_unique<QApplication>(argc, argv); });
    const double appMiB = residentMemoryMiB();
    // As the program starts: plugins looked for after the first paint, the window's icon.
    PluginsAfterFirstPaint plugins;
    QApplication::setWindowIcon(appIcon());
    QTranslator qtTranslator;
    const double translatorMs = timedMs([&] {
        if (qtTranslator.load(QStringLiteral("qtbase_ru"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTranslator);
    });
    double fontsMs = 0;
    double portsMs = 0;
    if (phases) {
        // Done ahead here, so that the window's own figure below leaves them out.
        fontsMs = timedMs([] { QFontDatabase::families(); });
        portsMs = timedMs([] { PortWatcher::systemPorts(); });
    }

    UiHooks hooks;
    hooks.dialogs.message = [](const QString &, bool) {};
    std::unique_ptr<MainWindow> window;
    const double beforeWindowMiB = residentMemoryMiB();
    const double windowMs = timedMs([&] { window = std::make_unique<MainWindow>(nullptr, hooks); });
    const double windowMiB = residentMemoryMiB();
    QElapsedTimer showClock;
    showClock.start();
    plugins.releaseAfterFirstPaintOf(*window);
    window->show();
    if (child) {
        const int code = reportWhenExposed(*window);
        window.reset();
        return code;
    }
    onFirstShown(*window, [&] {
        const double shownAt = processAgeMs();
        reportLoad();
        report(QStringLiteral("start-up to window shown"), shownAt, QStringLiteral("ms"));
        report(QStringLiteral("CPU time used by then"), cpuTimeMs(), QStringLiteral("ms"));
        report(QStringLiteral("peak memory"), peakMemoryMiB(), QStringLiteral("MiB"));
        if (phases) {
            report(QStringLiteral("  process start to main()"), atMain, QStringLiteral("ms"));
            report(QStringLiteral("  QApplication"), appMs, QStringLiteral("ms"));
            report(QStringLiteral("  translator"), translatorMs, QStringLiteral("ms"));
            report(QStringLiteral("  font database"), fontsMs, QStringLiteral("ms"));
            report(QStringLiteral("  serial port list"), portsMs, QStringLiteral("ms"));
            report(QStringLiteral("  window built (fonts and ports done before)"), windowMs,
                   QStringLiteral("ms"));
            report(QStringLiteral("  show to exposed"), double(showClock.nsecsElapsed()) / 1e6,
                   QStringLiteral("ms"));
            report(QStringLiteral("  resident memory after QApplication"), appMiB, QStringLiteral("MiB"));
            report(QStringLiteral("  memory the window's construction added"), windowMiB - beforeWindowMiB,
                   QStringLiteral("MiB"));
            report(QStringLiteral("  memory showing it added"), residentMemoryMiB() - windowMiB,
                   QStringLiteral("MiB"));
            reportPages(*window);
        }
        QApplication::quit();
    });
    const int code = QApplication::exec();
    window.reset();
    return code;
}
