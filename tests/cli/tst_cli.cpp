// progzent-cli as a process against the simulator on a pseudo-terminal: a backup, compare,
// change, compare, restore sequence, and the faults a fleet run meets.
#include "fileaccess.h"
#include "files/filelock.h"
#include "files/filetexts.h"
#include "filesizelimit.h"
#include "filestate.h"
#include "processrun.h"
#include "backup/reportblocks.h"
#include "simcontroller.h"
#include "simpty.h"
#include "link/serialportio.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = ProcessRun;

// Runs progzent-cli with the arguments while the event loop keeps serving the simulator.
Run cli(const QStringList &arguments)
{
    // The simulator lives in this process, so a wait that blocked would leave the program's
    // commands unanswered until it gave up. PROGZENT_CLI is the path of the program, fixed by the
    // build.
    return runProcess(QStringLiteral(PROGZENT_CLI), arguments);
}

// The demo's settings saved into path, as a settings file to start from.
bool backupDemo(const QString &path)
{
    // The demo port needs no simulator and no pseudo-terminal. A false result means that the
    // program ended with another code than 0, so callers wrap this in QVERIFY before they use the
    // file.
    return cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"), path}).exitCode
        == 0;
}

// Runs the commands at the same moment and waits for all of them.
QList<Run> cliAtOnce(const QList<QStringList> &commands)
{
    // QProcess cannot be copied, so the processes are held by pointer. All of them are started in
    // the first loop and the waiting begins in a second one; waiting inside the first would run
    // them one by one.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &arguments : commands) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(PROGZENT_CLI), arguments);
    }
    QList<Run> runs;
    for (const auto &process : processes) {
        // This wait does not run the event loop, so the simulator cannot answer meanwhile. The
        // function is therefore for commands on settings files or the demo. A program that crashed
        // is entered as -1, which equals none of the expected exit codes.
        process->waitForFinished(60000);
        runs.append({process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
                     QString::fromUtf8(process->readAllStandardOutput()),
                     QString::fromUtf8(process->readAllStandardError())});
    }
    return runs;
}

// What is in the folder, hidden files (a lock, a save's temporary file) included.
QStringList entries(const QString &folder)
{
    // QDir::System brings in pipes, devices and links that lead nowhere, which would otherwise be
    // left out. The names come sorted, so two listings can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening for writing empties an existing file first. The file is closed when the function
    // returns, so a program started afterwards finds all the bytes.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The arguments with their stand-ins replaced: FILE by file, PORT by "file:" and file, SAMPLE by
// sample, OUT by out.
QStringList filledIn(QStringList arguments, const QString &file, const QString &sample,
                     const QString &out = {})
{
    for (QString &argument : arguments)
        argument = argument == QLatin1String("FILE") ? file
            : argument == QLatin1String("PORT")      ? QStringLiteral("file:") + file
            : argument == QLatin1String("SAMPLE")    ? sample
            : argument == QLatin1String("OUT")       ? out
                                                     : argument;
    return arguments;
}

QByteArray contents(const QString &path)
{
    // A file that cannot be opened gives the same empty result as an empty one, so a comparison
    // with earlier contents means something just where those were not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Commands that change the controller's settings: "!ZE??" with an upper-case letter, or a
// module command with one.
int writes(const QStringList &commands)
{
    int count = 0;
    for (const QString &line : commands) {
        // In "!ZECF" the letter that tells a write from a read stands at position 4, in
        // "!#VLK000U1" at position 8, after the module number. The length is checked before at(),
        // which must not be called beyond the end.
        const qsizetype at = line.startsWith(QLatin1String("!#")) ? 8 : 4;
        if (line.startsWith(QLatin1Char('!')) && line.size() > at && line.at(at).isUpper())
            ++count;
    }
    return count;
}

// The text of a PDF as pdftotext gives it (-layout: the columns of a row on one line); crop: only
// what lies left of that many points from the page's edge.
QString pdfText(const QString &pdf, bool layout, int crop = 0)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the tool the tests do not skip. They fail, and this text then appears among the
    // output they print.
    if (tool.isEmpty())
        return QStringLiteral("(pdftotext, of poppler-utils, is not installed)");
    QProcess process;
    // The "-" sends the text to standard output. Options have to stand before the file names,
    // which is why the ones below are put in front of this list.
    QStringList arguments{pdf, QStringLiteral("-")};
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    // At 72 dots per inch one pixel is one point, so crop can be given in points. The strip begins
    // at the top left corner, and 842 is the height of an A4 page in points.
    if (crop > 0)
        arguments = QStringList{QStringLiteral("-r"), QStringLiteral("72"),  QStringLiteral("-x"),
                                QStringLiteral("0"),  QStringLiteral("-y"),  QStringLiteral("0"),
                                QStringLiteral("-W"), QString::number(crop), QStringLiteral("-H"),
                                QStringLiteral("842")}
            + arguments;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The report's first column (the labels, a wrapped label's lines one after the other)
// without blanks: the A4 page's left margin (15 mm) and the label column's 36 % of the rest, as
// points. Cut by place, not at a wide gap: a label that fills its column is followed by one blank.
QString firstColumn(const QString &pdf)
{
    // 15 mm are about 42.5 points. With the same margin on the right, 36 % of the remaining 510
    // points is about 184, which puts the column's end near 226. The cut at 224 lies just inside,
    // so nothing of the value column gets in.
    constexpr int LabelColumnRight = 224;
    return withoutBlanks(pdfText(pdf, true, LabelColumnRight));
}

}  // namespace

