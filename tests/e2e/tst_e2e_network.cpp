// The network ports against a real server: Debian's ser2net in front of the simulator's
// pseudo-terminal, through its raw TCP and its Telnet/RFC 2217 accepter. The window's bulk read and
// the command line's backup, set and compare go through it; a value with «я» (0xFF in CP1251, the
// Telnet escape byte) crosses both ways; nothing listening, a server stopped mid-read and a device
// restarted by «Сброс тер.» are tried.
#include "blocks/blockcatalogue.h"
#include "backup/rowedit.h"
#include "controller/blockkeys.h"
#include "link/linktexts.h"
#include "link/portreconnector.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "network/networktexts.h"
#include "processrun.h"
#include "ser2netserver.h"
#include "simfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// An FTP block whose device name holds «я».
const QString FtpWithYa = QStringLiteral("<ftp><enable>1\r<period>30\r<name>Станция-я\r<folder>/upload\r"
                                         "<host>ftp.example.org\r<port>21\r<user>zent\r<pass>secret\r</ftp>");

// Runs progzent-cli while the event loop keeps serving the simulator.
ProcessRun cli(const QStringList &arguments)
{
    ProcessRun run = runProcess(QStringLiteral(PROGZENT_CLI), arguments, 30000);
    // ser2net lets the device go a moment after the connection ends.
    QTest::qWait(300);
    return run;
}

}  // namespace

class TestE2eNetwork : public QObject {
    Q_OBJECT

    void click(SimFixture &f, const char *name) { f.widget<QAbstractButton>(QLatin1String(name))->click(); }

    // Types the port into the box, presses «Пуск» and waits for the connection.
    bool startOn(SimFixture &f, const QString &port)
    {
        f.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(port);
        click(f, "Button1");
        return QTest::qWaitFor([&] { return f.window().link().isOpen(); }, 8000);
    }

    // Starts the server in front of the simulator; the port name of the kind asked for, or none
    // (the test failed with the server's reason).
    static QString served(Ser2NetServer &server, bool telnet)
    {
        QString error;
        if (!server.start(&error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return {};
        }
        return telnet ? server.telnetPortName() : server.rawPortName();
    }

    static void kinds_data()
    {
        QTest::addColumn<bool>("telnet");
        QTest::newRow("tcp") << false;
        QTest::newRow("rfc2217") << true;
    }

private slots:
    void bulkRead_throughTheServer_readsEveryBlockAndTheLetterYa_data() { kinds_data(); }
    void bulkRead_throughTheServer_readsEveryBlockAndTheLetterYa()
    {
        QFETCH(bool, telnet);
        SimFixture f;
        f.sim().store[blockRecord(BlockId::Ftp).storeKey] = FtpWithYa;
        Ser2NetServer server(f.pty().portPath());
        const QString port = served(server, telnet);
        QVERIFY(!port.isEmpty());
        QVERIFY(startOn(f, port));
        QVERIFY(f.waitUntilIdle());
        const int from = int(f.logLines().size());
        click(f, "Button43");
        click(f, "Button41");
        QVERIFY(f.waitForLog(statusText[StatusId::CommandDone], 20000, from));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(!f.widget<RowEdit>(rowRecord(entry).editName)->text().isEmpty(),
                     qPrintable(rowRecord(entry).caption));
        bool ftpRowRead = false;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            ftpRowRead |=
                f.widget<RowEdit>(rowRecord(entry).editName)->text().contains(QStringLiteral("Станция-я"));
        QVERIFY(ftpRowRead);
        // The far line answered every setting asked for: no red line about it.
        for (const QString &line : f.logLines())
            QVERIFY2(!line.contains(QStringLiteral("не установил")), qPrintable(line));
    }

    void commandLine_backupSetCompare_throughTheServer_data() { kinds_data(); }
    void commandLine_backupSetCompare_throughTheServer()
    {
        QFETCH(bool, telnet);
        SimFixture f;
        Ser2NetServer server(f.pty().portPath());
        const QString port = served(server, telnet);
        QVERIFY(!port.isEmpty());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("station.ini"));

        const ProcessRun backup = cli({QStringLiteral("backup"), QStringLiteral("--port"), port, file});
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        const ProcessRun set = cli(
            {QStringLiteral("set"), QStringLiteral("--port"), port, QStringLiteral("ftp.name=Станция-я")});
        QVERIFY2(set.exitCode == 0, qPrintable(set.err));
        QVERIFY(
            f.sim().store[blockRecord(BlockId::Ftp).storeKey].contains(QStringLiteral("<name>Станция-я\r")));
        // The controller now differs from the backup in that block only.
        const ProcessRun compare = cli({QStringLiteral("compare"), QStringLiteral("--port"), port, file});
        QCOMPARE(compare.exitCode, 1);
    }

