// The simulated controller itself: checksums, refusals, writes that change the next read, and its
// pseudo-terminal behind a fixed path.
#include "link/answerframe.h"
#include "link/wiretext.h"
#include "simcontroller.h"
#include "simpty.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace zent;

namespace {

// Sends one command line and returns the answer text of the single line that comes back.
QString ask(SimController &sim, const QString &command)
{
    // The checksum and line feed are added here, so callers pass the bare command. Failures come
    // back as text starting with "<", which no real answer does because answers begin with "$"; a
    // comparison then shows the reason, for example "<2 outputs>".
    const QVector<SimOutput> out = sim.receive(toWire(withChecksumAndLf(command)));
    if (out.size() != 1)
        return QStringLiteral("<%1 outputs>").arg(out.size());
    // An empty result from checkedAnswer means the checksum did not match, so a caller that gets
    // an answer knows its checksum held.
    const std::optional<QString> answer = checkedAnswer(cutAnswer(fromWire(out.at(0).bytes)));
    return answer ? *answer : QStringLiteral("<bad checksum>");
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Every test builds its own SimController, so stored values and faults never
// carry over from one to the next.
class TestSimController : public QObject {
    Q_OBJECT
private slots:
    void handshake_confirmsTheIdentificationReply()
    {
        SimController sim;
        const QVector<SimOutput> out = sim.receive(toWire(withChecksumAndLf(QStringLiteral("PZENT"))));
        QCOMPARE(out.size(), 1);
        QVERIFY(fromWire(out.at(0).bytes).startsWith(QStringLiteral("$PZENT")));
        QVERIFY(sim.handshakeDone());
    }

    void refusals_data()
    {
        // The rows hold raw bytes instead of command text, because the first one needs a wrong
        // checksum and ask() would append a correct one.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("answer");
        QTest::newRow("bad checksum") << QByteArray("!ZESV00\n") << "$ZESK";
        QTest::newRow("unknown command") << toWire(withChecksumAndLf(QStringLiteral("!ZESy"))) << "$ZESZ";
        // The outer checksum is correct and only the inner one, the 00 before the carriage return,
        // is wrong. The refusal therefore comes from the module level as "$~S", not as the "$ZESK"
        // of a bad outer checksum.
        QTest::newRow("bad module checksum")
            << toWire(withChecksumAndLf(QStringLiteral("!#VLK000u100\r"))) << "$~S";
    }
    void refusals()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, answer);
        SimController sim;
        const QVector<SimOutput> out = sim.receive(line);
        QCOMPARE(out.size(), 1);
        QCOMPARE(*checkedAnswer(cutAnswer(fromWire(out.at(0).bytes))), answer);
    }

