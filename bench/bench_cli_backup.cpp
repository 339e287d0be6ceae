// progzent-cli backup of all 21 blocks, the whole process from its start to its exit, against the
// simulator on a pseudo-terminal paced at 9600 baud in both directions, compared with the wire time
// of every byte the run moved (ten bit times a byte): the commands as the simulator received them
// and the answers it sent; and against the floor, the minimal client's read on the same line.
// Argument: the line (serial, tcp or rfc2217: ser2net in front of the simulator).
#include "benchline.h"
#include "benchsupport.h"
#include "simcontroller.h"
#include "simpty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int Baud = 9600;
// Seconds on the wire for one byte of ten bit times: 10 / 9600 is about 1.04 ms, so 960 bytes take
// one second.
constexpr double ByteSeconds = 10.0 / Baud;

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SimController sim;
    SimPty pty(sim);
    QString error;
    if (!pty.open(&error)) {
        QTextStream(stderr) << "bench_cli_backup: " << error << '\n';
        return 1;
    }
    pty.setPacingBaud(Baud);
    BenchLine line(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("serial"), pty.slavePath());
    if (!line.start(&error)) {
        QTextStream(stderr) << "bench_cli_backup: " << error << '\n';
        return 1;
    }
    const std::optional<double> floor = line.floorMs(&error);
    if (!floor) {
        QTextStream(stderr) << "bench_cli_backup: the floor client failed: " << error << '\n';
        return 1;
    }
    const qint64 sentBefore = pty.bytesSent();
    const qint64 receivedBefore = pty.bytesReceived();

    int commands = 0;
    QObject::connect(&pty, &SimPty::commandReceived, [&] { ++commands; });

    QTemporaryDir dir;
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    const double cpuBefore = cpuTimeMs();
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(PROGZENT_CLI),
                  {QStringLiteral("backup"), QStringLiteral("--port"), line.portName(),
                   dir.filePath(QStringLiteral("station.ini"))});
    loop.exec();
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    if (process.state() != QProcess::NotRunning || process.exitCode() != 0) {
        QTextStream(stderr) << "bench_cli_backup: the backup failed: " << process.readAllStandardError()
                            << '\n';
        return 1;
    }

    const qint64 answerBytes = pty.bytesSent() - sentBefore;
    const qint64 commandBytes = pty.bytesReceived() - receivedBefore;
    const double answerWireMs = double(answerBytes) * ByteSeconds * 1000.0;
    const double commandWireMs = double(commandBytes) * ByteSeconds * 1000.0;
    const double wireMs = answerWireMs + commandWireMs;
    reportLoad();
    QTextStream(stdout) << "line: " << line.kind() << Qt::endl;
    report(QStringLiteral("floor: the minimal client's 21 exchanges"), *floor, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / floor (goal <= 1.05)"), wallMs / *floor, QString());
    report(QStringLiteral("commands"), commands, QString());
    report(QStringLiteral("answer bytes"), double(answerBytes), QString());
    report(QStringLiteral("command bytes"), double(commandBytes), QString());
    report(QStringLiteral("wall time, process start to exit"), wallMs, QStringLiteral("ms"));
    report(QStringLiteral("wire time (answers + commands)"), wireMs, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / wire time of answers and commands (goal <= 1.2)"), wallMs / wireMs,
           QString());
    report(QStringLiteral("wire time of the answers alone"), answerWireMs, QStringLiteral("ms"));
    report(QStringLiteral("ratio wall / answers' wire time"), wallMs / answerWireMs, QString());
    report(QStringLiteral("time beyond the wire per block"), (wallMs - wireMs) / commands,
           QStringLiteral("ms"));
    report(QStringLiteral("CPU time of the simulator's side"), cpuTimeMs() - cpuBefore, QStringLiteral("ms"));
    return 0;
}
