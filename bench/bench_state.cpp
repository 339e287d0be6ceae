// One state answer ("$ZEST...") taken by the window's dispatcher and shown in the tab "Каналы":
// checksum check, routing, parsing, and filling the tab's fields; then the same with the repaint.
#include "app/mainwindow.h"
#include "benchsupport.h"
#include "statefeed.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList buffers = simStateAnswers(50);
    MainWindow window(nullptr, quietHooks());
    // The channels tab shown, as when the state is polled; the port stays closed, so its polling
    // timer sends nothing.
    window.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    showAndWaitExposed(window);

    feedStateAnswers(window, buffers, 4 * buffers.size(), true);  // warm-up
    const FeedCost parsed = feedStateAnswers(window, buffers, 40 * buffers.size(), false);
    const FeedCost shown = feedStateAnswers(window, buffers, 10 * buffers.size(), true);
    reportLoad();
    report(QStringLiteral("state answer dispatched, parsed, fields set (goal <= 100)"), parsed.wallUs,
           QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), parsed.cpuUs, QStringLiteral("us"));
    report(QStringLiteral("the same and the tab repainted"), shown.wallUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), shown.cpuUs, QStringLiteral("us"));
    return 0;
}
