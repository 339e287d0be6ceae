// The real window and serial port against the simulator: handshake, version, no answer, a lost
// device retried and coming back on the same path.
#include "link/linktexts.h"
#include "link/statustext.h"
#include "link/portreconnector.h"
#include "simfixture.h"
#include "widgets/logview.h"
#include "widgets/indicatorlamp.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

using zent::StatusId;
using zent::statusText;
namespace Colors = zent::Colors;
namespace LinkText = zent::LinkText;

class TestE2eLink : public QObject {
    Q_OBJECT
private slots:
    void handshake_connectsAndShowsTheVersion()
    {
        SimFixture f;
        QVERIFY(f.start());
        QCOMPARE(f.logLines().constLast(),
                 statusText[StatusId::PortOpened] + QStringLiteral("  ") + f.pty().slavePath());
        f.pty().sendAtGmm();
        QVERIFY(f.waitForLog(statusText[StatusId::Connected]));
        QVERIFY(f.sim().handshakeDone());
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLabel>(QStringLiteral("Label44"))->text(), f.sim().version, 5000);
        QVERIFY(f.logLines().contains(f.sim().version));

        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.logLines().constLast(), statusText[StatusId::PortClosed]);
        QVERIFY(!f.window().isStarted());
    }

    void unknownCommandAndBadChecksum_areReportedByTheController()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.window().sendCommand(QStringLiteral("!ZESy"));
        QVERIFY(f.waitForLog(statusText[StatusId::CommandRefused]));
        f.sim().faults.badChecksum = true;
        const int before = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(statusText[StatusId::ChecksumMismatch], 5000, before));
    }

    void noAnswer_warnsSevenSecondsAfterTheFirstCommand()
    {
        SimFixture f;
        f.sim().faults.noAnswer = true;
        QVERIFY(f.start());
        QElapsedTimer clock;
        clock.start();
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QTest::qWait(2000);
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(statusText[StatusId::NoAnswer], 9000));
        QVERIFY2(clock.elapsed() < 8500, "the warning must count from the first command");
        QCOMPARE(f.log().lineColor(), Colors::Red);
    }

    void splitAnswer_givesAChecksumError()
    {
        SimFixture f;
        f.sim().faults.split = true;
        QVERIFY(f.start());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(statusText[StatusId::ChecksumMismatch], 5000));
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
    }

    void simulatorEnded_isRetriedWithoutBusyLoopUntilStop()
    {
        SimFixture f;
        QVERIFY(f.start());
        const QString path = f.pty().slavePath();
        f.pty().close();
        QVERIFY(f.waitForLog(LinkText::Retrying.arg(path)));
        QVERIFY(f.window().isStarted());
        // Nothing keeps reporting errors afterwards.
        const int lines = int(f.logLines().size());
        QTest::qWait(300);
        QCOMPARE(int(f.logLines().size()), lines);
        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.logLines().constLast(), statusText[StatusId::PortClosed]);
        QVERIFY(!f.window().isStarted());
        QCOMPARE(f.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
    }

    void simulatorComingBackOnTheSamePath_reconnectsWithTheHandshake()
    {
        SimFixture f;
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("zent-sim"));
        f.pty().close();
        f.pty().setLinkPath(link);
        QString error;
        QVERIFY2(f.pty().open(&error), qPrintable(error));
        f.pty().setAutoHandshake(true);
        QVERIFY(f.start());
        QVERIFY(f.waitForLog(f.sim().version, 8000));

        // The cable is pulled: the path goes away and the window retries it.
        const int lost = int(f.logLines().size());
        f.pty().close();
        QVERIFY(f.waitForLog(LinkText::Retrying.arg(link), 5000, lost));
        QVERIFY(!QFileInfo::exists(link));
        QCOMPARE(f.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Red);

        // The device comes back on the same path: started again, the handshake as usual.
        const int back = int(f.logLines().size());
        QVERIFY2(f.pty().comeBack(&error), qPrintable(error));
        QVERIFY(f.waitForLog(statusText[StatusId::PortOpened] + QStringLiteral("  ") + link, 8000, back));
        QVERIFY(f.waitForLog(statusText[StatusId::Connected], 8000, back));
        QVERIFY(f.waitForLog(f.sim().version, 8000, back));
        QCOMPARE(f.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Lime);
        QCOMPARE(f.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
        QVERIFY(!f.window().reconnector().isRetrying());
    }

    void portHeldByAnotherProgram_isRefused()
    {
        SimFixture f;
        QSerialPort other(f.pty().slavePath());
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(!f.start());
        QCOMPARE(f.messages, QStringList{QStringLiteral("Порт занят другой программой")});
        other.close();
        QVERIFY(f.start());
    }

    void missingPort_isNamedInTheMessage()
    {
        SimFixture f;
        f.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("/dev/ttyNOSUCH7"));
        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.messages, QStringList{QStringLiteral("Попытка открыть несуществующий COM-порт")});
        QVERIFY(!f.window().isStarted());
    }
};

QTEST_MAIN(TestE2eLink)
#include "tst_e2e_link.moc"
