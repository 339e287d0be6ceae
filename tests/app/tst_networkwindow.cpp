// The window on a network port whose server the test plays on loopback: «Пуск» waits for the
// connection and then runs, the lamp and its tooltip say it is a network port, the port is kept among
// the recent ones in the box for the next start, and «Стоп» during the connecting ends it quietly.
#include "link/statustext.h"
#include "link/zentlink.h"
#include "network/networktexts.h"
#include "widgets/indicatorlamp.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

class TestNetworkWindow : public QObject {
    Q_OBJECT

    static QStringList boxItems(WindowFixture &w)
    {
        auto *box = w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

private slots:
    void networkPort_runsOnceConnected_andIsOfferedAtTheNextStart()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString where = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
        const QString port = QStringLiteral("rfc2217://") + where;
        QTemporaryDir dir;
        const QString preferences = dir.filePath(QStringLiteral("progzent.conf"));
        {
            WindowFixture w(preferences);
            auto *lamp = w.widget<IndicatorLamp>(QStringLiteral("Shape1"));
            w.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(port);
            w.widget<QPushButton>(QStringLiteral("Button1"))->click();
            QVERIFY(w.window().isStarted());
            QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
            QCOMPARE(lamp->color(), Colors::Red);
            // A server that answers no Telnet: the run starts once the negotiation time is out.
            QTRY_VERIFY_WITH_TIMEOUT(w.window().link().isOpen(), 8000);
            QVERIFY(w.logLines().contains(statusText[StatusId::PortOpened] + QStringLiteral("  ") + port));
            QVERIFY(lamp->color() != Colors::Red && lamp->color() != Colors::Lime);
            QCOMPARE(lamp->toolTip(), NetworkTexts::LampTip.arg(where, NetworkTexts::Rfc2217Kind));
            w.widget<QPushButton>(QStringLiteral("Button1"))->click();
            QVERIFY(boxItems(w).contains(port));
        }
        WindowFixture again(preferences);
        QCOMPARE(again.widget<QComboBox>(QStringLiteral("ComboBox1"))->currentText(), port);
        QVERIFY(boxItems(again).contains(port));
    }

    void stopWhileConnecting_endsItWithoutABox()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        WindowFixture w;
        w.widget<QComboBox>(QStringLiteral("ComboBox1"))
            ->setEditText(QStringLiteral("rfc2217:127.0.0.1:%1").arg(server.serverPort()));
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(w.window().link().isOpening());
        w.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QVERIFY(!w.window().isStarted());
        QVERIFY(!w.window().link().isOpening());
        QTest::qWait(200);
        QVERIFY(!w.window().link().isOpen());
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(w.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
    }
};

QTEST_MAIN(TestNetworkWindow)
#include "tst_networkwindow.moc"
