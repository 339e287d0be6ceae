// The real window and serial port against the simulator: handshake, version, no answer, a lost
// device retried and coming back on the same path.
#include "link/linktexts.h"
#include "blocks/liverecords.h"
#include "link/statustext.h"
#include "link/portreconnector.h"
#include "link/serialportio.h"
#include "link/zentlink.h"
#include "simfixture.h"
#include "widgets/logview.h"
#include "widgets/indicatorlamp.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTimer>

using namespace zent;

namespace {

// The real serial port, noting for each open the window asks of it how many ticks of the retry
// timer had come by then.
class CountingPort : public PortIo {
public:
    // Both arguments are kept as references, so the list and the counter must outlive the port.
    // The retry test declares them before its fixture for that reason: locals are destroyed in
    // reverse order, and the port goes first.
    CountingPort(QList<qint64> &opens, const qint64 &ticks) : m_opens(opens), m_ticks(ticks)
    {
        // The window listens to this object and never sees the inner port, so both signals are
        // passed on. Without them received bytes and the loss of the device would stop here, and
        // no retry would follow.
        connect(&m_port, &PortIo::readyRead, this, &PortIo::readyRead);
        connect(&m_port, &PortIo::lost, this, &PortIo::lost);
    }
    bool open(const QString &name, QString *errorText) override
    {
        // Noted before the attempt, so an open that fails counts as well. The retries on a
        // vanished path are such opens.
        m_opens << m_ticks;
        return m_port.open(name, errorText);
    }
    void close() override { m_port.close(); }
    bool isOpen() const override { return m_port.isOpen(); }
    void write(const QByteArray &bytes) override { m_port.write(bytes); }
    QByteArray readAll() override { return m_port.readAll(); }
    void setReadPromptly(bool promptly) override { m_port.setReadPromptly(promptly); }

private:
    SerialPortIo m_port;
    QList<qint64> &m_opens;
    // A reference, so each open reads the count of that moment and not the one at construction.
    const qint64 &m_ticks;
};

}  // namespace

class TestE2eLink : public QObject {
    Q_OBJECT
private slots:
    void handshake_connectsAndShowsTheVersion()
    {
        SimFixture f;
        QVERIFY(f.start());
        // Checked before the handshake is set off, because the handshake adds lines of its own and
        // this would no longer be the last one.
        QCOMPARE(f.logLines().constLast(),
                 statusText[StatusId::PortOpened] + QStringLiteral("  ") + f.pty().portPath());
        f.pty().sendAtGmm();
        QVERIFY(f.waitForLog(statusText[StatusId::Connected]));
        QVERIFY(f.sim().handshakeDone());
        // The Connected line does not mean that the version is already on the label, so the label
        // is polled for up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLabel>(QStringLiteral("Label44"))->text(), f.sim().version, 5000);
        QVERIFY(f.logLines().contains(f.sim().version));

        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        // No wait here: the click must have closed the port and logged it by the time it returns.
        QCOMPARE(f.logLines().constLast(), statusText[StatusId::PortClosed]);
        QVERIFY(!f.window().isStarted());
    }

