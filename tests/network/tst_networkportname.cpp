// The names of network ports: every spelling accepted, and a malformed name refused with its reason
// (never tried as a serial port, never repeating a user name or password given in it).
#include "controller/portkind.h"
#include "network/networkportname.h"
#include "network/networktexts.h"

#include <QTest>

using namespace zent;

Q_DECLARE_METATYPE(NetworkProtocol)

class TestNetworkPortName : public QObject {
    Q_OBJECT
private slots:
    void parse_acceptsEverySpelling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NetworkProtocol>("protocol");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("server");
        const auto raw = NetworkProtocol::RawTcp;
        const auto telnet = NetworkProtocol::Rfc2217;
        QTest::newRow("tcp:") << "tcp:192.168.1.20:2001" << raw << "192.168.1.20" << 2001
                              << "192.168.1.20:2001";
        QTest::newRow("tcp://") << "tcp://station.local:4001" << raw << "station.local" << 4001
                                << "station.local:4001";
        QTest::newRow("tcp:// slash") << "tcp://box:23/" << raw << "box" << 23 << "box:23";
        QTest::newRow("socket://") << "socket://10.0.0.5:7000" << raw << "10.0.0.5" << 7000
                                   << "10.0.0.5:7000";
        QTest::newRow("rfc2217:") << "rfc2217:moxa-1:950" << telnet << "moxa-1" << 950 << "moxa-1:950";
        QTest::newRow("rfc2217://") << "rfc2217://host_a:65535" << telnet << "host_a" << 65535
                                    << "host_a:65535";
        QTest::newRow("scheme case") << "TCP:h:1" << raw << "h" << 1 << "h:1";
        QTest::newRow("ipv6") << "tcp:[::1]:2000" << raw << "::1" << 2000 << "[::1]:2000";
        QTest::newRow("ipv6 url") << "rfc2217://[fe80::1%eth0]:2217" << telnet << "fe80::1%eth0" << 2217
                                  << "[fe80::1%eth0]:2217";
    }
    void parse_acceptsEverySpelling()
    {
        QFETCH(QString, name);
        QFETCH(NetworkProtocol, protocol);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, server);
        QCOMPARE(portKind(name), PortKind::Network);
        const std::optional<NetworkPortName> parsed = parseNetworkPortName(name);
        QVERIFY(parsed);
        QCOMPARE(parsed->protocol, protocol);
        QCOMPARE(parsed->host, host);
        QCOMPARE(int(parsed->port), port);
        QCOMPARE(parsed->server(), server);
    }

    void parse_refusesAMalformedName_withItsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no port") << "tcp:host" << NetworkTexts::NoPort;
        QTest::newRow("empty port") << "tcp:host:" << NetworkTexts::NoPort;
        QTest::newRow("nothing") << "tcp:" << NetworkTexts::NoHost;
        QTest::newRow("no host") << "rfc2217::2000" << NetworkTexts::NoHost;
        QTest::newRow("port 0") << "tcp:host:0" << NetworkTexts::BadPortNumber;
        QTest::newRow("port too big") << "tcp:host:65536" << NetworkTexts::BadPortNumber;
        QTest::newRow("port not a number") << "tcp:host:2o00" << NetworkTexts::BadPortNumber;
        QTest::newRow("port in other digits") << "tcp:host:٢٠٠٠" << NetworkTexts::BadPortNumber;
        QTest::newRow("ipv6 without brackets") << "tcp:::1:2000" << NetworkTexts::BadHost;
        QTest::newRow("bracket not closed") << "tcp:[::1:2000" << NetworkTexts::BadHost;
        QTest::newRow("brackets round a name") << "tcp:[host]:2000" << NetworkTexts::BadHost;
        QTest::newRow("ipv6 without port") << "tcp:[::1]" << NetworkTexts::NoPort;
        QTest::newRow("odd host character") << "tcp:ho;st:2000" << NetworkTexts::BadHost;
        QTest::newRow("user and password") << "tcp://admin:s3cret@host:2000" << NetworkTexts::ExtraParts;
        QTest::newRow("path") << "rfc2217://host:2000/dev/ttyS0" << NetworkTexts::ExtraParts;
        QTest::newRow("parameters") << "rfc2217://host:2000?logging=debug" << NetworkTexts::ExtraParts;
        QTest::newRow("blank") << "tcp:host :2000" << NetworkTexts::ExtraParts;
    }
    void parse_refusesAMalformedName_withItsReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(portKind(name), PortKind::Network);
        QString problem;
        QVERIFY(!parseNetworkPortName(name, &problem));
        QCOMPARE(problem, NetworkTexts::BadName.arg(reason));
        QVERIFY(!problem.contains(QStringLiteral("s3cret")));
    }

    void otherNames_areNoNetworkPorts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PortKind>("kind");
        QTest::newRow("serial") << "/dev/ttyUSB0" << PortKind::Serial;
        QTest::newRow("windows") << "COM3" << PortKind::Serial;
        QTest::newRow("a path with tcp in it") << "/tmp/tcp:1" << PortKind::Serial;
        QTest::newRow("demo") << "demo" << PortKind::Demo;
        QTest::newRow("file") << "file:/tmp/tcp:1:2.ini" << PortKind::File;
    }
    void otherNames_areNoNetworkPorts()
    {
        QFETCH(QString, name);
        QFETCH(PortKind, kind);
        QCOMPARE(portKind(name), kind);
    }
};

QTEST_GUILESS_MAIN(TestNetworkPortName)
#include "tst_networkportname.moc"
