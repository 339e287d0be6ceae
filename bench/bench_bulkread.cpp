// Reading all 21 blocks on the tab "Данные" from the simulator on a 9600-baud line paced in both
// directions, against the wire time of every byte that crossed the line during the run (ten bit
// times a byte): the commands as the simulator received them and its answers; and against the
// floor, the minimal client's read on the same line. Argument: the line (serial, tcp or rfc2217:
// ser2net in front of the simulator).
#include "benchline.h"
#include "benchsupport.h"
#include "benchwindow.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "simpty.h"
#include "widgets/logview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace zent;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchWindow bench;
    BenchLine line(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("serial"),
                   bench.fixture().pty().portPath());
    QString error;
    if (!line.start(&error)) {
        QTextStream(stderr) << "bench_bulkread: " << error << '\n';
        return 1;
    }
    const std::optional<double> floor = line.floorMs(&error);
    if (!floor) {
        QTextStream(stderr) << "bench_bulkread: the floor client failed: " << error << '\n';
        return 1;
    }
    if (!bench.connectAndHandshake(20000,
                                   line.kind() == QStringLiteral("serial") ? QString() : line.portName())) {
        QTextStream(stderr) << "bench_bulkread: no handshake with the simulator\n";
        return 1;
    }
    bench.showTab(4);
    bench.runFor(200);

    SimPty &pty = bench.fixture().pty();
    int commands = 0;
    int answers = 0;
    QObject::connect(&pty, &SimPty::commandReceived, [&] { ++commands; });
    QObject::connect(&bench.window().link(), &ZentLink::answerReceived, [&] { ++answers; });
    const qint64 sentBefore = pty.bytesSent();
    const qint64 receivedBefore = pty.bytesReceived();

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

    // What crossed the line while the run lasted, both directions paced by the pseudo-terminal.
    const qint64 answerBytes = pty.bytesSent() - sentBefore;
    const qint64 commandBytes = pty.bytesReceived() - receivedBefore;
    const double answerWireMs = double(answerBytes) * BenchWindow::byteSeconds() * 1000.0;
    const double commandWireMs = double(commandBytes) * BenchWindow::byteSeconds() * 1000.0;
    const double wireMs = answerWireMs + commandWireMs;
    const double quietRuleMs = answers * double(ZentLink::QuietMs) + wireMs;

    reportLoad();
    QTextStream(stdout) << "line: " << line.kind() << Qt::endl;
    report(QStringLiteral("floor: the minimal client's 21 exchanges"), *floor, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / floor (goal <= 1.05)"), wallMs / *floor, QString());
    report(QStringLiteral("answers"), answers, QString());
    report(QStringLiteral("commands"), commands, QString());
    report(QStringLiteral("answer bytes"), double(answerBytes), QString());
    report(QStringLiteral("command bytes"), double(commandBytes), QString());
    report(QStringLiteral("wall time"), wallMs, QStringLiteral("ms"));
    report(QStringLiteral("wire time (answers + commands)"), wireMs, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / wire time of answers and commands (goal <= 1.2)"), wallMs / wireMs,
           QString());
    report(QStringLiteral("wire time of the answers alone"), answerWireMs, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / answers' wire time"), wallMs / answerWireMs, QString());
    report(QStringLiteral("the same run framed by 500 ms of quiet alone (earlier floor)"), quietRuleMs,
           QStringLiteral("ms"));
    report(QStringLiteral("time beyond the wire per answer"), (wallMs - wireMs) / answers,
           QStringLiteral("ms"));
    report(QStringLiteral("CPU time of the run (tool and simulator)"), cpuMs, QStringLiteral("ms"));
    return 0;
}
