// CPU time the program uses while the tab "Каналы" polls the controller's state once a second;
// with --trends the trend chart is shown too, all sixteen channels on. The simulator runs as its
// own process (zent-sim, paced at 9600 baud), so that this process's CPU time is the tool's alone.
//
// Start-up and the first answers are left out: the runs begin after a few seconds of polling.
// The polling is measured in several runs of the given length (default 5 runs of 60 s), each
// reported, then the median and the spread (largest over smallest). With --events it also counts
// per answer the paint, layout and resize events the widgets get, and names the widgets painted.
#include "app/mainwindow.h"
#include "benchsupport.h"
#include "link/zentlink.h"
#include "widgets/logview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace zent;

namespace {

// Runs the event loop until done() holds, checking it every 10 ms; false on time-out.
bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the events that make a poll expensive when they come too often.
class EventCounter : public QObject {
public:
    QMap<QString, int> counts;
    QMap<QString, int> painted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::SockAct)
            ++counts[QStringLiteral("socket notifier wake-up, ")
                     + QString::fromLatin1(watched->parent() ? watched->parent()->metaObject()->className()
                                                             : "")];
        else if (event->type() == QEvent::Timer)
            ++counts[QStringLiteral("timer event")];
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            ++counts[QStringLiteral("paint")];
            ++painted[QString::fromLatin1(watched->metaObject()->className()) + QLatin1Char(' ')
                      + watched->objectName()];
            break;
        case QEvent::LayoutRequest: ++counts[QStringLiteral("layout request")]; break;
        case QEvent::Resize: ++counts[QStringLiteral("resize")]; break;
        case QEvent::UpdateRequest: ++counts[QStringLiteral("update request (backing-store flush)")]; break;
        case QEvent::PaletteChange: ++counts[QStringLiteral("palette change")]; break;
        case QEvent::StyleChange: ++counts[QStringLiteral("style change")]; break;
        default: break;
        }
        return false;
    }
};

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    int states = 0;
    double share() const { return 100.0 * cpuMs / wallMs; }
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool trends = args.contains(QStringLiteral("--trends"));
    const bool events = args.contains(QStringLiteral("--events"));
    // The window on its first tab, the port open but nothing polled: what the rest costs.
    const bool idle = args.contains(QStringLiteral("--idle"));
    const QStringList numbers = args.filter(QRegularExpression(QStringLiteral("^\\d+$")));
    const int seconds = numbers.isEmpty() ? 60 : numbers.first().toInt();
    const int runsIndex = args.indexOf(QStringLiteral("--runs"));
    const int runs = runsIndex >= 0 ? std::max(1, args.value(runsIndex + 1).toInt()) : 5;
    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/zent-sim/zent-sim"),
              {QStringLiteral("--pace"), QStringLiteral("9600")});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(10000)) {
        QTextStream(stderr) << "bench_polling: zent-sim did not start\n";
        return 1;
    }
    const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();

    UiHooks hooks;
    hooks.dialogs.message = [](const QString &, BoxKind) {};
    auto window = std::make_unique<MainWindow>(nullptr, hooks);
    window->show();
    window->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(path);
    window->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    auto *version = window->findChild<QLabel *>(QStringLiteral("Label44"));
    if (!window->isStarted() || !runUntil([&] { return !version->text().isEmpty(); }, 20000)) {
        QTextStream(stderr) << "bench_polling: no handshake with zent-sim\n";
        return 1;
    }
    if (!idle)
        window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    if (trends) {
        window->findChild<QAbstractButton *>(QStringLiteral("TrendToggle"))->click();
        for (int c = 1; c <= 16; ++c)
            window->findChild<QAbstractButton *>(QStringLiteral("TrendChannel%1").arg(c))->setChecked(true);
    }

    auto *log = window->findChild<LogView *>(QStringLiteral("RichEdit1"));
    int states = 0;
    QObject::connect(&window->link(), &ZentLink::answerReceived, [&](const zent::ReceivedAnswer &answer) {
        if (answer.line.contains(QLatin1String("$ZEST")))
            ++states;
    });
    // The tab's first answers lay it out and fill every field; a user pays that once.
    runFor(3000);
    EventCounter counter;
    if (events)
        app.installEventFilter(&counter);

    const int linesBefore = log->lineCount();
    const int statesBefore = states;
    std::vector<Run> done;
    done.reserve(size_t(runs));
    for (int r = 0; r < runs; ++r) {
        const int statesAtStart = states;
        const double cpuBefore = cpuTimeMs();
        QElapsedTimer clock;
        clock.start();
        runFor(seconds * 1000);
        Run run;
        run.wallMs = double(clock.nsecsElapsed()) / 1e6;
        run.cpuMs = cpuTimeMs() - cpuBefore;
        run.states = states - statesAtStart;
        done.push_back(run);
        QTextStream(stdout) << "run " << r + 1 << ": " << QString::number(run.wallMs / 1000, 'f', 1) << " s, "
                            << run.states << " state answers, CPU " << QString::number(run.cpuMs, 'f', 1)
                            << " ms -> " << QString::number(run.share(), 'f', 3) << " %, "
                            << QString::number(run.states ? run.cpuMs / run.states : 0.0, 'f', 2)
                            << " ms per answer; load " << loadAverage() << Qt::endl;
    }
    if (events)
        app.removeEventFilter(&counter);

    std::vector<double> shares;
    shares.reserve(done.size());
    for (const Run &run : done)
        shares.push_back(run.share());
    const auto [lowest, highest] = std::minmax_element(shares.begin(), shares.end());
    const int answered = states - statesBefore;
    reportLoad();
    report(QStringLiteral("runs of polling once a second"), runs, QString());
    report(QStringLiteral("seconds per run"), seconds, QString());
    report(QStringLiteral("log lines added"), log->lineCount() - linesBefore, QString());
    report(trends ? QStringLiteral("CPU share, trend chart shown, median (goal <= 2 each run)")
                  : QStringLiteral("CPU share, median (goal <= 1 each run)"),
           median(shares), QStringLiteral("%"));
    report(QStringLiteral("  lowest run"), *lowest, QStringLiteral("%"));
    report(QStringLiteral("  highest run"), *highest, QStringLiteral("%"));
    report(QStringLiteral("  spread, highest / lowest (goal <= 2)"), *lowest > 0 ? *highest / *lowest : 0.0,
           QStringLiteral("x"));
    const double goal = trends ? 2.0 : 1.0;
    // A run without state answers measured no polling at all: it fails, however little it cost.
    const bool everyRunAnswered =
        std::all_of(done.begin(), done.end(), [](const Run &run) { return run.states > 0; });
    if (!everyRunAnswered)
        QTextStream(stdout) << "a run received no state answer: nothing was polled" << Qt::endl;
    QTextStream(stdout) << "every run within the goal: "
                        << (everyRunAnswered && *highest <= goal ? "yes" : "no")
                        << ", spread within the goal: "
                        << (*lowest > 0 && *highest / *lowest <= 2.0 ? "yes" : "no") << Qt::endl;
    if (events && answered > 0) {
        QTextStream out(stdout);
        out << "events per state answer (" << answered << " answers):" << Qt::endl;
        for (auto it = counter.counts.cbegin(); it != counter.counts.cend(); ++it)
            out << "  " << it.key() << ": " << QString::number(double(it.value()) / answered, 'f', 2)
                << Qt::endl;
        out << "widgets painted per state answer:" << Qt::endl;
        for (auto it = counter.painted.cbegin(); it != counter.painted.cend(); ++it)
            out << "  " << it.key() << ": " << QString::number(double(it.value()) / answered, 'f', 2)
                << Qt::endl;
    }
    // The window closes its port before the simulator ends.
    window.reset();
    sim.kill();
    sim.waitForFinished();
    return everyRunAnswered ? 0 : 1;
}
