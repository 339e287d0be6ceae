// One state answer ("$ZEST...") taken by the window's dispatcher and shown in the tab "Каналы":
// checksum check, routing, parsing, and filling the tab's fields; then the same with the repaint.
#include "app/tform1.h"
#include "benchsupport.h"
#include "link/zentlink.h"
#include "simanswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QWindow>

namespace {

struct Cost {
    double wallUs;
    double cpuUs;
};

Cost perAnswer(TForm1 &form, const QStringList &buffers, int rounds, bool repaint)
{
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    for (int r = 0; r < rounds; ++r)
        for (const QString &buffer : buffers) {
            emit form.link().answerBuffer(buffer);
            if (repaint)
                QApplication::processEvents();
            ++count;
        }
    return {double(clock.nsecsElapsed()) / 1000.0 / count, (cpuTimeMs() - cpuBefore) * 1000.0 / count};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList buffers = simStateAnswers(50);
    UiHooks hooks;
    hooks.message = [](const QString &, bool) {};
    TForm1 form(nullptr, hooks);
    form.show();
    // The channels tab shown, as when the state is polled; the port stays closed, so its polling
    // timer sends nothing.
    form.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    QElapsedTimer wait;
    wait.start();
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();

    perAnswer(form, buffers, 4, true);  // warm-up
    const Cost parsed = perAnswer(form, buffers, 40, false);
    const Cost shown = perAnswer(form, buffers, 10, true);
    reportLoad();
    report(QStringLiteral("state answer dispatched, parsed, fields set (goal <= 100)"), parsed.wallUs,
           QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), parsed.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("the same and the tab repainted"), shown.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), shown.cpuUs, QStringLiteral("us"));
    return 0;
}
