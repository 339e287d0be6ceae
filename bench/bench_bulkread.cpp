// Reading all 21 blocks on the tab "Данные" from the simulator on a 9600-baud line, against the
// wire time of every byte sent and received (ten bit times a byte): answers end at their verified
// line end, so the 500 ms of quiet after each answer no longer belongs to the floor.
#include "benchsupport.h"
#include "benchwindow.h"
#include "link/statustext.h"
#include "link/wiretext.h"
#include "link/zentlink.h"
#include "simpty.h"
#include "widgets/logview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using zent::StatusId;
using zent::statusText;
using zent::toWire;
using zent::ZentLink;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchWindow bench;
    if (!bench.connectAndHandshake()) {
        QTextStream(stderr) << "bench_bulkread: no handshake with the simulator\n";
        return 1;
    }
    bench.showTab(4);
    bench.runFor(200);

    qint64 commandBytes = 0;
    qint64 answerBytes = 0;
    int commands = 0;
    int answers = 0;
    QObject::connect(&bench.fixture().pty(), &SimPty::commandReceived, [&](const QString &line) {
        ++commands;
        commandBytes += toWire(line).size() + 1;  // the LF the line ended with
    });
    QObject::connect(&bench.window().link(), &ZentLink::answerBuffer, [&](const QString &buffer) {
        ++answers;
        answerBytes += toWire(buffer).size();
    });

    bench.fixture().widget<QAbstractButton>(QStringLiteral("Button43"))->click();
    LogView &log = bench.fixture().log();
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    bench.fixture().widget<QAbstractButton>(QStringLiteral("Button41"))->click();
    const bool done =
        bench.runUntil([&] { return log.lineText() == statusText[StatusId::CommandDone]; }, 120000);
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpuMs = cpuTimeMs() - cpuBefore;
    if (!done) {
        QTextStream(stderr) << "bench_bulkread: the run did not end with \""
                            << statusText[StatusId::CommandDone] << "\"\n";
        return 1;
    }

    const double answerWireMs = double(answerBytes) * BenchWindow::byteSeconds() * 1000.0;
    const double commandWireMs = double(commandBytes) * BenchWindow::byteSeconds() * 1000.0;
    const double wireMs = answerWireMs + commandWireMs;
    // The pseudo-terminal paces only the simulator's answers: the commands arrive at once.
    const double quietRuleMs = answers * double(ZentLink::QuietMs) + wireMs;

    reportLoad();
    report(QStringLiteral("answers"), answers, QString());
    report(QStringLiteral("commands"), commands, QString());
    report(QStringLiteral("answer bytes"), double(answerBytes), QString());
    report(QStringLiteral("command bytes"), double(commandBytes), QString());
    report(QStringLiteral("wall time"), wallMs, QStringLiteral("ms"));
    report(QStringLiteral("wire time (answers + commands)"), wireMs, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / wire time (goal <= 1.3)"), wallMs / wireMs, QString());
    report(QStringLiteral("wire time of the answers alone (what the pseudo-terminal paces)"), answerWireMs,
           QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / answers' wire time"), wallMs / answerWireMs, QString());
    report(QStringLiteral("the same run framed by 500 ms of quiet alone (earlier floor)"), quietRuleMs,
           QStringLiteral("ms"));
    report(QStringLiteral("time beyond the wire per answer"), (wallMs - wireMs) / answers,
           QStringLiteral("ms"));
    report(QStringLiteral("CPU time of the run (tool and simulator)"), cpuMs, QStringLiteral("ms"));
    return 0;
}
