// The real window and serial port against the simulator: handshake, version, no answer, lost device.
#include "link/mtext.h"
#include "simfixture.h"
#include "widgets/richedit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>

class TestE2eLink : public QObject {
    Q_OBJECT
private slots:
    void handshake_connectsAndShowsTheVersion()
    {
        SimFixture f;
        QVERIFY(f.start());
        QCOMPARE(f.logLines().constLast(),
                 Mtext[MtextId::PortOpened] + QStringLiteral("  ") + f.pty().slavePath());
        f.pty().sendAtGmm();
        QVERIFY(f.waitForLog(Mtext[MtextId::Connected]));
        QVERIFY(f.sim().handshakeDone());
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLabel>(QStringLiteral("Label44"))->text(), f.sim().version, 5000);
        QVERIFY(f.logLines().contains(f.sim().version));

        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.logLines().constLast(), Mtext[MtextId::PortClosed]);
        QVERIFY(!f.form().Pusk_Knopka());
    }

    void unknownCommandAndBadChecksum_areReportedByTheController()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.form().pered_com(QStringLiteral("!ZESy"));
        QVERIFY(f.waitForLog(Mtext[MtextId::CommandRefused]));
        f.sim().faults.badChecksum = true;
        const int before = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(Mtext[MtextId::ChecksumMismatch], 5000, before));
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
        QVERIFY(f.waitForLog(Mtext[MtextId::NoAnswer], 9000));
        QVERIFY2(clock.elapsed() < 8500, "the warning must count from the first command");
        QCOMPARE(f.log().lineColor(), Colors::Red);
    }

    void splitAnswer_givesAChecksumError()
    {
        SimFixture f;
        f.sim().faults.split = true;
        QVERIFY(f.start());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(Mtext[MtextId::ChecksumMismatch], 5000));
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
    }

    void simulatorEnded_stopsTheLinkWithoutBusyLoop()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.pty().close();
        QTRY_VERIFY_WITH_TIMEOUT(!f.form().Pusk_Knopka(), 5000);
        QCOMPARE(f.logLines().constLast(), Mtext[MtextId::PortClosed]);
        QCOMPARE(f.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        // Nothing keeps reporting errors afterwards.
        const int lines = int(f.logLines().size());
        QTest::qWait(300);
        QCOMPARE(int(f.logLines().size()), lines);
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
        QVERIFY(!f.form().Pusk_Knopka());
    }
};

QTEST_MAIN(TestE2eLink)
#include "tst_e2e_link.moc"