// init() and cleanup() run around every test and every data row, so a stored value or fault set in
// one row is gone in the next. The tests change the simulator freely and do not put it back.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The texts below are the English ones, whatever the locale the suite runs in.
        qputenv("LANG", "C");
        // LC_ALL and LC_MESSAGES take precedence over LANG, so setting LANG alone would have no
        // effect where one of them is set. The programs started later inherit this environment.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
    }
    void init()
    {
        // The pseudo-terminal is built on a reference to the simulator, so the simulator has to
        // exist first and has to go last. cleanup() keeps to the same rule.
        m_sim = std::make_unique<SimController>();
        m_pty = std::make_unique<SimPty>(*m_sim);
        QString error;
        QVERIFY2(m_pty->open(&error), qPrintable(error));
        // A folder of its own for each test: none finds the files another left.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        m_pty.reset();
        m_sim.reset();
        m_dir.reset();
    }

    void showAndSet_fieldsOnTheController()
    {
        const QString port = m_pty->slavePath();
        Run run = cli({QStringLiteral("show"), QStringLiteral("--port"), port, QStringLiteral("--blocks"),
                       QStringLiteral("ftp"), QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 0);
        // The block is shown with its real server name, but the password is replaced by asterisks.
        // The last check looks through the whole output, in case the stored password turns up in
        // another place.
        QVERIFY(run.out.contains(QLatin1String("\"server\": \"ftp.example.org\"")));
        QVERIFY(run.out.contains(QLatin1String("\"password\": \"***\"")));
        QVERIFY(!run.out.contains(QLatin1String("zent-pass")));

        // A dry run and a refused value write nothing.
        qsizetype before = m_sim->commands().size();
        run = cli({QStringLiteral("set"), QStringLiteral("--port"), port,
                   QStringLiteral("ftp.server=10.0.0.7"), QStringLiteral("--dry-run")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("ftp.server: ftp.example.org → 10.0.0.7\n(dry run: nothing written)"));
        // The first assignment is valid and the second is not. All assignments have to be checked
        // before the first write, or the server would be changed although the command reports a
        // refusal.
        run = cli({QStringLiteral("set"), QStringLiteral("--port"), port,
                   QStringLiteral("ftp.server=10.0.0.7"), QStringLiteral("ftp.name=")});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err.trimmed(), QStringLiteral("progzent-cli: Не указано название устройства"));
        QCOMPARE(writes(m_sim->commands().mid(before)), 0);

        run =
            cli({QStringLiteral("set"), QStringLiteral("--port"), port, QStringLiteral("ftp.server=10.0.0.7"),
                 QStringLiteral("ftp.password=secret-2"), QStringLiteral("period.wait=200")});
        QCOMPARE(run.exitCode, 0);
        // The changes are listed in the order of the blocks and not as they were typed:
        // period.wait was given last and comes first. For the password the output says that it
        // changed and gives neither value.
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("period.wait: 150 → 200\nftp.server: ftp.example.org → 10.0.0.7\n"
                                "ftp.password: (changed)"));
        QVERIFY(m_sim->store.value(QStringLiteral("ftp")).contains(QLatin1String("<host>10.0.0.7\r")));
        // The period row holds three digits of seconds and four of waiting time, so 30 and 200
        // make "0300200". The seconds were not named in the command and have to survive the write
        // of the whole row.
        QCOMPARE(m_sim->store.value(QStringLiteral("e")), QStringLiteral("0300200"));
        QCOMPARE(m_sim->store.value(QStringLiteral("a")), QStringLiteral("045"));
    }

    void setOnAFile_thenRestoreRefusesARowThatDoesNotFit()
    {
        const QString file = m_dir->filePath(QStringLiteral("template.ini"));
        const QString port = m_pty->slavePath();
        QCOMPARE(cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file}).exitCode, 0);
        const QString filePort = QStringLiteral("file:") + file;
        Run run = cli({QStringLiteral("set"), QStringLiteral("--port"), filePort,
                       QStringLiteral("phones.3.number=9031112233")});
        // With "file:" in front, a settings file takes the part of the controller. This set
        // therefore works on the file, and the simulator is not involved.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.trimmed(), QStringLiteral("phones.3.number: 0000000000 → 9031112233"));
        run = cli({QStringLiteral("show"), QStringLiteral("--port"), filePort, QStringLiteral("--blocks"),
                   QStringLiteral("phones")});
        QVERIFY2(run.out.contains(QStringLiteral("phones.3.number = 9031112233  # Номер телефона 3")),
                 qPrintable(run.err + run.out));

        QByteArray text = contents(file);
        // The FTP line is replaced from its key to its line break. The field has no closing tag,
        // so its value is the "1" and the 100000 letters after it, which gives the length 100001
        // that the message must name.
        const qsizetype ftp = text.indexOf("FTP=");
        text = text.left(ftp) + "FTP=<ftp><enable>1" + QByteArray(100000, 'A')
            + text.mid(text.indexOf('\n', ftp));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        // The file object lives until the end of the test, so it has to be closed here for the
        // buffered bytes to be on disk when the program starts.
        out.close();
        const qsizetype before = m_sim->commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file, QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("(ftp.enable): длина 100001")), qPrintable(run.err));
        // All commands are counted, not just writes: the file is judged as a whole before the
        // controller is asked for anything, so a bad row cannot leave a half-restored controller
        // behind.
        QCOMPARE(m_sim->commands().size(), before);
    }

    void backupCompareChangeRestore_roundTrip()
    {
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        const QString port = m_pty->slavePath();
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(file));

        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file});
        // Compare ends with 0 for equal and 1 for a difference. The other codes in these tests are
        // 2 for arguments and refused values, 3 for the port or the controller and 4 for a
        // settings file.
        QCOMPARE(run.exitCode, 0);

        // After the "9" stands one digit for each of the eight inputs. "00001100" sets the seventh
        // and eighth to 0 where the saved file has "00001111", so exactly two lines are expected.
        m_sim->store[QStringLiteral("999/u/9")] = QStringLiteral("900001100");
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral(
                     "discrete999.input7 (Режим: 7 к.): file \"Активный (1)\" controller \"Пассивный (0)\"\n"
                     "discrete999.input8 (Режим: 8 к.): file \"Активный (1)\" controller \"Пассивный (0)\""));

        const qsizetype before = m_sim->commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file});
        // Without --yes the command ends as a wrong call and names the option. The controller has
        // not received even a read by then.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QLatin1String("--yes")));
        QCOMPARE(m_sim->commands().size(), before);

        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), port, file, QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 0);
        // One row differs, yet at least 21 writes go out: the restore sends the file's blocks and
        // not just the difference.
        QVERIFY(writes(m_sim->commands().mid(before)) >= 21);
        QCOMPARE(m_sim->store.value(QStringLiteral("999/u/9")), QStringLiteral("900001111"));

        run =
            cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file, QStringLiteral("--json")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QLatin1String("\"equal\": true")));
    }

    // The TCP, update and limited-mode blocks in the backup: saved after the rows in sections of
    // their own in the rows' form, restored to a second controller, and left out by a file that lacks
    // them.
    void backup_holdsTheExtraBlocks_andRestoresThemToAnotherController()
    {
        const QString tcp = QStringLiteral("<tcp><enable>0\r<host>10.1.2.3\r<port>6001\r<name>KNS-9\r"
                                           "<period>30\r</tcp>");
        const QString update = QStringLiteral("upd.example.net\r~a/fw.hex\r~a/fw.eep\r1\r");
        // The keys of the store are the command letters or names of the blocks. Values unlike the
        // simulator's own are set, so that a restore to a second simulator leaves a visible trace.
        m_sim->store[QStringLiteral("tcp")] = tcp;
        m_sim->store[QStringLiteral("l")] = update;
        m_sim->store[QStringLiteral("X257")] = QStringLiteral("12");
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), m_pty->slavePath(), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QByteArray saved = contents(file);
        // The rows end with section D012, and the extra blocks must begin after it.
        QVERIFY2(saved.contains("[D012]\r\nKORAL-PC="), saved.constData());
        // "|" stands for the line-break marker.
        QByteArray expected(
            "[D013]\r\nTCP=<tcp><enable>0|<host>10.1.2.3|<port>6001|<name>KNS-9|<period>30|</tcp>\r\n"
            "[D014]\r\nUpdate=upd.example.net|~a/fw.hex|~a/fw.eep|1\r\n"
            "[D015]\r\nLimitedMode=12\r\n");
        // These blocks contain carriage returns, which would break a line of the settings file.
        // The file therefore holds a marker in place of each, and the expected text is written
        // with "|" to stay readable. No value used here contains a "|" itself.
        expected.replace("|", "\x1b+#13+\x1b");
        QVERIFY2(saved.endsWith(expected), saved.constData());

        SimController second;
        SimPty secondPty(second);
        QString error;
        QVERIFY2(secondPty.open(&error), qPrintable(error));
        // The second simulator must start with other values. If they were equal from the
        // beginning, the checks after the restore would pass without a single write.
        QVERIFY(second.store.value(QStringLiteral("tcp")) != tcp);
        QVERIFY(second.store.value(QStringLiteral("l")) != update);
        QVERIFY(second.store.value(QStringLiteral("X257")) != QStringLiteral("12"));
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), secondPty.slavePath(), file,
                   QStringLiteral("--yes")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(second.store.value(QStringLiteral("tcp")), tcp);
        QCOMPARE(second.store.value(QStringLiteral("l")), update);
        QCOMPARE(second.store.value(QStringLiteral("X257")), QStringLiteral("12"));
        // Written in decimal without padding, its checksum after it.
        QVERIFY(std::any_of(second.commands().cbegin(), second.commands().cend(), [](const QString &command) {
            // The recorded command still ends in its two checksum characters, and chopped(2) takes
            // them off. What is left is "!ZEX257" and the value 12, with no zeros in front.
            return command.chopped(2) == QLatin1String("!ZEX25712");
        }));
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), secondPty.slavePath(), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));

        second.store[QStringLiteral("tcp")] = QStringLiteral("<tcp><enable>1\r</tcp>");
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), secondPty.slavePath(), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.out.startsWith(QStringLiteral(
                "tcp.enable (Разрешить периодическую передачу состояния): file \"0\" controller \"1\"\n")),
            qPrintable(run.out));
        // One field apart: compare names the field, as it does a row's.
        second.store[QStringLiteral("tcp")] =
            QString(tcp).replace(QStringLiteral("<port>6001"), QStringLiteral("<port>6002"));
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), secondPty.slavePath(), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.out.startsWith(QStringLiteral("tcp.port (Порт (5000)): file \"6001\" controller \"6002\"\n")),
            qPrintable(run.out));

        // The limited mode's channel apart: compare names its one field.
        second.store[QStringLiteral("tcp")] = tcp;
        // The TCP block is made equal again just before this. Otherwise its lines would come first
        // in the output, and the check on the first line below would not see the limited mode.
        second.store[QStringLiteral("X257")] = QStringLiteral("0");
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), secondPty.slavePath(), file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith(
                     QStringLiteral("limited-mode.channel (Канал): file \"12\" controller \"0\"\n")),
                 qPrintable(run.out));
        // A controller that does not take the channel leaves the restore unconfirmed.
        second.faults.refuseWrites = true;
        // The choice of one block ties the failure to it: with the whole file, the first refused
        // row would already have ended the restore or filled the message.
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), secondPty.slavePath(), file,
                   QStringLiteral("--blocks"), QStringLiteral("limited-mode"), QStringLiteral("--yes")});
        QVERIFY2(run.exitCode != 0 && run.err.contains(QLatin1String("limited-mode")), qPrintable(run.err));
        QCOMPARE(second.store.value(QStringLiteral("X257")), QStringLiteral("0"));
        // The fault has to be lifted here, because the second simulator is used further on and a
        // later restore must succeed.
        second.faults.refuseWrites = false;

        // A TCP block with a command after its closing tag is refused before anything is sent.
        QByteArray smuggled = saved;
        smuggled.replace("</tcp>\r\n", "</tcp>!ZESO0\r\n");
        QVERIFY(writeFile(file, smuggled));
        const qsizetype sentBefore = second.commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), secondPty.slavePath(), file,
                   QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("TCP")), qPrintable(run.err));
        // The count includes reads, so the file was refused before the controller was asked for
        // anything at all.
        QCOMPARE(second.commands().size(), sentBefore);
        QVERIFY(writeFile(file, saved));
        second.store[QStringLiteral("tcp")] = QStringLiteral("<tcp><enable>1\r</tcp>");

        // A file of the rows alone restores the rows and sends no extra block.
        QByteArray rowsOnly = saved;
        // Cutting at "[D013]" removes the three extra sections and leaves the rows byte for byte.
        rowsOnly.truncate(saved.indexOf("[D013]"));
        QVERIFY(writeFile(file, rowsOnly));
        const qsizetype before = second.commands().size();
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), secondPty.slavePath(), file,
                   QStringLiteral("--yes")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The three prefixes are the writes of the TCP, update and limited-mode blocks. The short
        // TCP value stored before the restore must also still be there, which shows the same from
        // the controller's side.
        for (const QString &command : second.commands().mid(before))
            QVERIFY2(!command.startsWith(QLatin1String("!ZECF<tcp>"))
                         && !command.startsWith(QLatin1String("!ZESL"))
                         && !command.startsWith(QLatin1String("!ZEX257")),
                     qPrintable(command));
        QCOMPARE(second.store.value(QStringLiteral("tcp")), QStringLiteral("<tcp><enable>1\r</tcp>"));
    }

    // show and set on the TCP and update fields of a settings file played as the controller.
    void showAndSet_reachTheExtraBlocks_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("shown");  // what show prints for the block after the set
        QTest::newRow("TCP port") << QStringLiteral("tcp.port=6001") << 0
                                  << QStringLiteral("tcp.port = 6001");
        // The refused rows expect the demo's own value in the second step, so they check both the
        // exit code and that the file kept what it held.
        QTest::newRow("TCP port no number")
            << QStringLiteral("tcp.port=x") << 2 << QStringLiteral("tcp.port = 5020");
        QTest::newRow("update EEPROM on")
            << QStringLiteral("update.updateEeprom=1") << 0 << QStringLiteral("update.updateEeprom = 1");
        QTest::newRow("update server emptied")
            << QStringLiteral("update.server=") << 2 << QStringLiteral("update.server = update.example.org");
    }
    void showAndSet_reachTheExtraBlocks()
    {
        QFETCH(QString, assignment);
        QFETCH(int, exitCode);
        QFETCH(QString, shown);
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        QVERIFY(backupDemo(file));
        const QString port = QStringLiteral("file:") + file;
        Run run = cli({QStringLiteral("set"), QStringLiteral("--port"), port, assignment});
        QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
        // The block name is the part before the first point: "tcp.port=6001" gives "tcp", which is
        // then what show is asked for.
        const QString block = assignment.section(QLatin1Char('.'), 0, 0);
        run =
            cli({QStringLiteral("show"), QStringLiteral("--port"), port, QStringLiteral("--blocks"), block});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The two blanks and the "#" are part of the check, because they mark the end of the
        // value. Without them "tcp.port = 6001" would also be found in "tcp.port = 60010".
        QVERIFY2(run.out.contains(shown + QStringLiteral("  # ")), qPrintable(run.out));
        QVERIFY2(!run.out.contains(QLatin1String("period.")), qPrintable(run.out));
    }

    // --blocks picks among the extra blocks as among the rows.
    void backup_blocksPicksAnExtraBlock()
    {
        const QString file = m_dir->filePath(QStringLiteral("tcp.ini"));
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"),
                       QStringLiteral("--blocks"), QStringLiteral("tcp"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QByteArray saved = contents(file);
        // The chosen block is saved in its section, and the update section is left out altogether.
        // The rows behave differently: a row that was not chosen keeps its key with nothing after
        // it, as "Period=" shows.
        QVERIFY2(saved.contains("[D013]\r\nTCP=<tcp>") && !saved.contains("[D014]"), saved.constData());
        QVERIFY2(saved.contains("\r\nPeriod=\r\n"), saved.constData());
    }

    // The demo and settings files as ports: a backup of the demo, a file filled from it and
    // compared, two files that differ, and what only a controller answers.
    void offlinePorts_backupRestoreCompare_andRefuseStateAndClock()
    {
        const QString demo = m_dir->filePath(QStringLiteral("demo.ini"));
        const QString station = m_dir->filePath(QStringLiteral("station.ini"));
        const QString stationPort = QStringLiteral("file:") + station;
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"), demo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // The file must not exist yet, since the point of the restore below is that it makes the
        // file it is told to write into.
        QVERIFY(!QFile::exists(station));
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), stationPort, demo,
                   QStringLiteral("--yes")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Made by the restore, for its owner only.
        QVERIFY(isOwnerOnly(station));
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), stationPort, demo});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        QByteArray changed = contents(demo);
        // The first three digits are the seconds, so 30 becomes 60 and the waiting time of 150
        // stays. One field differs, and compare must name that one alone.
        changed.replace("0300150", "0600150");
        QFile f(demo);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(changed) == changed.size());
        f.close();
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), stationPort, demo});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out.trimmed(),
                 QStringLiteral("period.seconds (Период опроса, сек.): file \"60\" controller \"30\""));

        const QByteArray before = contents(station);
        // A settings file has neither a live state nor a clock. Both commands end with 3, the code
        // for the controller's side, and not with 4, because nothing is wrong with the file.
        for (const QString &command : {QStringLiteral("state"), QStringLiteral("clock")}) {
            run = cli({command, QStringLiteral("--port"), stationPort});
            QCOMPARE(run.exitCode, 3);
            QVERIFY2(run.err.contains(QStringLiteral("команда выполняется только на контроллере")),
                     qPrintable(run.err));
        }
        QCOMPARE(contents(station), before);
        // A restore into a settings file tells its changes against what the file held before it.
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), stationPort, demo,
                   QStringLiteral("--yes")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Only the first line is compared, as the summary of the restore may follow it. The old
        // value 30 has to be read from the file before it is overwritten.
        QCOMPARE(run.out.trimmed().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Период опроса, сек. (period.seconds): «30» → «60»"));
        run = cli({QStringLiteral("restore"), QStringLiteral("--port"), stationPort, demo,
                   QStringLiteral("--yes"), QStringLiteral("--json")});
        // The file now equals the source, so a repeated restore reports an empty list of changes.
        QVERIFY2(run.out.contains(QLatin1String("\"changes\": [\n    ]")), qPrintable(run.out));
        // A missing file is made only by restore; as a port it is a settings file that cannot be read.
        const QString missing = m_dir->filePath(QStringLiteral("missing.ini"));
        run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("file:") + missing,
                   m_dir->filePath(QStringLiteral("out.ini"))});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(missing), qPrintable(run.err));
        // Opening the port must not create the file on the way, or the next run would find an
        // empty one.
        QVERIFY(!QFile::exists(missing));
    }

    // A report of the simulator beside a backup made before a change: the version, every caption and
    // label, no secret, the differing field with both values; an HTML of the blocks chosen.
    void report_ofTheController_againstAFile_holdsEverythingAndTheDifference()
    {
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        const QString pdf = m_dir->filePath(QStringLiteral("station.pdf"));
        const QString port = m_pty->slavePath();
        QCOMPARE(cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file}).exitCode, 0);
        // The backup was made before this change. Of the eight digits the seventh is now 0, so
        // input7 differs from the file and input8 does not. Together with the TCP port below this
        // makes the two differing blocks.
        m_sim->store[QStringLiteral("999/u/9")] = QStringLiteral("900001101");
        m_sim->store[QStringLiteral("tcp")].replace(QStringLiteral("<port>5020"),
                                                    QStringLiteral("<port>5021"));
        Run run = cli({QStringLiteral("report"), QStringLiteral("--port"), port, pdf,
                       QStringLiteral("--against"), file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("2 blocks differ from station.ini")), qPrintable(run.out));

        // The same PDF is read in three ways: by rows for comparing the columns, without blanks
        // for captions that may wrap, and the first column alone for labels. A wrapped label would
        // otherwise have the values of its row between its parts.
        const QString layout = pdfText(pdf, true);
        const QString text = withoutBlanks(layout);
        const QString labels = firstColumn(pdf);
        QVERIFY2(text.contains(withoutBlanks(m_sim->version)), qPrintable(text.left(400)));
        // The loop walks through the program's own list of blocks and fields, so a block added
        // there is demanded of the report without a change here.
        for (const zent::ReportBlockSource &source : zent::reportBlockSources()) {
            QVERIFY2(text.contains(withoutBlanks(source.caption)), qPrintable(source.caption));
            for (const zent::FieldDescription &field : source.fields) {
                QVERIFY2(labels.contains(withoutBlanks(field.label)), qPrintable(field.label));
                // The key as it is typed: no ligature in its place ("update.ﬁrmware").
                const QString key = source.name + QLatin1Char('.') + field.key;
                QVERIFY2(text.contains(key), qPrintable(key));
            }
        }
        QVERIFY(text.contains(QStringLiteral("Страница1из")));
        QVERIFY(!text.contains(QStringLiteral("zent-pass")));
        const QStringList lines = layout.split(QLatin1Char('\n'));
        // Gives the first row that holds the key, with the gaps between the columns shrunk to one
        // blank. When no row has it the result is empty and the comparison shows that.
        const auto line = [&lines](const QString &key) {
            for (const QString &each : lines)
                if (each.contains(key))
                    return each.simplified();
            return QString();
        };
        // The controller's value stands before the file's, and "≠" marks a row where they differ.
        // Input8 is equal and must have no mark.
        QCOMPARE(line(QStringLiteral("discrete999.input7")),
                 QStringLiteral("≠ Режим: 7 к. Пассивный Активный discrete999.input7"));
        QCOMPARE(line(QStringLiteral("discrete999.input8")),
                 QStringLiteral("Режим: 8 к. Активный Активный discrete999.input8"));
        QCOMPARE(line(QStringLiteral("tcp.port")), QStringLiteral("≠ Порт (5000) 5021 5020 tcp.port"));
        QCOMPARE(line(QStringLiteral("update.server")),
                 QStringLiteral("Адрес http сервера update.example.org update.example.org update.server"));

        const QString html = m_dir->filePath(QStringLiteral("ftp.html"));
        run = cli({QStringLiteral("report"), QStringLiteral("--port"), port, html, QStringLiteral("--blocks"),
                   QStringLiteral("ftp")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString page = QString::fromUtf8(contents(html));
        QVERIFY(page.contains(QStringLiteral("<th class=\"caption\" colspan=\"3\">FTP</th>")));
        QVERIFY(!page.contains(QStringLiteral("Юстировка")));
        QVERIFY(!page.contains(QStringLiteral("zent-pass")));
        // The TCP block was not chosen, so its server name must not appear, just as the caption of
        // another block must not.
        QVERIFY(!page.contains(QStringLiteral("tcp.example.org")));
        // The extra blocks alone, picked as for backup.
        run = cli({QStringLiteral("report"), QStringLiteral("--port"), port, html, QStringLiteral("--blocks"),
                   QStringLiteral("tcp,update")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString extrasPage = QString::fromUtf8(contents(html));
        QVERIFY(extrasPage.contains(QStringLiteral("<th class=\"caption\" colspan=\"3\">TCP сервер</th>")));
        QVERIFY(extrasPage.contains(QStringLiteral("tcp.example.org")));
        QVERIFY(extrasPage.contains(QStringLiteral("~user/firmware.eep")));
        QVERIFY(!extrasPage.contains(QStringLiteral("<th class=\"caption\" colspan=\"3\">FTP</th>")));

        run = cli({QStringLiteral("report"), QStringLiteral("--port"), port,
                   m_dir->filePath(QStringLiteral("r.txt"))});
        // The ending of the file name selects the kind of report, as the same command made a PDF
        // and an HTML above. An ending that is neither is a wrong call, and no file may be left
        // behind.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("r.txt"))));
    }

    void backup_silentController_failsAndLeavesTheFile()
    {
        const QString file = m_dir->filePath(QStringLiteral("old.ini"));
        // The old file has a section the program does not know and another period. Comparing all
        // the bytes afterwards shows that the failed backup neither emptied nor rewrote it.
        const QByteArray old("[D004]\r\nPeriod=0600150\r\n[Old]\r\nkept=1\r\n");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        m_sim->faults.noAnswer = true;
        const Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), m_pty->slavePath(), file});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("нет ответа от ЗЕНТ")), qPrintable(run.err));
        QCOMPARE(contents(file), old);
    }

    void backup_module999Absent_failsWithoutAFile()
    {
        const QString file = m_dir->filePath(QStringLiteral("absent.ini"));
        // One module that does not answer fails the whole backup. A file without its blocks could
        // later be taken for a full one, so none is written.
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
        // The port does not exist either, but the code is 2 and not 3: the arguments are checked
        // before the port is opened.
        QTest::addRow("unknown block")
            << QStringList{"backup", "--port", missing, "x.ini", "--blocks", "ftp,nope"} << 2
            << QStringLiteral("nope");
        QTest::addRow("backup without a file")
            << QStringList{"backup", "--port", missing} << 2 << QStringLiteral("FILE");
        // A name of 5000 characters is longer than a path may be on Linux, and the open fails for
        // another reason than with a missing device. The user still gets the same text.
        QTest::addRow("a port name no device has")
            << QStringList{"version", "--port", QString(5000, QLatin1Char('x'))} << 3
            << QStringLiteral("Попытка открыть несуществующий COM-порт");
        const QString timeout = QStringLiteral("--timeout needs a whole number of seconds from 1 to 3600");
        // The first two values lie just outside the range. The third passes the limit of a 32-bit
        // number once it is turned into milliseconds: 2147484 × 1000 is more than 2147483647, so
        // the range has to be checked before multiplying.
        for (const char *seconds : {"0", "3601", "2147484"})
            QTest::addRow("timeout %s", seconds)
                << QStringList{"version", "--port", "demo", "--timeout", seconds} << 2 << timeout;
        QTest::addRow("timeout at its limit")
            << QStringList{"version", "--port", "demo", "--timeout", "3600"} << 0 << QString();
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
        const QString file = m_dir->filePath(QStringLiteral("notes.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("just some notes\n") > 0);
        f.close();
        const qsizetype before = m_sim->commands().size();
        const Run run = cli({QStringLiteral("compare"), QStringLiteral("--port"), m_pty->slavePath(), file});
        // The code must be 4 and not 1, or a script would take an unreadable file for a controller
        // whose settings differ.
        QCOMPARE(run.exitCode, 4);
        QVERIFY(run.err.contains(file));
        QCOMPARE(m_sim->commands().size(), before);
    }

    void version_answersTheHandshake_andPrintsTheVersion()
    {
        // The simulator now plays its part of the opening exchange by itself, and the next line
        // sets the exchange off before the program is started.
        m_pty->setAutoHandshake(true);
        m_pty->sendAtGmm();
        const Run run = cli({QStringLiteral("version"), QStringLiteral("--port"), m_pty->slavePath()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out.trimmed(), m_sim->version);
        QVERIFY(m_sim->handshakeDone());
        // The handshake asked for the version already: it is not asked again.
        QCOMPARE(m_sim->commands().filter(QRegularExpression(QStringLiteral("^!ZESV"))).size(), 1);
    }

    // A silent controller gives one text, whether the time limit or the link's no-answer warning
    // ends the wait.
    void silentController_givesOneTextWhateverTheTimeout_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addRow("the link's warning") << QStringList{};
        QTest::addRow("--timeout 1") << QStringList{"--timeout", "1"};
    }
    void silentController_givesOneTextWhateverTheTimeout()
    {
        QFETCH(QStringList, options);
        m_sim->faults.noAnswer = true;
        // Two blocks are chosen so that the message can be written out in full, with its count of
        // 2 and both captions.
        const Run run = cli(QStringList{QStringLiteral("backup"), QStringLiteral("--port"),
                                        m_pty->slavePath(), m_dir->filePath(QStringLiteral("s.ini")),
                                        QStringLiteral("--blocks"), QStringLiteral("ftp,phones")}
                            + options);
        QCOMPARE(run.exitCode, 3);
        // The whole error output is compared, not a part of it, so an additional line from the
        // link or a second message would fail the test.
        QCOMPARE(
            run.err,
            QStringLiteral("progzent-cli: Чтение прервано: нет ответа от ЗЕНТ. Прочитано блоков: 0 из 2. "
                           "Не прочитаны: «FTP», «Телефоны».\n"));
    }

    // A port that cannot be opened is named in the window's words for it, from the same function.
    void missingPort_isToldInTheWindowsWords()
    {
        const QString missing = QStringLiteral("/dev/ttyNOSUCH9");
        QString windowText;
        // The expected text is fetched from the port class and not spelled out here. The open has
        // to fail for that text to be filled in.
        QVERIFY(!SerialPortIo().open(missing, &windowText));
        const Run run = cli({QStringLiteral("version"), QStringLiteral("--port"), missing});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, QStringLiteral("progzent-cli: %1\n").arg(windowText));
    }

    // Whatever stands where a settings file is named, the command ends at once with exit 4 and a
    // message naming the file, before the controller is asked, and leaves it as it was.
    void hostileFiles_areRefusedAtOnceAndLeftAsTheyAre_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("arguments");  // FILE stands for the file, PORT for file:FILE
        const QStringList backup{"backup", "--port", "demo", "FILE"};
        // Writing over a file that holds other text, a pipe, a device, a folder or a dangling link
        // must all be refused. The remaining rows take the file as a source or as a port.
        for (const char *kind : {"text", "fifo", "device", "folder", "link to nothing"})
            QTest::addRow("backup into a %s", kind) << kind << backup;
        QTest::newRow("compare with a fifo") << "fifo" << QStringList{"compare", "--port", "demo", "FILE"};
        QTest::newRow("restore from a fifo")
            << "fifo" << QStringList{"restore", "--port", "demo", "FILE", "--yes"};
        QTest::newRow("restore into a fifo")
            << "fifo" << QStringList{"restore", "--port", "PORT", "SAMPLE", "--yes"};
        QTest::newRow("show on a fifo") << "fifo" << QStringList{"show", "--port", "PORT"};
        QTest::newRow("set on a fifo") << "fifo" << QStringList{"set", "--port", "PORT", "period.seconds=45"};
        QTest::newRow("set on a text") << "text" << QStringList{"set", "--port", "PORT", "period.seconds=45"};
        QTest::newRow("backup from a device") << "device" << QStringList{"backup", "--port", "PORT", "OUT"};
    }
    void hostileFiles_areRefusedAtOnceAndLeftAsTheyAre()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, arguments);
        const QString file = m_dir->filePath(QStringLiteral("victim.ini"));
        const QString sample = m_dir->filePath(QStringLiteral("sample.ini"));
        // The sample is made before the folder is listed, so it belongs to both listings.
        QVERIFY(backupDemo(sample));
        const bool made =
            kind == QLatin1String("text") ? writeFile(file, "notes: period = 30 s\n") : makeNode(kind, file);
        // Some kinds need rights or a system the test may not have. Such a row is skipped with its
        // reason and does not count as passed.
        if (!made)
            QSKIP(qPrintable(kind + QStringLiteral(" cannot be made here")));
        arguments = filledIn(arguments, file, sample, m_dir->filePath(QStringLiteral("out.ini")));
        const FileState before = fileState(file);
        const QStringList there = entries(m_dir->path());
        // Opening a pipe waits until someone opens the other end, so a program that opens first
        // and looks later would hang. The short limit bounds what the program waits for on its own
        // account.
        const Run run = cli(arguments + QStringList{QStringLiteral("--timeout"), QStringLiteral("3")});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(file), qPrintable(run.err));
        QVERIFY2(fileState(file) == before, qPrintable(describe(fileState(file))));
        // Equal listings mean that no lock, temporary file or output file was left behind by the
        // refusal.
        QCOMPARE(entries(m_dir->path()), there);
    }

    // A save keeps the owner, group and mode of the file it replaces, also when root saves another
    // user's file.
    void save_keepsTheOwnerOfTheFileItReplaces_data()
    {
        QTest::addColumn<QStringList>("arguments");  // FILE stands for the file, PORT for file:FILE
        QTest::newRow("set") << QStringList{"set", "--port", "PORT", "period.seconds=45"};
        QTest::newRow("restore") << QStringList{"restore", "--port", "PORT", "SAMPLE", "--yes"};
        QTest::newRow("backup") << QStringList{"backup", "--port", "demo", "FILE"};
    }
    void save_keepsTheOwnerOfTheFileItReplaces()
    {
        QFETCH(QStringList, arguments);
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        const QString sample = m_dir->filePath(QStringLiteral("sample.ini"));
        for (const QString &made : {file, sample})
            QVERIFY(backupDemo(made));
        // A file the program makes itself is for its owner only. Giving the group the right to
        // read makes the mode differ from that, so a save that simply put a new file in place
        // would be noticed.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        if (!changeOwner(file, OtherUser))
            QSKIP("only root may give a file to another user");
        arguments = filledIn(arguments, file, sample);
        // The state is taken after the change of owner and mode, because it is what the save has
        // to reproduce.
        const FileState before = fileState(file);
        const Run run = cli(arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const FileState after = fileState(file);
        QCOMPARE(after.owner, OtherUser);
        QCOMPARE(after.group, before.group);
        QCOMPARE(after.mode, before.mode);
    }

    // Two programs changing one settings file at the same moment: each waits for the other, and
    // both changes are there.
    void setsAtTheSameMoment_onOneFile_bothLand()
    {
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        QVERIFY(backupDemo(file));
        const QString port = QStringLiteral("file:") + file;
        // Each round uses new values, 41 to 43 and R1 to R3, so a lost change cannot hide behind
        // what the round before wrote. Three rounds give the two programs more chances to overlap.
        for (int pair = 1; pair <= 3; ++pair) {
            const QString seconds = QString::number(40 + pair);
            const QString name = QStringLiteral("R%1").arg(pair);
            // Both commands read the file, change one field and write all of it. Without taking
            // turns, the later save would bring back the old value of the field the other had just
            // changed.
            const QList<Run> runs = cliAtOnce({{QStringLiteral("set"), QStringLiteral("--port"), port,
                                                QStringLiteral("period.seconds=") + seconds},
                                               {QStringLiteral("set"), QStringLiteral("--port"), port,
                                                QStringLiteral("ftp.name=") + name}});
            for (const Run &run : runs)
                QVERIFY2(run.exitCode == 0, qPrintable(run.err));
            const Run shown = cli({QStringLiteral("show"), QStringLiteral("--port"), port,
                                   QStringLiteral("--blocks"), QStringLiteral("period,ftp")});
            QVERIFY2(shown.out.contains(QStringLiteral("period.seconds = ") + seconds + QLatin1Char(' ')),
                     qPrintable(shown.out));
            QVERIFY2(shown.out.contains(QStringLiteral("ftp.name = ") + name + QLatin1Char(' ')),
                     qPrintable(shown.out));
        }
        // Nothing but the settings file may remain, so the lock and the temporary files have to be
        // removed once the programs are done.
        QCOMPARE(entries(m_dir->path()), QStringList{QStringLiteral("station.ini")});
    }

    // A program that holds the file is waited for up to the time limit, then named; nothing changes.
    void set_onAFileAnotherProgramHolds_failsNamingIt()
    {
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        QVERIFY(backupDemo(file));
        // The lock is taken at the path the program itself uses, otherwise the two would never
        // meet. It belongs to this process, which stays alive, so it cannot be taken for one left
        // over by a crash.
        QLockFile other(zent::FileLock::lockPathOf(file));
        QVERIFY(other.lock());
        const QByteArray before = contents(file);
        const QStringList set{QStringLiteral("set"),          QStringLiteral("--port"),
                              QStringLiteral("file:") + file, QStringLiteral("period.seconds=45"),
                              QStringLiteral("--timeout"),    QStringLiteral("1")};
        // A dry run writes nothing and does not wait.
        QCOMPARE(cli(set + QStringList{QStringLiteral("--dry-run")}).exitCode, 0);
        const Run run = cli(set);
        QCOMPARE(run.exitCode, 4);
        // The holder named in the message is this test program, with its name, process number and
        // host.
        QVERIFY2(run.err.contains(zent::FileTexts::Locked.arg(QCoreApplication::applicationName())
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QSysInfo::machineHostName())),
                 qPrintable(run.err));
        QCOMPARE(contents(file), before);
    }

    // set never cuts a value, and never sends one the controller would read as something else.
    void set_refusesWhatTheControllerWouldNotReadAsGiven_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("message");
        // "KNS-Severnaya" has 4 + 9 = 13 characters where 10 are allowed. It is refused and not
        // shortened, as a cut name would be stored without anyone noticing.
        QTest::newRow("too long") << QStringLiteral("ftp.name=KNS-Severnaya")
                                  << QStringLiteral("ftp.name: длина 13, допускается не больше 10");
        // The first letter is accepted and the second character is not. A QString holds that one
        // as two units, so the message must put them together to name the single character
        // U+1F600.
        QTest::newRow("beyond the code page")
            << QStringLiteral("ftp.name=Ж😀") << QStringLiteral("ftp.name: символ «😀» (U+1F600)");
        // The values are stored between tags, so a "<" inside one could begin another field or
        // close the block. Both rows must be stopped at that character.
        QTest::newRow("another field's tag") << QStringLiteral("ftp.server=host<pass>evil")
                                             << QStringLiteral("ftp.server: символ «<» недопустим");
        QTest::newRow("the closing tag")
            << QStringLiteral("ftp.folder=</ftp>") << QStringLiteral("ftp.folder: символ «<» недопустим");
    }
    void set_refusesWhatTheControllerWouldNotReadAsGiven()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, message);
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        QVERIFY(backupDemo(file));
        const QByteArray before = contents(file);
        const Run run = cli(
            {QStringLiteral("set"), QStringLiteral("--port"), QStringLiteral("file:") + file, assignment});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(contents(file), before);
    }

    // A settings file played as the controller that cannot be saved (a full disk) is a file error.
    void fileThatCannotBeSaved_isExit4_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("set") << QStringList{"set", "--port", "PORT", "period.seconds=45"};
        QTest::newRow("restore") << QStringList{"restore", "--port",   "PORT",  "SAMPLE",
                                                "--yes",   "--blocks", "period"};
    }
    void fileThatCannotBeSaved_isExit4()
    {
        QFETCH(QStringList, arguments);
        if (!FileSizeLimit::isSupported())
            QSKIP("this system cannot limit the size of the files a process writes");
        const QString file = m_dir->filePath(QStringLiteral("station.ini"));
        const QString sample = m_dir->filePath(QStringLiteral("sample.ini"));
        for (const QString &made : {file, sample})
            QVERIFY(backupDemo(made));
        // The sample gets another period, so the restore has a real change to save and cannot
        // finish early because nothing differs.
        QVERIFY(writeFile(sample, contents(sample).replace("0300150", "0600150")));
        arguments = filledIn(arguments, file, sample);
        const QByteArray before = contents(file);
        // The result is declared outside the inner block so that it outlives the limit. The limit
        // ends with the block, before this process writes files of its own again.
        Run run;
        {
            // The program inherits the limit: every write past 256 bytes fails, as on a full disk.
            const FileSizeLimit limit(256);
            run = cli(arguments);
        }
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(QStringLiteral("не записан в файл настроек")), qPrintable(run.err));
        // The old contents must survive a write that breaks off halfway, so the file cannot be
        // overwritten in place.
        QCOMPARE(contents(file), before);
    }

    // Names are printed with their control characters shown, so a file name cannot drive the
    // terminal or fake a line.
    void namesWithControlCharacters_arePrintedEscaped()
    {
        // The name contains an escape character and a line break, both allowed in file names on
        // Unix. In the output they have to appear as "\x1B" and "\x0A", while the file itself
        // keeps its real name.
        const QString name = QStringLiteral("a\x1b[31mb\nc.ini");
        const QString file = m_dir->filePath(name);
        const QString shown = m_dir->filePath(QStringLiteral("a\\x1B[31mb\\x0Ac.ini"));
        Run run = cli({QStringLiteral("backup"), QStringLiteral("--port"), QStringLiteral("demo"), file});
        QCOMPARE(run.exitCode, 0);
        // The comparison takes in the whole output, so the line break in the name cannot have
        // produced a second line.
        QCOMPARE(run.out, shown + QStringLiteral(": 24 blocks saved\n"));
        // The longer name belongs to no file, which brings the name into an error message. The
        // same escaping must hold there, including for the character 7 at its end.
        run = cli({QStringLiteral("compare"), QStringLiteral("--port"), QStringLiteral("demo"),
                   file + QStringLiteral("\x1b]0;x\x07")});
        QCOMPARE(run.exitCode, 4);
        QVERIFY2(run.err.contains(shown + QStringLiteral("\\x1B]0;x\\x07")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QChar(27)) && !run.out.contains(QChar(27)));
    }

private:
    // Members are destroyed in reverse order, so the pseudo-terminal declared after the simulator
    // also goes before it if cleanup() has not run.
    std::unique_ptr<SimController> m_sim;
    std::unique_ptr<SimPty> m_pty;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// This variant creates an application without a user interface, so the tests run where there is no
// display. The event loop it provides is what lets the simulator answer.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
