// progzent-cli as a process against the simulator on a pseudo-terminal: a backup, compare,
// change, compare, restore sequence, and the faults a fleet run meets.
#include "simcontroller.h"
#include "simpty.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The defaults describe a run that gave no usable result: the exit code stays -1, which matches
// none of the codes the tests expect, and both texts stay empty.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs progzent-cli with the arguments while the event loop keeps serving the simulator.
Run cli(const QStringList &arguments)
{
    // The simulator lives in this process, so the wait has to be an event loop.
    // QProcess::waitForFinished() would block it, and the tool would wait for answers that cannot
    // come.
    QProcess process;
    QEventLoop loop;
    // Both connections are made before start(), so an end or an error reported early is not
    // missed.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // The timeout bounds a run that hangs. The loop is the timer's receiver, so a timer left over
    // from a run that ended sooner does nothing once that loop is gone.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(PROGZENT_CLI), arguments);
    loop.exec();
    // Still running here means the minute ran out. The process is killed and waited for, so it
    // cannot hold the port into the next run, and its output is dropped in favour of the default
    // Run.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crashed process has no meaningful exit code, so it is reported as -1 together with
    // whatever it printed.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened gives the same empty array as an empty file, so callers that need
// to tell them apart must check for existence separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Commands that change the controller's settings: "!ZE??" with an upper-case letter, or a
// module command with one.
int writes(const QStringList &commands)
{
    int count = 0;
    for (const QString &line : commands) {
        // The letter that tells a read from a write sits at index 4, or at index 8 in a line that
        // starts with "!#". For example "!ZESe" has a lower-case e there and is not counted, while
        // "!ZESE0600300" is. The size check skips lines too short to hold the letter.
        const qsizetype at = line.startsWith(QLatin1String("!#")) ? 8 : 4;
        if (line.startsWith(QLatin1Char('!')) && line.size() > at && line.at(at).isUpper())
            ++count;
    }
    return count;
}

}  // namespace

