// The port chosen by name: what the link asks of it reaches the port in use.
#include "controller/portchooser.h"
#include "fakeportio.h"
#include "link/wiretext.h"
#include "link/zentlink.h"

#include <QTest>

using namespace zent;

class TestPortChooser : public QObject {
    Q_OBJECT
private slots:
    void awaitedAnswer_isReadAsItComesOnTheSerialPort()
    {
        auto serial = std::make_unique<FakePortIo>();
        // The raw pointer is taken before ownership moves into the chooser; it stays valid as long
        // as the link lives.
        FakePortIo *port = serial.get();
        ZentLink link(std::make_unique<PortChooser>(std::move(serial), std::make_unique<FakePortIo>()));
        QString error;
        // A plain device path selects the first port given to the chooser, the one being watched.
        QVERIFY(link.open(QStringLiteral("/dev/ttyUSB0"), &error));
        link.sendCommand(QStringLiteral("!ZESe"), CommandOrigin::Bulk);
        QVERIFY(port->readsPromptly);
        port->feed("$ZESe0300150" + zent::checksum(QStringLiteral("$ZESe0300150")).toLatin1() + '\n');
        QTRY_VERIFY(!link.isAwaiting());
        // Prompt reading lasts only while an answer is awaited.
        QVERIFY(!port->readsPromptly);
    }
};

QTEST_GUILESS_MAIN(TestPortChooser)
#include "tst_portchooser.moc"
