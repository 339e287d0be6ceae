// Start-up: the real program (progzent, the executable the build made) against a bare Qt window of
// the same size (bench_bare_window), each started as a whole process, taking turns, for 15 rounds
// (--rounds N). Each is timed from its start until the X server maps its window, which this
// benchmark sees as an X client of its own (nothing is added to the program); the process is then
// stopped and its peak memory and CPU time read before it is ended. Medians and their ratios.
// With --phases it times the parts of start-up inside this process one by one instead: the font
// database, the serial port list, the window's construction, each page's construction, and showing
// the window.
#include "app/appicon.h"
#include "app/pluginsafterfirstpaint.h"
#include "app/mainwindow.h"
#include "app/portwatcher.h"
#include "backup/backuppage.h"
#include "benchsupport.h"
#include "channels/channelspage.h"
#include "firstshown.h"
#include "mapwatcher.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "update/updatepage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int DefaultRounds = 15;

struct StartupFigures {
    std::vector<double> mappedMs;
    std::vector<double> peakMiB;
    std::vector<double> cpuMs;
};

// The largest resident size the process has had (VmHWM), in MiB.
double peakMiBOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// CPU time of all the process's threads so far (the scheduler's nanoseconds), in ms.
double cpuMsOf(qint64 pid)
{
    double ms = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            ms += stat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return ms;
}

// Starts program as a whole process and waits for the X server to map its window; then stops it,
// reads its peak memory and CPU time, and ends it. False when it did not show a window.
bool startOnce(const QString &program, const QProcessEnvironment &environment, MapWatcher &watcher,
               StartupFigures &figures)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, {});
    if (!child.waitForStarted(10000))
        return false;
    const qint64 pid = child.processId();
    const bool mapped = watcher.waitForMap(pid, 60000, [&] {
        child.waitForFinished(0);
        return child.state() == QProcess::Running;
    });
    const double mappedMs = double(clock.nsecsElapsed()) / 1e6;
    if (mapped) {
        // Held where it stands, so that what it does after the map is not counted.
        ::kill(pid_t(pid), SIGSTOP);
        figures.mappedMs.push_back(mappedMs);
        figures.peakMiB.push_back(peakMiBOf(pid));
        figures.cpuMs.push_back(cpuMsOf(pid));
    }
    child.kill();
    child.waitForFinished();
    return mapped;
}

// The program's start-up and the bare window's, taking turns, so that both see the same load.
int compareWithBareWindow(int rounds)
{
    MapWatcher watcher;
    if (!watcher.isConnected()) {
        QTextStream(stderr) << "bench_startup: no X display (run it under xvfb-run)\n";
        return 1;
    }
    const QString program = QStringLiteral(PROGZENT_PATH);
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    // Neither finds the engineer's preferences or logs: both start as on a fresh account.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    StartupFigures programFigures;
    StartupFigures floor;
    // One of each first, unmeasured: the libraries come into the page cache.
    StartupFigures warm;
    bool started =
        startOnce(program, environment, watcher, warm) && startOnce(bare, environment, watcher, warm);
    for (int round = 0; started && round < rounds; ++round)
        started = startOnce(bare, environment, watcher, floor)
            && startOnce(program, environment, watcher, programFigures);
    if (!started) {
        QTextStream(stderr) << "bench_startup: a start-up showed no window\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "load: " << loadAverage() << Qt::endl;
    out << "program: " << program << Qt::endl;
    out << "rounds: " << rounds << " (each: the bare window, then the program, as whole processes)"
        << Qt::endl;
    for (int round = 0; round < rounds; ++round)
        out << "  round " << round + 1 << ": program "
            << QString::number(programFigures.mappedMs[round], 'f', 1) << " ms, "
            << QString::number(programFigures.peakMiB[round], 'f', 1) << " MiB; bare window "
            << QString::number(floor.mappedMs[round], 'f', 1) << " ms, "
            << QString::number(floor.peakMiB[round], 'f', 1) << " MiB" << Qt::endl;
    const double wall = median(programFigures.mappedMs);
    const double floorWall = median(floor.mappedMs);
    const double peak = median(programFigures.peakMiB);
    const double floorPeak = median(floor.peakMiB);
    report(QStringLiteral("start to window mapped, median"), wall, QStringLiteral("ms"));
    report(QStringLiteral("  bare Qt window, median"), floorWall, QStringLiteral("ms"));
    report(QStringLiteral("  ratio (goal <= 1.5)"), wall / floorWall, QStringLiteral("x"));
    report(QStringLiteral("CPU time used by then, median"), median(programFigures.cpuMs),
           QStringLiteral("ms"));
    report(QStringLiteral("  bare Qt window, median"), median(floor.cpuMs), QStringLiteral("ms"));
    report(QStringLiteral("peak memory by then, median"), peak, QStringLiteral("MiB"));
    report(QStringLiteral("  bare Qt window, median"), floorPeak, QStringLiteral("MiB"));
    report(QStringLiteral("  ratio (goal <= 1.5)"), peak / floorPeak, QStringLiteral("x"));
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
    if (!phases) {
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
    // Done ahead here, so that the window's own figure below leaves them out.
    const double fontsMs = timedMs([] { QFontDatabase::families(); });
    const double portsMs = timedMs([] { PortWatcher::systemPorts(); });

    UiHooks hooks;
    hooks.dialogs.message = [](const QString &, BoxKind) {};
    std::unique_ptr<MainWindow> window;
    const double beforeWindowMiB = residentMemoryMiB();
    const double windowMs = timedMs([&] { window = std::make_unique<MainWindow>(nullptr, hooks); });
    const double windowMiB = residentMemoryMiB();
    QElapsedTimer showClock;
    showClock.start();
    plugins.releaseAfterFirstPaintOf(*window);
    window->show();
    onFirstShown(*window, [&] {
        const double shownAt = processAgeMs();
        reportLoad();
        report(QStringLiteral("start-up to window shown"), shownAt, QStringLiteral("ms"));
        report(QStringLiteral("CPU time used by then"), cpuTimeMs(), QStringLiteral("ms"));
        report(QStringLiteral("peak memory"), peakMemoryMiB(), QStringLiteral("MiB"));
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
        QApplication::quit();
    });
    const int code = QApplication::exec();
    window.reset();
    return code;
}
