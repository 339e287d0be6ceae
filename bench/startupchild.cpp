/*
 * Polls every millisecond for the window's exposure, then prints the start-up figures and ends the
 * event loop.
 */
#include "startupchild.h"

#include "benchsupport.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

int reportWhenExposed(QWidget &window)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        // The handle is null until the native window exists.
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        poll.stop();
        // Read first, so that printing is not counted.
        const double shownAt = processAgeMs();
        QTextStream(stdout) << "exposed " << shownAt << " peak " << peakMemoryMiB() << " cpu " << cpuTimeMs()
                            << Qt::endl;
        QApplication::quit();
    });
    poll.start(1);
    return QApplication::exec();
}
