// zent-sim: plays a ЗЕНТ controller and its input modules on a pseudo-terminal.
#include "simcontroller.h"
#include "simpty.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

// Turns the command line into fault settings for one SimController, puts it behind a SimPty and
// prints the path of the port for other programs to open. The settings are all made before the
// port opens, so the first answer already follows them. After that the event loop does the work,
// and the vanished() signal decides how it goes on: either the program quits, or it waits and
// opens the port again.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated ZENT controller on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption noAnswer(QStringLiteral("no-answer"), QStringLiteral("Answer no command."));
    const QCommandLineOption badChecksum(QStringLiteral("bad-checksum"),
                                         QStringLiteral("Send wrong checksums."));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Split answers in two by a pause."));
    const QCommandLineOption splitRandom(
        QStringLiteral("split-random"),
        QStringLiteral("Split answers into two to four parts at random points."));
    const QCommandLineOption splitPause(QStringLiteral("split-pause"),
                                        QStringLiteral("The pause between parts of a split answer (700)."),
                                        QStringLiteral("ms"), QStringLiteral("700"));
    // This one and "noise" differ in where the random bytes go: inside an answer or in front of
    // it.
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Random bytes inside answers."));
    // Takes the number of a single module, unlike "module-absent" below, which is a plain switch
    // for all of them.
    const QCommandLineOption absentModule(QStringLiteral("absent-module"),
                                          QStringLiteral("Only this input module is absent."),
                                          QStringLiteral("number"));
    const QCommandLineOption vanishAfter(QStringLiteral("vanish-after"),
                                         QStringLiteral("Vanish halfway through the answer after this many."),
                                         QStringLiteral("answers"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random faults (1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption absent(QStringLiteral("module-absent"),
                                    QStringLiteral("Input modules are absent."));
    const QCommandLineOption noise(QStringLiteral("noise"), QStringLiteral("Random bytes before answers."));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Pace both directions at this baud rate."),
                                  QStringLiteral("baud"));
    const QCommandLineOption refuseWrites(
        QStringLiteral("refuse-writes"),
        QStringLiteral("Refuse every write command (\"Z\", module \"$~Z\")."));
    const QCommandLineOption silentAfter(QStringLiteral("silent-after"),
                                         QStringLiteral("Fall silent after this many answers."),
                                         QStringLiteral("answers"));
    const QCommandLineOption quiet(QStringLiteral("no-handshake"), QStringLiteral("Do not send at+gmm."));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Make this path a symbolic link to the pseudo-terminal, so "
                                                 "that the device comes back on the same path."),
                                  QStringLiteral("path"));
    const QCommandLineOption comeBack(
        QStringLiteral("come-back"),
        QStringLiteral("After vanishing, come back on a new pseudo-terminal after "
                       "this many seconds (with --link, on the same path)."),
        QStringLiteral("seconds"));
    parser.addOptions({noAnswer, badChecksum, split, splitRandom, splitPause, garbage, absent, absentModule,
                       noise, vanishAfter, seed, pace, refuseWrites, silentAfter, quiet, link, comeBack});
    parser.process(app);

    SimController controller;
    controller.faults.noAnswer = parser.isSet(noAnswer);
    controller.faults.badChecksum = parser.isSet(badChecksum);
    // Random splitting is a kind of splitting, so --split-random turns on both flags and works
    // without --split.
    controller.faults.split = parser.isSet(split) || parser.isSet(splitRandom);
    controller.faults.splitRandom = parser.isSet(splitRandom);
    // The default "700" of the option applies when it is not given, so no separate case is needed.
    controller.faults.splitPauseMs = parser.value(splitPause).toInt();
    controller.faults.garbage = parser.isSet(garbage);
    // Stays empty when the option is missing; the number is passed on as text.
    controller.faults.absentModule = parser.value(absentModule);
    // -1 stands for "not asked for", because 0 is a count the user may give. The same holds for
    // silentAfter below.
    controller.faults.vanishAfter = parser.isSet(vanishAfter) ? parser.value(vanishAfter).toInt() : -1;
    // The seed is 1 unless another is given, so runs with the same options start from the same
    // seed.
    controller.seedFaults(parser.value(seed).toUInt());
    controller.faults.moduleAbsent = parser.isSet(absent);
    controller.faults.noise = parser.isSet(noise);
    controller.faults.refuseWrites = parser.isSet(refuseWrites);
    controller.faults.silentAfter = parser.isSet(silentAfter) ? parser.value(silentAfter).toInt() : -1;

    SimPty pty(controller);
    // Set before open(), so that the link path is known by the time the pseudo-terminal is
    // created. Without --link it is empty.
    pty.setLinkPath(parser.value(link));
    QString error;
    if (!pty.open(&error)) {
        QTextStream(stderr) << "zent-sim: cannot open a pseudo-terminal: " << error << '\n';
        return 1;
    }
    // A missing or unreadable rate becomes 0.
    pty.setPacingBaud(parser.value(pace).toInt());
    if (!parser.isSet(quiet))
        pty.setAutoHandshake(true);
    // Once the device has vanished there is nothing left to play, unless it is to come back.
    if (parser.isSet(comeBack)) {
        // Negative or unreadable values count as 0, and whole seconds become milliseconds: 3 gives
        // 3000.
        const int pauseMs = qMax(0, parser.value(comeBack).toInt()) * 1000;
        // The connection stays in place, so the device comes back after each time it vanishes, not
        // just once. Capturing pty by reference works because main() does not leave its scope
        // before the event loop ends.
        QObject::connect(&pty, &SimPty::vanished, &app, [&pty, pauseMs] {
            // With pty as the context object the call is dropped if pty is destroyed before the
            // pause is over.
            QTimer::singleShot(pauseMs, &pty, [&pty] {
                QString error;
                if (!pty.comeBack(&error)) {
                    QTextStream(stderr) << "zent-sim: cannot come back: " << error << '\n';
                    // Makes exec() in main() return 1, so the caller sees the failure as the exit
                    // code. The return is still needed, as exit() only asks the loop to stop and
                    // the path would be printed after it.
                    QCoreApplication::exit(1);
                    return;
                }
                // The path is printed again because the new pseudo-terminal may have another one;
                // a reader of stdout should take the latest line.
                QTextStream(stdout) << pty.portPath() << Qt::endl;
            });
        });
    } else {
        // Ends the loop with exit code 0: vanishing without --come-back is a normal end, not an
        // error.
        QObject::connect(&pty, &SimPty::vanished, &app, &QCoreApplication::quit);
    }
    // Qt::endl flushes the stream, so a script waiting for the path gets it at once and not when
    // the program ends.
    QTextStream(stdout) << pty.portPath() << Qt::endl;
    return QCoreApplication::exec();
}
