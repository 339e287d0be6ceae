// The window program's command line: what each option asks for, the port it puts into the box, and
// the real program answering --help and --version without a display.
#include "app/commandline.h"
#include "textlines.h"
#include "windowfixture.h"
#include "zentversion.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace zent;

using Action = CommandLine::Action;
// Registering the type lets a QVariant hold an Action, which the "action" column and its QFETCH
// need. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(zent::CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        // The "text" column is a fragment that the parser's text must contain, not the whole of
        // it. An empty fragment is found in every string, so the Run rows check nothing about the
        // text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QStringList{} << Action::Run << ""
                                 << "";
        QTest::newRow("pseudo-terminal") << QStringList{"--port", "/dev/pts/3"} << Action::Run << "/dev/pts/3"
                                         << "";
        // Here the value is joined to the option by an equals sign; the row above gives it as an
        // argument of its own.
        QTest::newRow("windows name") << QStringList{"--port=COM3"} << Action::Run << "COM3"
                                      << "";
        // The blank is inside one argument, so the path must come through unsplit.
        QTest::newRow("path with blank")
            << QStringList{"--port", "/tmp/my port"} << Action::Run << "/tmp/my port"
            << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << ""
                                 << "progzent " ZENT_VERSION "\n";
        QTest::newRow("help names the port option") << QStringList{"--help"} << Action::ShowHelp << ""
                                                    << "--port <PATH>";
        // The unknown option comes first and help is still the result, so an error met early may
        // not decide the action before help and version have been looked for.
        QTest::newRow("help beats a wrong option") << QStringList{"--bogus", "-h"} << Action::ShowHelp << ""
                                                   << "--version";
        QTest::newRow("version beats a wrong option")
            << QStringList{"--bogus", "--version"} << Action::ShowVersion << ""
            << "progzent";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Fail << ""
                                        << "bogus";
        QTest::newRow("port without value") << QStringList{"--port"} << Action::Fail << ""
                                            << "port";
        // A bare port name is not taken as the port, even though it would be a valid value for
        // --port.
        QTest::newRow("stray argument") << QStringList{"/dev/ttyUSB0"} << Action::Fail << ""
                                        << "Unexpected argument: /dev/ttyUSB0";
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, port);
        QFETCH(QString, text);
        // The program's own name goes in front because parse() takes the list as a program
        // receives it, with the first entry not an option.
        const CommandLine line = CommandLine::parse(QStringList{"progzent"} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.port, port);
        QVERIFY2(line.text.contains(text), qPrintable(line.text));
        // The contains check passes on an empty expected fragment, so this one demands some text
        // for every action that prints something.
        if (action != Action::Run)
            QVERIFY(!line.text.isEmpty());
    }

    // The name given with --port is the one «Пуск» opens, Windows names included (the box needs 4
    // characters at least).
    void portGivenOnTheCommandLine_isOpenedByStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("COM3") << "COM3";
        QTest::newRow("COM10") << "COM10";
        QTest::newRow("short linux name") << "ttyS0";
        QTest::newRow("pseudo-terminal") << "/dev/pts/12";
    }

    void portGivenOnTheCommandLine_isOpenedByStart()
    {
        QFETCH(QString, name);
        WindowFixture w;
        // This only fills the box; the port is opened by the click on Button1 below, the way a
        // user would do it.
        w.window().setPortText(name);
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText(), name);
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(w.messages.isEmpty());
        QVERIFY(w.port().isOpen());
        // The name must reach the port exactly as given, with nothing put before or after it.
        QCOMPARE(w.port().openedName, name);
    }

    // The real program, with no display at all: help and version must not need one; a wrong
    // option is a usage error (exit 2) even after Qt's own options.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The trailing line break makes this an exact comparison in program(); the help row has
        // none and is only searched for its fragment.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "progzent " ZENT_VERSION "\n"
                                 << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: progzent [options]"
                              << "";
        QTest::newRow("version after a Qt option")
            << QStringList{"-platform", "minimal", "--version"} << 0 << "progzent " ZENT_VERSION "\n"
            << "";
        QTest::newRow("wrong option after a Qt option")
            << QStringList{"-platform", "minimal", "--bogus"} << 2 << ""
            << "progzent: Unknown option 'bogus'.";
    }

    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The platform choice is removed along with the displays: with QT_QPA_PLATFORM set to a
        // platform that needs no display, the program would start even if it wrongly built its
        // window first.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PROGZENT_PATH), arguments);
        // False when the program could not be started or is still running after 30 seconds, as it
        // would be if it opened its window instead of answering.
        QVERIFY(process.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == exitCode, qPrintable(stdErr));
        // An expected text that ends in a line break stands for the whole output and is compared
        // exactly, with the platform's line ends. Otherwise it is a fragment, so the empty one of
        // the --bogus row accepts any output.
        if (out.endsWith(QLatin1Char('\n')))
            QCOMPARE(stdOut, withNativeLineEnds(out));
        else
            QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        // An empty expected text matches here too, so the successful rows do not demand a silent
        // error stream.
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