    void nothingListening_namesTheServer_inTheBoxAndExit3_data() { kinds_data(); }
    void nothingListening_namesTheServer_inTheBoxAndExit3()
    {
        QFETCH(bool, telnet);
        const QString server = QStringLiteral("127.0.0.1:%1").arg(Ser2NetServer::freePort());
        const QString port = (telnet ? QStringLiteral("rfc2217:") : QStringLiteral("tcp:")) + server;
        const QString expected =
            QStringLiteral("Не удалось подключиться к %1: соединение отклонено").arg(server);

        SimFixture f;
        f.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(port);
        click(f, "Button1");
        QTRY_COMPARE_WITH_TIMEOUT(f.messages.size(), 1, 8000);
        QVERIFY2(f.messages.first().startsWith(expected), qPrintable(f.messages.first()));
        QVERIFY(!f.window().isStarted());

        const ProcessRun version = cli({QStringLiteral("version"), QStringLiteral("--port"), port});
        QCOMPARE(version.exitCode, 3);
        QVERIFY2(version.err.contains(expected), qPrintable(version.err));
    }

    // «Сброс тер.» restarts the controller behind the server: its handshake is answered through the
    // connection, which stays, and the next read goes through.
    void resetTerminal_controllerRestarts_handshakeThenReadWorks_data() { kinds_data(); }
    void resetTerminal_controllerRestarts_handshakeThenReadWorks()
    {
        QFETCH(bool, telnet);
        SimFixture f;
        Ser2NetServer server(f.pty().portPath());
        const QString port = served(server, telnet);
        QVERIFY(!port.isEmpty());
        QVERIFY(startOn(f, port));
        QVERIFY(f.waitUntilIdle());
        click(f, "Button34");
        const auto resetAsked = [&] {
            const QStringList &commands = f.sim().commands();
            return std::any_of(commands.begin(), commands.end(),
                               [](const QString &line) { return line.startsWith(QLatin1String("!ZECQ")); });
        };
        QVERIFY2(QTest::qWaitFor(resetAsked, 5000), qPrintable(f.sim().commands().join(QLatin1Char(' '))));
        QVERIFY(f.waitUntilIdle());
        const int from = int(f.logLines().size());
        // The controller starts again on the same line and asks for the handshake; asked again while
        // unanswered, since through the server on a loaded machine a part of the exchange can come
        // late enough for the quiet rule to take it as noise. What is tried is that the connection
        // comes back, not one question's timing.
        f.sim().restart();
        bool connected = false;
        for (int ask = 0; ask < 4 && !connected; ++ask) {
            f.pty().sendAtGmm();
            connected = f.waitForLog(statusText[StatusId::Connected], 2000, from);
        }
        QVERIFY(connected);
        QVERIFY(f.window().link().isOpen());
        QVERIFY(f.waitUntilIdle());
        const int again = int(f.logLines().size());
        click(f, "Button43");
        click(f, "Button41");
        QVERIFY(f.waitForLog(statusText[StatusId::CommandDone], 20000, again));
    }

    void serverStoppedMidRead_redLineThenBackByItself()
    {
        SimFixture f;
        Ser2NetServer server(f.pty().portPath());
        const QString port = served(server, false);
        QVERIFY(!port.isEmpty());
        QVERIFY(startOn(f, port));
        QVERIFY(f.waitUntilIdle());
        click(f, "Button43");
        click(f, "Button41");
        QTest::qWait(300);
        server.stop();
        QVERIFY(QTest::qWaitFor([&] { return !f.window().link().isOpen(); }, 5000));
        // An attempt at least falls into the time the server is away.
        QTest::qWait(zent::PortReconnector::RetryMs + 200);
        const QStringList lines = f.logLines();
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(LinkText::PortLost.arg(port, QString()));
        }));
        QVERIFY(f.window().isStarted());
        const int from = int(f.logLines().size());
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QVERIFY(f.waitForLog(statusText[StatusId::PortOpened] + QStringLiteral("  ") + port, 8000, from));
        QVERIFY(f.waitUntilIdle());
        // The attempts while it was away were silent.
        const QStringList all = f.logLines();
        const auto lostLine = std::find_if(all.begin(), all.end(), [&](const QString &line) {
            return line.startsWith(LinkText::PortLost.arg(port, QString()));
        });
        QVERIFY(std::none_of(lostLine, all.end(), [](const QString &line) {
            return line.contains(NetworkTexts::Connecting.section(QLatin1Char(' '), 0, 1));
        }));
        // The line works again: the bulk read goes through.
        const int again = int(f.logLines().size());
        click(f, "Button41");
        QVERIFY(f.waitForLog(statusText[StatusId::CommandDone], 20000, again));
    }
};

QTEST_MAIN(TestE2eNetwork)
#include "tst_e2e_network.moc"
