// zent-sim: plays a ЗЕНТ controller and its input modules on a pseudo-terminal.
#include "simcontroller.h"
#include "simpty.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated ZENT controller on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption noAnswer(QStringLiteral("no-answer"), QStringLiteral("Answer no command."));
    const QCommandLineOption badChecksum(QStringLiteral("bad-checksum"), QStringLiteral("Send wrong checksums."));
    const QCommandLineOption split(QStringLiteral("split"), QStringLiteral("Split answers by a 700 ms pause."));
    const QCommandLineOption absent(QStringLiteral("module-absent"), QStringLiteral("Input modules are absent."));
    const QCommandLineOption noise(QStringLiteral("noise"), QStringLiteral("Random bytes before answers."));
    const QCommandLineOption pace(QStringLiteral("pace"), QStringLiteral("Pace output at this baud rate."),
                                  QStringLiteral("baud"));
    const QCommandLineOption quiet(QStringLiteral("no-handshake"), QStringLiteral("Do not send at+gmm."));
    parser.addOptions({noAnswer, badChecksum, split, absent, noise, pace, quiet});
    parser.process(app);

    SimController controller;
    controller.faults.noAnswer = parser.isSet(noAnswer);
    controller.faults.badChecksum = parser.isSet(badChecksum);
    controller.faults.split = parser.isSet(split);
    controller.faults.moduleAbsent = parser.isSet(absent);
    controller.faults.noise = parser.isSet(noise);

    SimPty pty(controller);
    QString error;
    if (!pty.open(&error)) {
        QTextStream(stderr) << "zent-sim: cannot open a pseudo-terminal: " << error << '\n';
        return 1;
    }
    pty.setPacingBaud(parser.value(pace).toInt());
    if (!parser.isSet(quiet))
        pty.setAutoHandshake(true);
    QTextStream(stdout) << pty.slavePath() << Qt::endl;
    return QCoreApplication::exec();
}
