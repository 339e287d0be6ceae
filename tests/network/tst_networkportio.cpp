// The network port against a far end played by the test on loopback: connections that cannot be
// made or drop are named with HOST:PORT, what a Telnet server says of the line settings reaches the
// log, 0xFF («я» in CP1251) crosses Telnet doubled on the wire, single in the data, and a pause the
// server asks for holds what the port writes.
#include "network/networkportio.h"
#include "network/networktexts.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace NetworkTexts = zent::NetworkTexts;

namespace {

#define B(text) QByteArray(text, sizeof(text) - 1)

// The server's answers to all five settings, each as asked unless given here.
QByteArray settingsAnswers(const QByteArray &baud = QByteArray("\x00\x00\x25\x80", 4))
{
    QByteArray bytes;
    const auto answer = [&bytes](char code, const QByteArray &value) {
        bytes += B("\xff\xfa\x2c") + char(code + 100) + value + B("\xff\xf0");
    };
    answer(1, baud);
    answer(2, "\x08");
    answer(3, "\x01");
    answer(4, "\x01");
    answer(5, "\x01");
    return bytes;
}

}  // namespace

class TestNetworkPortIo : public QObject {
    Q_OBJECT

    QTcpServer m_server;
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    // Opens the port on the test's Telnet server and takes what it asked for as it connected.
    QTcpSocket *openTelnet(NetworkPortIo &port)
    {
        QString error;
        if (!port.open(QStringLiteral("rfc2217:") + server(), &error))
            return nullptr;
        QTcpSocket *far = accept();
        if (!far || !QTest::qWaitFor([far] { return far->bytesAvailable() > 0; }, 5000))
            return nullptr;
        far->readAll();
        return far;
    }

    // A Telnet connection with binary agreed both ways and the line settings answered, the port
    // open and what it sent read away; null when it did not come to that.
    QTcpSocket *openAgreedTelnet(NetworkPortIo &port)
    {
        QSignalSpy opened(&port, &NetworkPortIo::opened);
        QTcpSocket *far = openTelnet(port);
        if (!far)
            return nullptr;
        far->write(B("\xff\xfd\x00\xff\xfb\x00\xff\xfd\x2c") + settingsAnswers());
        if (!opened.wait(5000))
            return nullptr;
        QTest::qWait(100);
        far->readAll();
        return far;
    }

    // Waits for the port's connection to be taken.
    QTcpSocket *accept()
    {
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(5000))
            return nullptr;
        return m_server.nextPendingConnection();
    }