    // With writes refused, every command that changes a setting is refused and every read answered;
    // a parameter's write carries its value after the code.
    void refusedWrites_refuseEveryWriteAndAnswerTheReads_data()
    {
        // Two ways of telling a write from a read are covered. The period uses letter case, E to
        // write and e to read. The limited mode uses one code for both: "!ZEX257" reads, while
        // "!ZEX25716" is code 257 followed by the value 16. The read answer "$ZEX2573" is likewise
        // code 257 with the value 3.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("period written") << "!ZESE0050200"
                                        << "$ZESZ";
        QTest::newRow("period read") << "!ZESe"
                                     << "$ZESe0300150";
        QTest::newRow("limited mode written") << "!ZEX25716"
                                              << "$ZEXZ";
        QTest::newRow("limited mode read") << "!ZEX257"
                                           << "$ZEX2573";
    }
    void refusedWrites_refuseEveryWriteAndAnswerTheReads()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        SimController sim;
        sim.faults.refuseWrites = true;
        QCOMPARE(ask(sim, command), answer);
        // Looking into the store as well shows that a refused write left the old value in place,
        // which the refusal text alone would not prove.
        QCOMPARE(sim.store.value(QStringLiteral("X257")), QStringLiteral("3"));
    }

    void pairedBlock_writeChangesTheNextRead_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("expected");
        QTest::newRow("device table") << "!ZESc"
                                      << "!ZESC011002V1"
                                      << "$ZESc011002V1";
        QTest::newRow("period") << "!ZESe"
                                << "!ZESE0050200"
                                << "$ZESe0050200";
        // The first tag names the block and the second already belongs to the content, so the read
        // returns the tag once.
        QTest::newRow("ntp, tag twice") << "!ZECf<ntp>"
                                        << "!ZECF<ntp><ntp><server>a\r</ntp>"
                                        << "$ZECf<ntp><server>a\r</ntp>";
        QTest::newRow("limited mode") << "!ZEX257"
                                      << "!ZEX25716"
                                      << "$ZEX25716";
        // The digit after F picks the slot and the rest is its new content. The read has no slot
        // digit and returns all five entries, each ended by a carriage return, so the row also
        // shows that the other slots keep their numbers.
        QTest::newRow("phone slot")
            << "!ZESf"
            << "!ZESF20000000000000"
            << "$ZESf8916123456710\r0000000000000\r0000000000000\r8800200300401\r0000000000000\r";
    }
    void pairedBlock_writeChangesTheNextRead()
    {
        QFETCH(QString, read);
        QFETCH(QString, write);
        QFETCH(QString, expected);
        SimController sim;
        // This only establishes that one answer with a good checksum came back. Whether the write
        // took effect is decided by the read below, on the same controller.
        QVERIFY(!ask(sim, write).startsWith(QLatin1String("<")));
        QCOMPARE(ask(sim, read), expected);
    }

    void moduleSetpoint_writeThenRead()
    {
        SimController sim;
        // Module messages are wrapped twice: the inner text gets its own checksum and carriage
        // return, then ask() adds the outer checksum and line feed. The "!" is put in front
        // afterwards because it is not part of the inner checksum.
        const QString write =
            QLatin1Char('!') + withChecksumAndCr(QStringLiteral("#VLK000U3205020.0000.0018.0002.0"));
        QVERIFY(ask(sim, write).startsWith(QStringLiteral("$~000U3205020.0000.0018.0002.0")));
        const QString read = ask(sim, QLatin1Char('!') + withChecksumAndCr(QStringLiteral("#VLK000u3")));
        QVERIFY2(read.startsWith(QStringLiteral("$~000u3205020.0000.0018.0002.0")), qPrintable(read));
        // ask() strips only the outer frame, so the module's own carriage return must still end
        // the answer.
        QVERIFY(read.endsWith(QChar(13)));
    }

    void moduleAbsent_answersN()
    {
        SimController sim;
        sim.faults.moduleAbsent = true;
        QCOMPARE(ask(sim, QLatin1Char('!') + withChecksumAndCr(QStringLiteral("#VLK000u1"))),
                 QStringLiteral("$~N"));
    }

    void absentModule_answersNForThatModuleOnly()
    {
        SimController sim;
        sim.faults.absentModule = QStringLiteral("999");
        QCOMPARE(ask(sim, QLatin1Char('!') + withChecksumAndCr(QStringLiteral("#VLK999u9"))),
                 QStringLiteral("$~N"));
        // Module 000 is the control: naming 999 as absent must not silence the others, unlike the
        // moduleAbsent switch.
        QVERIFY(ask(sim, QLatin1Char('!') + withChecksumAndCr(QStringLiteral("#VLK000u9")))
                    .startsWith(QLatin1String("$~000u9")));
    }

    void randomSplit_cutsTheWholeLineIntoPartsAPauseApart()
    {
        SimController sim;
        // The uncut answer is taken before the fault is switched on, as the reference for the
        // joined parts.
        const QByteArray whole = sim.receive(toWire(withChecksumAndLf(QStringLiteral("!ZESV")))).at(0).bytes;
        sim.faults.split = sim.faults.splitRandom = true;
        sim.faults.splitPauseMs = 100;
        for (int run = 0; run < 20; ++run) {
            const QVector<SimOutput> out = sim.receive(toWire(withChecksumAndLf(QStringLiteral("!ZESV"))));
            QVERIFY(out.size() >= 2 && out.size() <= 4);
            QByteArray joined;
            for (int i = 0; i < out.size(); ++i) {
                QVERIFY(!out.at(i).bytes.isEmpty());
                // Delays count from the start of the answer, not from the previous part: three
                // parts have 0, 100 and 200 ms.
                QCOMPARE(out.at(i).delayMs, i * 100);
                joined += out.at(i).bytes;
            }
            QCOMPARE(joined, whole);
        }
    }

    void garbage_alwaysBreaksTheChecksumAndIsRepeatable()
    {
        // Two controllers with the same fault get the same lines in step, so the damage may differ
        // from run to run but must match between them.
        SimController first;
        SimController second;
        first.faults.garbage = second.faults.garbage = true;
        for (int run = 0; run < 50; ++run) {
            const QByteArray line = toWire(withChecksumAndLf(QStringLiteral("!ZESe")));
            const QByteArray bytes = first.receive(line).at(0).bytes;
            QVERIFY(bytes.startsWith('$'));
            QVERIFY(!checkedAnswer(cutAnswer(fromWire(bytes))));
            QCOMPARE(second.receive(line).at(0).bytes, bytes);
        }
    }

    void vanishAfter_sendsThatManyAnswersThenHalfOfTheNextAndTakesNoMore()
    {
        SimController sim;
        sim.faults.vanishAfter = 1;
        const QByteArray write = toWire(withChecksumAndLf(QStringLiteral("!ZESE0050200")));
        const QByteArray read = toWire(withChecksumAndLf(QStringLiteral("!ZESe")));
        QCOMPARE(sim.receive(read).size(), 1);
        // One whole answer was allowed and has now been sent, but the device goes away only during
        // the next one.
        QVERIFY(!sim.takeVanish());
        // The write and a read behind it arrive together: the write is carried out, half of its
        // answer goes out, and the read is lost with the device.
        const QVector<SimOutput> out = sim.receive(write + read);
        QCOMPARE(out.size(), 1);
        const QByteArray full = toWire(withChecksumAndLf(QStringLiteral("$ZESE0050200")));
        // The division rounds down, so an answer of odd length loses the larger part.
        QCOMPARE(out.at(0).bytes, full.left(full.size() / 2));
        QCOMPARE(sim.store.value(QStringLiteral("e")), QStringLiteral("0050200"));
        // takeVanish() reports the event once and clears it, hence the opposite result on the
        // second call.
        QVERIFY(sim.takeVanish());
        QVERIFY(!sim.takeVanish());
        // The fault switches itself off at -1, so the read below is answered in full again.
        QCOMPARE(sim.faults.vanishAfter, -1);
        QCOMPARE(ask(sim, QStringLiteral("!ZESe")), QStringLiteral("$ZESe0050200"));
    }

    // Paced like a line in both directions, the pseudo-terminal still carries every byte, a command
    // written in pieces included, and counts what it carried each way.
    void pacedLine_carriesAndCountsEveryByteBothWays()
    {
        SimController sim;
        SimPty pty(sim);
        QString error;
        QVERIFY2(pty.open(&error), qPrintable(error));
        pty.setPacingBaud(9600);
        // Opened as a client program would. O_NONBLOCK matters because the simulator is served by
        // this thread's event loop: a blocking read would stop the very code that has to send the
        // answer.
        const int tool = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(tool >= 0);
        const QByteArray command = toWire(withChecksumAndLf(QStringLiteral("!ZESe")));
        QCOMPARE(::write(tool, command.constData(), 3), ssize_t(3));
        QCOMPARE(::write(tool, command.constData() + 3, size_t(command.size() - 3)),
                 ssize_t(command.size() - 3));
        QByteArray received;
        // The macro evaluates the lambda repeatedly and processes events in between; received
        // lives outside it, so pieces add up across attempts. Waiting for busy() to clear as well
        // lets the sending finish before the counters are compared.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                char chunk[256];
                const ssize_t n = ::read(tool, chunk, sizeof chunk);
                if (n > 0)
                    received.append(chunk, n);
                return received.endsWith('\n') && !pty.busy();
            }(),
            5000);
        ::close(tool);
        const QByteArray answer = toWire(withChecksumAndLf(QStringLiteral("$ZESe0300150")));
        QCOMPARE(received, answer);
        // The command log keeps the checksum but not the line feed, while the byte counters below
        // include both.
        QCOMPARE(sim.commands(), QStringList{fromWire(command.chopped(1))});
        QCOMPARE(pty.bytesReceived(), qint64(command.size()));
        QCOMPARE(pty.bytesSent(), qint64(answer.size()));
    }

    void linkPath_followsThePseudoTerminalAndGoesWithIt()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("zent-sim"));
        SimController sim;
        SimPty pty(sim);
        pty.setLinkPath(link);
        QString error;
        QVERIFY2(pty.open(&error), qPrintable(error));
        QCOMPARE(pty.portPath(), link);
        QCOMPARE(QFileInfo(link).symLinkTarget(), pty.slavePath());
        pty.close();
        // exists() follows links and is also false for a dangling one, so isSymLink() is needed to
        // show that the link itself is gone.
        QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
        QVERIFY2(pty.comeBack(&error), qPrintable(error));
        // The slave path is asked for anew, since the reopened pseudo-terminal may have another
        // name; the link has to point at the current one.
        QCOMPARE(QFileInfo(link).symLinkTarget(), pty.slavePath());
    }

    void linkPath_overAnOrdinaryFile_isRefusedAndTheFileKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        // Closing flushes the text to disk, so the file has its content before open() meets it.
        file.close();
        SimController sim;
        SimPty pty(sim);
        pty.setLinkPath(path);
        QString error;
        QVERIFY(!pty.open(&error));
        QVERIFY(error.contains(path));
        QVERIFY(!pty.isOpen());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
    }
};

// The guiless main creates a QCoreApplication, which gives the pseudo-terminal tests an event loop
// without needing a display. The moc include that follows is required because the Q_OBJECT class
// is defined in a source file.
QTEST_GUILESS_MAIN(TestSimController)
#include "tst_simcontroller.moc"
