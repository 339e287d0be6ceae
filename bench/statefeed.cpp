/*
 * Answers are captured from the simulator first, then replayed through the window's own link
 * signal, so the capture delays stay outside the measured time. The window should be shown
 * beforehand if repaint cost is to count.
 */
#include "statefeed.h"

#include "app/mainwindow.h"
#include "benchsupport.h"
#include "link/wiretext.h"
#include "link/zentlink.h"
#include "simcontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

using namespace zent;

UiHooks quietHooks()
{
    UiHooks hooks;
    hooks.dialogs.message = [](const QString &, BoxKind) {};
    return hooks;
}

QStringList simStateAnswers(int count)
{
    SimController sim;
    const QString request = QStringLiteral("!ZEST");
    QStringList buffers;
    for (int i = 0; i < count; ++i) {
        const QString answer = *sim.answerLine(request + checksum(request));
        buffers << answer + checksum(answer) + QLatin1Char('\n');
        QThread::msleep(40);
    }
    return buffers;
}

FeedCost feedStateAnswers(MainWindow &window, const QStringList &buffers, int count, bool repaint)
{
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        // buffers must not be empty when count is positive; three buffers and count 5 give indices
        // 0, 1, 2, 0, 1.
        emit window.link().answerReceived(zent::receivedAnswer(buffers.at(i % buffers.size())),
                                          CommandOrigin::StatePoll);
        if (repaint)
            QApplication::processEvents();
    }
    // Both become microseconds per answer: 2 ms of CPU over 100 answers gives 20.
    return {double(clock.nsecsElapsed()) / 1000.0 / count, (cpuTimeMs() - cpuBefore) * 1000.0 / count};
}

void showAndWaitExposed(QWidget &window)
{
    window.show();
    QElapsedTimer wait;
    wait.start();
    // windowHandle() is null until the native window exists.
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}
