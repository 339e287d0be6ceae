// Start-up: from process start to the main window shown on screen, and peak memory.
#include "app/tform1.h"
#include "benchsupport.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UiHooks hooks;
    hooks.message = [](const QString &, bool) {};
    TForm1 form(nullptr, hooks);
    form.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (form.windowHandle() && form.windowHandle()->isExposed()) {
            poll.stop();
            report(QStringLiteral("start-up to window shown"), processAgeMs(), QStringLiteral("ms"));
            report(QStringLiteral("peak memory"), peakMemoryMiB(), QStringLiteral("MiB"));
            QApplication::quit();
        }
    });
    poll.start(1);
    return QApplication::exec();
}
