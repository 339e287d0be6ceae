// The message log: the cost of one more line when it holds 1 000 and 100 000 lines, and its memory.
#include "benchsupport.h"
#include "widgets/richedit.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

// Mean microseconds per line over a batch appended after the log already holds `lines` lines.
double appendCostUs(RichEdit &log, int lines)
{
    while (log.lineCount() < lines)
        log.ZvetRich(QStringLiteral("Параметры для синхронизации времени  установлены"), Colors::Blue);
    QApplication::processEvents();
    const int batch = 200;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < batch; ++i) {
        log.ZvetRich(QStringLiteral("Нет ответа от ЗЕНТ"), Colors::Red);
        QApplication::processEvents();
    }
    return double(clock.nsecsElapsed()) / 1000.0 / batch;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RichEdit log;
    log.resize(741, 89);
    log.show();
    const double before = peakMemoryMiB();
    const double at1k = appendCostUs(log, 1000);
    const double at100k = appendCostUs(log, 100000);
    report(QStringLiteral("append at 1 000 lines"), at1k, QStringLiteral("us"));
    report(QStringLiteral("append at 100 000 lines"), at100k, QStringLiteral("us"));
    report(QStringLiteral("ratio 100 000 / 1 000 (goal <= 2)"), at100k / at1k, QString());
    report(QStringLiteral("memory growth for 100 000 lines"), peakMemoryMiB() - before, QStringLiteral("MiB"));
    return 0;
}