private slots:
    void init() { QVERIFY(m_server.listen(QHostAddress::LocalHost, 0)); }
    void cleanup() { m_server.close(); }

    void nothingListening_failsNamingTheServer_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tcp") << "tcp:";
        QTest::newRow("rfc2217") << "rfc2217://";
    }
    void nothingListening_failsNamingTheServer()
    {
        QFETCH(QString, scheme);
        const QString where = server();
        m_server.close();
        NetworkPortIo port;
        QSignalSpy failed(&port, &NetworkPortIo::openFailed);
        QString error;
        // The refusal may come at once (on Windows) or later (on Linux): the same text either way,
        // and never both.
        if (port.open(scheme + where, &error)) {
            QVERIFY(port.isOpening());
            QVERIFY(failed.wait(5000));
            error = failed.first().first().toString();
        }
        QCOMPARE(error, NetworkTexts::ConnectFailed.arg(where, NetworkTexts::Refused));
        QTest::qWait(50);
        QVERIFY(failed.size() <= 1);
        QVERIFY(!port.isOpen());
        QVERIFY(!port.isOpening());
    }

    void malformedName_isRefusedAtOnce()
    {
        NetworkPortIo port;
        QString error;
        QVERIFY(!port.open(QStringLiteral("tcp://user:secret@host:1"), &error));
        QCOMPARE(error, NetworkTexts::BadName.arg(NetworkTexts::ExtraParts));
        QVERIFY(!port.isOpening());
    }

    void serverClosing_losesAnOpenPort()
    {
        NetworkPortIo port;
        QSignalSpy opened(&port, &NetworkPortIo::opened);
        QSignalSpy lost(&port, &NetworkPortIo::lost);
        QString error;
        QVERIFY(port.open(QStringLiteral("tcp:") + server(), &error));
        QTcpSocket *far = accept();
        QVERIFY(far);
        QVERIFY(opened.wait(5000));
        QByteArray received;
        connect(&port, &NetworkPortIo::readyRead, this, [&] { received += port.readAll(); });
        far->write("$ZESx1BF\n");
        QTRY_COMPARE(received, QByteArray("$ZESx1BF\n"));
        far->disconnectFromHost();
        QVERIFY(lost.wait(5000));
        QCOMPARE(lost.first().first().toString(),
                 NetworkTexts::Dropped.arg(server(), NetworkTexts::ClosedByServer));
        QVERIFY(!port.isOpen());
    }

    void telnetServer_lineSettingsReported_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("redLine");  // empty: none
        QTest::newRow("as asked") << B("\xff\xfd\x2c") + settingsAnswers() << QString();
        QTest::newRow("refuses the option") << B("\xff\xfe\x2c") << NetworkTexts::ComPortRefused;
        QTest::newRow("another baud rate")
            << B("\xff\xfd\x2c") + settingsAnswers(QByteArray("\x00\x00\x12\xc0", 4))
            << NetworkTexts::BaudRateGiven.arg(4800);
        QTest::newRow("answers nothing")
            << B("\xff\xfd\x2c")
            << NetworkTexts::NotConfirmed.arg(QStringList{
                   NetworkTexts::BaudRateName, NetworkTexts::DataBitsName, NetworkTexts::ParityName,
                   NetworkTexts::StopBitsName, NetworkTexts::FlowControlName}
                                                  .join(QStringLiteral(", ")));
    }
    void telnetServer_lineSettingsReported()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, redLine);
        NetworkPortIo port;
        QStringList notices;
        connect(&port, &NetworkPortIo::notice, this, [&notices](const QString &text, zent::ColorRef color) {
            if (color == zent::Colors::Red)
                notices << text;
        });
        QSignalSpy opened(&port, &NetworkPortIo::opened);
        QTcpSocket *far = openTelnet(port);
        QVERIFY(far);
        far->write(reply);
        QVERIFY(opened.wait(NetworkPortIo::NegotiationTimeoutMs + 2000));
        if (redLine.isEmpty())
            QCOMPARE(notices, QStringList());
        else
            QCOMPARE(notices, QStringList{NetworkTexts::LineNotSet.arg(server(), redLine)});
    }

    void telnetData_ffDoubledOnTheWireSingleInTheData()
    {
        NetworkPortIo port;
        QTcpSocket *far = openAgreedTelnet(port);
        QVERIFY(far);
        QByteArray received;
        connect(&port, &NetworkPortIo::readyRead, this, [&] { received += port.readAll(); });
        far->write(B("<name>\xff\xff\r\n"));
        QTRY_COMPARE(received, B("<name>\xff\r\n"));
        port.write(B("<name>\xff\r\n"));
        QTRY_COMPARE(far->bytesAvailable(), qint64(10));
        QCOMPARE(far->readAll(), B("<name>\xff\xff\r\n"));
    }

    void telnetPause_holdsWritesUntilResumed()
    {
        NetworkPortIo port;
        QTcpSocket *far = openAgreedTelnet(port);
        QVERIFY(far);
        // FLOWCONTROL-SUSPEND: the request written now stays in the port...
        far->write(B("\xff\xfa\x2c\x6c\xff\xf0"));
        far->flush();
        QTest::qWait(100);
        port.write(B("$ZESx1BF\n"));
        QTest::qWait(200);
        QCOMPARE(far->readAll(), QByteArray());
        // ...until FLOWCONTROL-RESUME.
        far->write(B("\xff\xfa\x2c\x6d\xff\xf0"));
        QTRY_COMPARE(far->bytesAvailable(), qint64(9));
        QCOMPARE(far->readAll(), B("$ZESx1BF\n"));
    }
};

QTEST_GUILESS_MAIN(TestNetworkPortIo)
#include "tst_networkportio.moc"