// Each test gets its own simulator and terminal, but the temporary directory lasts as long as the
// test object. Files left by one test are visible to the next, so a test that expects a file to be
// absent needs a name no other test uses.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, and a failed check here
    // keeps that test from running. The simulator comes first because the terminal is built on a
    // reference to it.
    void init()
    {
        m_sim = std::make_unique<SimController>();
        m_pty = std::make_unique<SimPty>(*m_sim);
        QString error;
        QVERIFY2(m_pty->open(&error), qPrintable(error));
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        // The terminal goes first, since it refers to the simulator.
        m_pty.reset();
        m_sim.reset();
    }

    void showAndSet_fieldsOnTheController()
    {
        const QString port = m_pty->slavePath();
        Run run = cli({QStringLiteral("show"), QStringLiteral("--port"), port, QStringLiteral("--blocks"),
                       QStringLiteral("ftp"), QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QLatin1String("\"server\": \"ftp.example.org\"")));
        QVERIFY(run.out.contains(QLatin1String("\"password\": \"***\"")));
        // The whole output is searched, so the password may not slip out through another field
        // either.
        QVERIFY(!run.out.contains(QLatin1String("zent-pass")));

        // A dry run and a refused value write nothing.
        qsizetype before = m_sim->commands().size();
        // The old value in the expected text has to be read from the controller, so a dry run does
        // send commands. That is why the check below counts writes and not commands.
        run = cli({QStringLiteral("set"), QStringLiteral("--port"), port,
                   QStringLiteral("ftp.server=10.0.0.7"), QStringLiteral("--dry-run")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("ftp.server: ftp.example.org → 10.0.0.7\n(dry run: nothing written)"));
        // One argument is valid and the other is not. The empty name must stop the whole set,
        // including the good server address.
        run = cli({QStringLiteral("set"), QStringLiteral("--port"), port,
                   QStringLiteral("ftp.server=10.0.0.7"), QStringLiteral("ftp.name=")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.trimmed(), QStringLiteral("progzent-cli: Не указано название устройства"));
        // The starting position was taken before the dry run, so this one check covers both runs.
        QCOMPARE(writes(m_sim->commands().mid(before)), 0);

        run =
            cli({QStringLiteral("set"), QStringLiteral("--port"), port, QStringLiteral("ftp.server=10.0.0.7"),
                 QStringLiteral("ftp.password=secret-2"), QStringLiteral("period.wait=200")});
        QCOMPARE(run.exitCode, 0);
        // The changes are listed with the period first although it was the last argument, so the
        // order is not that of the command line. The password is reported as changed without its
        // old or new value.
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("period.wait: 150 → 200\nftp.server: ftp.example.org → 10.0.0.7\n"
                                "ftp.password: (changed)"));
        QVERIFY(m_sim->store.value(QStringLiteral("ftp")).contains(QLatin1String("<host>10.0.0.7\r")));
        // The wait is one part of this block's text. Setting it to 200 must leave the leading
        // digits, which hold the period in seconds, as they were.
        QCOMPARE(m_sim->store.value(QStringLiteral("e")), QStringLiteral("0300200"));
        // No argument names a field of this block, so it must not be disturbed by the writes to
        // the others.
        QCOMPARE(m_sim->store.value(QStringLiteral("a")), QStringLiteral("045"));
    }

    void setOnAFile_thenRestoreRefusesARowThatDoesNotFit()
    {
        const QString file = m_dir.filePath(QStringLiteral("template.ini"));
        const QString port = m_pty->slavePath();
        QCOMPARE(cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file}).exitCode, 0);
        // The "file:" prefix makes the tool treat the backup as the port, so the same set and show
        // commands work on it without the controller.
        const QString filePort = QStringLiteral("file:") + file;
        Run run = cli({QStringLiteral("set"), QStringLiteral("--port"), filePort,
                       QStringLiteral("phones.3.number=9031112233")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("phones.3.number: 0000000000 → 9031112233"));
        run = cli({QStringLiteral("show"), QStringLiteral("--port"), filePort, QStringLiteral("--blocks"),
                   QStringLiteral("phones")});
        QVERIFY2(run.out.contains(QStringLiteral("phones.3.number = 9031112233  # Номер телефона 3")),
                 qPrintable(run.err + run.out));

        QByteArray text = contents(file);
        // The FTP row is replaced from its key up to its line feed, which is kept so that the next
        // row still starts on its own line. The enable value becomes "1" followed by 100000
        // letters, hence the length of 100001 in the expected message.
        const qsizetype ftp = text.indexOf("FTP=");
        text = text.left(ftp) + "FTP=<ftp><enable>1" + QByteArray(100000, 'A')
            + text.mid(text.indexOf('\n', ftp));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        // Closing flushes the buffered text. The tool is another process and would otherwise read
        // an incomplete file.
        out.close();
        const qsizetype before = m_sim->commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file, QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("(ftp.enable): длина 100001")), qPrintable(run.err));
        // The total number of commands is compared, reads included: the row has to be refused
        // before anything is sent to the controller.
        QCOMPARE(m_sim->commands().size(), before);
    }

    // Exit code 0 from compare means equal and 1 means different, so the sequence expects 0 after
    // the backup, 1 after the change and 0 again after the restore.
    void backupCompareChangeRestore_roundTrip()
    {
        const QString file = m_dir.filePath(QStringLiteral("station.ini"));
        const QString port = m_pty->slavePath();
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(file));

        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 0);

        // The controller is changed behind the file's back. The backup holds 900001111 for this
        // block, so the last two digits differ, and compare must report them as inputs 7 and 8 and
        // nothing else.
        m_sim->store[QStringLiteral("999/u/9")] = QStringLiteral("900001100");
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("discrete999.input7 (Режим: 7 к.): file \"1\" controller \"0\"\n"
                                "discrete999.input8 (Режим: 8 к.): file \"1\" controller \"0\""));

        // Without --yes the restore must stop with a usage error before it sends a single command.
        const qsizetype before = m_sim->commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QLatin1String("--yes")));
        QCOMPARE(m_sim->commands().size(), before);

        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file, QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 0);
        // The count starts before the refused restore, but that one sent nothing, so these writes
        // belong to the confirmed one. The number is a lower bound, and more writes would also
        // pass.
        QVERIFY(writes(m_sim->commands().mid(before)) >= 21);
        QCOMPARE(m_sim->store.value(QStringLiteral("999/u/9")), QStringLiteral("900001111"));

        run =
            cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file, QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QLatin1String("\"equal\": true")));
    }

    // The demo and settings files as ports: a backup of the demo, a file filled from it and
    // compared, two files that differ, and what only a controller answers.
    void offlinePorts_backupRestoreCompare_andRefuseStateAndClock()
    {
        const QString demo = m_dir.filePath(QStringLiteral("demo.ini"));
        const QString station = m_dir.filePath(QStringLiteral("station.ini"));
        const QString stationPort = QStringLiteral("file:") + station;
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"), demo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), stationPort, demo,
                   QStringLiteral("--yes")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The mask keeps the owner, group and other bits. It drops the separate bits Qt reports
        // for the current user, which would otherwise make the comparison fail.
        QCOMPARE(QFile::permissions(station) & QFile::Permissions(0x7077),
                 QFile::ReadOwner | QFile::WriteOwner);
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), stationPort, demo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        QByteArray changed = contents(demo);
        // This turns the 30-second period in the demo backup into 60. The edited file is then the
        // "file" side of compare and the station file plays the "controller", which explains the
        // two values expected below.
        changed.replace("0300150", "0600150");
        QFile f(demo);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(changed) == changed.size());
        f.close();
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), stationPort, demo});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("period.seconds (Период опроса, сек.): file \"60\" controller \"30\""));

        // The bytes are kept to show that the refused commands leave the file alone.
        const QByteArray before = contents(station);
        for (const QString &command : {QStringLiteral("state"), QStringLiteral("clock")}) {
            run = cli({command, QStringLiteral("--port"), stationPort});
            QCOMPARE(run.exitCode, 3);
            QVERIFY2(run.err.contains(QStringLiteral("команда выполняется только на контроллере")),
                     qPrintable(run.err));
        }
        QCOMPARE(contents(station), before);
        // A missing file is made only by restore.
        const QString missing = m_dir.filePath(QStringLiteral("missing.ini"));
        run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("file:") + missing,
                   m_dir.filePath(QStringLiteral("out.ini"))});
        QCOMPARE(run.exitCode, 3);
        QVERIFY(!QFile::exists(missing));
    }

    void backup_silentController_failsAndLeavesTheFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("old.ini"));
        // The old content is not a backup at all, so any rewriting of the file would show in the
        // final comparison.
        const QByteArray old("[Old]\r\nkept=1\r\n");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        m_sim->faults.noAnswer = true;
        const Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), m_pty->slavePath(), file});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("нет ответа от ЗЕНТ")), qPrintable(run.err));
        // The target must survive a failed backup byte for byte, which rules out emptying it
        // before the controller has answered.
        QCOMPARE(contents(file), old);
    }

    // One absent module is enough to fail the whole backup. No partial file may be left that could
    // later be taken for a complete one.
    void backup_module999Absent_failsWithoutAFile()
    {
        const QString file = m_dir.filePath(QStringLiteral("absent.ini"));
        m_sim->faults.absentModule = QStringLiteral("999");
        const Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), m_pty->slavePath(), file});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("модуль ввода отсутствует")), qPrintable(run.err));
        QVERIFY(!QFile::exists(file));
    }

    void errors_giveTheirExitCodeAndText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        const QString missing = QStringLiteral("/dev/ttyNOSUCH9");
        QTest::addRow("missing port") << QStringList{"version", "--port", missing} << 3
                                      << QStringLiteral("Попытка открыть несуществующий COM-порт");
        QTest::addRow("no command") << QStringList{} << 2 << QStringLiteral("no command");
        // This row and the next name a port that does not exist and still expect 2, not 3, so the
        // arguments must be checked before the port is opened.
        QTest::addRow("unknown block")
            << QStringList{"backup", "--port", missing, "x.ini", "--blocks", "ftp,nope"} << 2
            << QStringLiteral("nope");
        QTest::addRow("backup without a file")
            << QStringList{"backup", "--port", missing} << 2 << QStringLiteral("FILE");
    }
    void errors_giveTheirExitCodeAndText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        const Run run = cli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(text), qPrintable(run.err));
    }

    void compare_fileThatIsNoSettingsFile_isAFileError()
    {
        const QString file = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("just some notes\n") > 0);
        f.close();
        // The file has to be rejected before the controller is asked for anything, so the command
        // count must not move.
        const qsizetype before = m_sim->commands().size();
        const Run run = cli({QStringLiteral("compare"), QStringLiteral("--port"), m_pty->slavePath(), file});
        QCOMPARE(run.exitCode, 4);
        QVERIFY(run.err.contains(file));
        QCOMPARE(m_sim->commands().size(), before);
    }

    void version_answersTheHandshake_andPrintsTheVersion()
    {
        // The terminal must be set up before the tool starts, because cli() returns only when the
        // run is over.
        m_pty->setAutoHandshake(true);
        m_pty->sendAtGmm();
        const Run run = cli({QStringLiteral("version"), QStringLiteral("--port"), m_pty->slavePath()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), m_sim->version);
        // The printed version alone would not prove that the tool answered the greeting, so the
        // simulator's own record is checked too.
        QVERIFY(m_sim->handshakeDone());
    }

private:
    // Members are destroyed in reverse order, so the terminal still goes before the simulator it
    // refers to if cleanup() has not run.
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<SimPty> m_pty;
    QTemporaryDir m_dir;
};

// This main creates a QCoreApplication, which gives the event loops what they need without a
// display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
