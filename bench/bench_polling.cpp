// CPU time the program uses while the tab "Каналы" polls the controller's state once a second for
// a minute; with --trends the trend chart is shown too, all sixteen channels on. The simulator runs
// as its own process (zent-sim, paced at 9600 baud), so that this process's CPU time is the tool's
// alone.
#include "app/tform1.h"
#include "benchsupport.h"
#include "link/zentlink.h"
#include "widgets/richedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <memory>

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

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool trends = args.contains(QStringLiteral("--trends"));
    const QStringList numbers = args.filter(QRegularExpression(QStringLiteral("^\\d+$")));
    const int seconds = numbers.isEmpty() ? 60 : numbers.first().toInt();
    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/zent-sim/zent-sim"),
              {QStringLiteral("--pace"), QStringLiteral("9600")});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(10000)) {
        QTextStream(stderr) << "bench_polling: zent-sim did not start\n";
        return 1;
    }
    const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();

    UiHooks hooks;
    hooks.message = [](const QString &, bool) {};
    auto form = std::make_unique<TForm1>(nullptr, hooks);
    form->show();
    form->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(path);
    form->findChild<QAbstractButton *>(QStringLiteral("Button1"))->click();
    auto *version = form->findChild<QLabel *>(QStringLiteral("Label44"));
    if (!form->Pusk_Knopka() || !runUntil([&] { return !version->text().isEmpty(); }, 20000)) {
        QTextStream(stderr) << "bench_polling: no handshake with zent-sim\n";
        return 1;
    }
    form->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    if (trends) {
        form->findChild<QAbstractButton *>(QStringLiteral("TrendToggle"))->click();
        for (int c = 1; c <= 16; ++c)
            form->findChild<QAbstractButton *>(QStringLiteral("TrendChannel%1").arg(c))->setChecked(true);
    }

    auto *log = form->findChild<RichEdit *>(QStringLiteral("RichEdit1"));
    int states = 0;
    QObject::connect(&form->link(), &ZentLink::answerBuffer, [&](const QString &buffer) {
        if (buffer.contains(QLatin1String("$ZEST")))
            ++states;
    });
    const int linesBefore = log->lineCount();
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = cpuTimeMs() - cpuBefore;

    reportLoad();
    report(QStringLiteral("wall time"), wallMs, QStringLiteral("ms"));
    report(QStringLiteral("state answers shown"), states, QString());
    report(QStringLiteral("log lines added"), log->lineCount() - linesBefore, QString());
    report(QStringLiteral("CPU time used"), cpuMs, QStringLiteral("ms"));
    report(trends ? QStringLiteral("CPU share, trend chart shown (goal <= 2)")
                  : QStringLiteral("CPU share (goal <= 1)"),
           100.0 * cpuMs / wallMs, QStringLiteral("%"));
    report(QStringLiteral("CPU time per state answer"), states ? cpuMs / states : 0.0, QStringLiteral("ms"));
    // The window closes its port before the simulator ends.
    form.reset();
    sim.kill();
    sim.waitForFinished();
    return 0;
}