    void unknownCommandAndBadChecksum_areReportedByTheController()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.window().sendCommand(QStringLiteral("!ZESy"));
        QVERIFY(f.waitForLog(liveRecord(LiveId::Refusal).confirmation));
        f.sim().faults.badChecksum = true;
        const int before = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(checksumMismatchText(), 5000, before));
    }

    // The warning's time is the link's (tst_zentlink): here the order on the real line.
    void noAnswer_warnsForTheFirstCommandThenSendsTheSecond()
    {
        SimFixture f;
        f.sim().faults.noAnswer = true;
        QVERIFY(f.start());
        QStringList events;
        ZentLink &link = f.window().link();
        // Connected after start(), so the opening of the port is not among the events. Only sent
        // bytes are taken; this handler and the next append to one list, which keeps the order
        // between commands and log lines.
        QObject::connect(&link, &ZentLink::traffic, [&](TrafficDirection direction, const QByteArray &bytes) {
            if (direction == TrafficDirection::Sent)
                events << QString::fromLatin1(bytes);
        });
        QObject::connect(&link, &ZentLink::logLine, [&](const QString &text) { events << text; });
        // Two clicks with no event loop between them: the second command is asked for while the
        // first still lacks its answer, so it has to wait its turn.
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(statusText[StatusId::NoAnswer], 15000));
        QCOMPARE(f.log().lineColor(), Colors::Red);
        // The whole list is compared. Had the second command gone out at once, the two commands
        // would stand side by side with the warning after them. There is no further wait, so the
        // second must have been sent by the time the warning is seen.
        QCOMPARE(events,
                 (QStringList{QStringLiteral("!ZESV69\n"), statusText[StatusId::NoAnswer],
                              QStringLiteral("!ZESV69\n")}));
    }

    void splitAnswer_givesAChecksumError()
    {
        SimFixture f;
        f.sim().faults.split = true;
        QVERIFY(f.start());
        f.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QVERIFY(f.waitForLog(checksumMismatchText(), 5000));
        QVERIFY(f.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
    }

    void simulatorEnded_isRetriedWithoutBusyLoopUntilStop()
    {
        qint64 ticks = 0;
        QList<qint64> opens;
        SimFixture f(std::make_unique<CountingPort>(opens, ticks));
        // The retries come from the reconnector's timer, which waits its interval between two.
        auto *retryTimer = f.window().reconnector().findChild<QTimer *>();
        QVERIFY(retryTimer);
        QCOMPARE(retryTimer->interval(), PortReconnector::RetryMs);
        QObject::connect(retryTimer, &QTimer::timeout, [&ticks] { ++ticks; });
        QVERIFY(f.start());
        QCOMPARE(opens.size(), 1);
        const QString path = f.pty().portPath();
        f.pty().close();
        QVERIFY(f.waitForLog(LinkText::Retrying.arg(path)));
        QVERIFY(f.window().isStarted());
        const int lines = int(f.logLines().size());
        QTRY_VERIFY_WITH_TIMEOUT(opens.size() >= 4, 3 * PortReconnector::RetryMs + 10000);
        // One open for each tick of the retry timer, never a second one before the next tick: a
        // loop retrying without a pause would open again and again within one. (The timer's own
        // slot opens before the tick is counted here: the retry of tick n finds n - 1 ticks.)
        for (qsizetype i = 1; i < opens.size(); ++i)
            QVERIFY2(opens.at(i) == i - 1,
                     qPrintable(QStringLiteral("open %1 came at tick %2").arg(i).arg(opens.at(i))));
        // The failed retries said nothing more.
        QCOMPARE(int(f.logLines().size()), lines);
        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.logLines().constLast(), statusText[StatusId::PortClosed]);
        QVERIFY(!f.window().isStarted());
        QCOMPARE(f.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        QVERIFY(!f.window().reconnector().isRetrying());
    }

    void simulatorComingBackOnTheSamePath_reconnectsWithTheHandshake()
    {
        SimFixture f;
        const QString link = f.pty().portPath();
        // The window is given a path other than the slave's own, one that can vanish and be made
        // again under the same name.
        QVERIFY(link != f.pty().slavePath());
        // With this on, the handshake also follows the return of the device; nothing in this test
        // calls sendAtGmm().
        f.pty().setAutoHandshake(true);
        QVERIFY(f.start());
        QVERIFY(f.waitForLog(f.sim().version, 8000));

        // The cable is pulled: the path goes away and the window retries it.
        const int lost = int(f.logLines().size());
        f.pty().close();
        // The start index matters in this test: the opening, the connection and the version are
        // logged twice, and a search from the top would find the first round.
        QVERIFY(f.waitForLog(LinkText::Retrying.arg(link), 5000, lost));
        QVERIFY(!QFileInfo::exists(link));
        QCOMPARE(f.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Red);

        // The device comes back on the same path: started again, the handshake as usual.
        const int back = int(f.logLines().size());
        QString error;
        QVERIFY2(f.pty().comeBack(&error), qPrintable(error));
        QVERIFY(f.waitForLog(statusText[StatusId::PortOpened] + QStringLiteral("  ") + link, 8000, back));
        QVERIFY(f.waitForLog(statusText[StatusId::Connected], 8000, back));
        QVERIFY(f.waitForLog(f.sim().version, 8000, back));
        QCOMPARE(f.widget<IndicatorLamp>(QStringLiteral("Shape1"))->color(), Colors::Lime);
        QCOMPARE(f.widget<QPushButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Стоп"));
        QVERIFY(!f.window().reconnector().isRetrying());
    }

    // The box and the log name the port, the system's reason and, as a hint, the program holding it
    // (here this test's own other handle on it).
    void portHeldByAnotherProgram_isRefusedNamingThePortAndItsHolder()
    {
        SimFixture f;
        QSerialPort other(f.pty().portPath());
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(!f.start());
        QCOMPARE(f.messages.size(), 1);
        const QString text = f.messages.constFirst();
        QVERIFY2(
            text.startsWith(QStringLiteral("Порт занят другой программой: ") + f.pty().portPath() + " ("),
            qPrintable(text));
        const QString holder =
            QStringLiteral("; похоже, его держит %1, PID %2")
                .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15))
                .arg(QCoreApplication::applicationPid());
        QVERIFY2(text.endsWith(holder), qPrintable(text));
        QCOMPARE(f.logLines().filter(text).size(), 1);
        other.close();
        QVERIFY(f.start());
    }

    void missingPort_isNamedInTheBoxAndTheLog()
    {
        SimFixture f;
        f.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("ttyNOSUCH7"));
        f.widget<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.constFirst().startsWith(QStringLiteral("Попытка открыть несуществующий COM-порт: "
                                                                   "/dev/ttyNOSUCH7 (")),
                 qPrintable(f.messages.constFirst()));
        QCOMPARE(f.logLines().filter(f.messages.constFirst()).size(), 1);
        QVERIFY(!f.window().isStarted());
    }
};

// The class is declared in a source file, so its moc output is included below; without it the test
// would not link.
QTEST_MAIN(TestE2eLink)
#include "tst_e2e_link.moc"
