// The message log: the cost of one more line when it holds 1 000 and 100 000 lines, and its memory.
#include "benchsupport.h"
#include "widgets/logview.h"

#include <QApplication>
#include <QElapsedTimer>

namespace Colors = zent::Colors;

namespace {

struct Cost {
    double wallUs;
    double cpuUs;
};

// Mean cost of one line, repaint included, over a batch appended after the log already holds
// `lines` lines.
Cost appendCost(LogView &log, int lines)
{
    // A log already at the level gets no filling, so a second call builds on the lines the first
    // one left.
    while (log.lineCount() < lines)
        log.appendLog(QStringLiteral("Параметры для синхронизации времени  установлены"), Colors::Blue);
    // Events left over from the filling are handled here, so that the first timed line does not
    // pay for them.
    QApplication::processEvents();
    const int batch = 500;
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < batch; ++i) {
        log.appendLog(QStringLiteral("Нет ответа от ЗЕНТ"), Colors::Red);
        // Qt merges repaint requests until events are processed; without this call inside the
        // loop, many lines would share one repaint and look cheaper than they are.
        QApplication::processEvents();
    }
    // Both results are microseconds per line: a batch of 500 that takes 5 ms gives 5 000 000 /
    // 1000 / 500 = 10.
    return {double(clock.nsecsElapsed()) / 1000.0 / batch, (cpuTimeMs() - cpuBefore) * 1000.0 / batch};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    LogView log;
    log.resize(741, 89);
    log.show();
    QApplication::processEvents();
    // Read once the empty log has been shown, so the cost of the window itself is not charged to
    // the lines.
    const double before = residentMemoryMiB();
    const Cost at1k = appendCost(log, 1000);
    const double at1kMiB = residentMemoryMiB();
    // The same log grows from one level to the next, so the smaller level and its memory have to
    // be measured first.
    const Cost at100k = appendCost(log, 100000);
    const double at100kMiB = residentMemoryMiB();
    reportLoad();
    report(QStringLiteral("append at 1 000 lines"), at1k.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), at1k.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("append at 100 000 lines"), at100k.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), at100k.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("ratio 100 000 / 1 000 (goal <= 2)"), at100k.wallUs / at1k.wallUs, QString());
    report(QStringLiteral("ratio of CPU times"), at100k.cpuUs / at1k.cpuUs, QString());
    report(QStringLiteral("memory of the log at 1 000 lines"), at1kMiB - before, QStringLiteral("MiB"));
    report(QStringLiteral("memory of the log at 100 000 lines"), at100kMiB - before, QStringLiteral("MiB"));
    report(QStringLiteral("peak memory of the process"), peakMemoryMiB(), QStringLiteral("MiB"));
    return 0;
}
