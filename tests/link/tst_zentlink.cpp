// The link on a fake port: sending, framing, the handshake, the no-answer timer, commands refused
// while closed, and retrying a lost port.
#include "fakeportio.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "link/portreconnector.h"
#include "link/wiretext.h"
#include "link/zentlink.h"
#include "zentlinktestaccess.h"

#include <QSignalSpy>
#include <QTest>

using namespace zent;

namespace {

// The line of the answer a spy on answerReceived caught at index.
QString lineOf(const QSignalSpy &answers, qsizetype index)
{
    // The signal's argument 0 is the answer and argument 1 the origin of the command it belongs
    // to; the tests below read both by these positions.
    return answers.at(index).at(0).value<ReceivedAnswer>().line;
}

}  // namespace

// Most tests feed bytes to the fake port and then call onLineQuiet or onAnswerOverdue themselves
// through ZentLinkTestAccess, so that they need not wait for the timers. A few let the event loop
// run to see the real timers fire.
class TestZentLink : public QObject {
    Q_OBJECT

    FakePortIo *port = nullptr;
    // The link owns the fake port, so the raw pointer beside it is valid just as long as this link
    // lives.
    std::unique_ptr<ZentLink> link;

private slots:
    // Qt Test calls this before each test function and each data row, so no queue, buffer or timer
    // carries over from one to the next.
    void init()
    {
        auto fake = std::make_unique<FakePortIo>();
        port = fake.get();
        // The raw pointer has to be taken before this move, which leaves "fake" empty. The
        // assignment also destroys the link of the previous test together with its port.
        link = std::make_unique<ZentLink>(std::move(fake));
        QVERIFY(link->open(QStringLiteral("/dev/ttyFAKE0"), nullptr));
    }

    void sendCommand_writesTextChecksumAndLf()
    {
        link->sendCommand(QStringLiteral("!ZESV"));
        // The character codes of "!ZESV" add up to 361, which is 0x169; the low byte gives the
        // "69".
        QCOMPARE(port->takeWritten(), QByteArray("!ZESV69\n"));
        QVERIFY(ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void sendCommand_whileClosed_sendsNothingAndStartsNoTimer()
    {
        link->close();
        link->sendCommand(QStringLiteral("!ZESV"));
        QVERIFY(port->takeWritten().isEmpty());
        // A running timer here would later report a missing answer to a command that was never
        // sent.
        QVERIFY(!ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void commandsWhileClosed_logOneRedLinePerTurn_data()
    {
        QTest::addColumn<QList<CommandOrigin>>("origins");
        QTest::addColumn<int>("lines");
        QTest::newRow("one command") << QList<CommandOrigin>{CommandOrigin::Window} << 1;
        QTest::newRow("one click's several commands")
            << QList<CommandOrigin>{CommandOrigin::Window, CommandOrigin::Window, CommandOrigin::Window} << 1;
        // The poll is silent on a closed port, and the row after this one shows that it does not
        // use up the line that a command in the same turn is due.
        QTest::newRow("the polling tick") << QList<CommandOrigin>{CommandOrigin::StatePoll} << 0;
        QTest::newRow("a tick, then a command")
            << QList<CommandOrigin>{CommandOrigin::StatePoll, CommandOrigin::Window} << 1;
    }
    void commandsWhileClosed_logOneRedLinePerTurn()
    {
        QFETCH(QList<CommandOrigin>, origins);
        QFETCH(int, lines);
        link->close();
        // The spy is made after close(), so whatever closing may log is not counted.
        QSignalSpy log(link.get(), &ZentLink::logLine);
        for (CommandOrigin origin : origins)
            link->sendCommand(QStringLiteral("!ZESV"), origin);
        QCOMPARE(log.size(), lines);
        for (const QList<QVariant> &line : std::as_const(log)) {
            QCOMPARE(line.at(0).toString(), LinkText::PortNotOpen);
            QCOMPARE(line.at(1).value<ColorRef>(), Colors::Red);
        }
        QVERIFY(port->takeWritten().isEmpty());
        // The next click, after the event loop has turned, is told again.
        QCoreApplication::processEvents();
        // Without processEvents() above, this command would fall in the same turn as the loop and
        // add no line. In the polling row the count goes from 0 to 1.
        link->sendCommand(QStringLiteral("!ZESV"));
        QCOMPARE(log.size(), lines + 1);
    }

    void reconnector_retriesUntilThePortOpensThenStops()
    {
        PortReconnector reconnector(*link);
        QSignalSpy reconnected(&reconnector, &PortReconnector::reconnected);
        port->vanish();
        // While this text is set the fake refuses to open. Clearing it further down lets the next
        // attempt through.
        port->failOpenWith = QStringLiteral("Попытка открыть несуществующий COM-порт");
        reconnector.start(QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(reconnector.isRetrying());
        // The attempt is made by hand instead of waiting for the reconnector's own timing. A
        // failed one must leave it retrying and emit nothing.
        reconnector.retry();
        QVERIFY(!link->isOpen());
        QCOMPARE(reconnected.size(), 0);
        QVERIFY(reconnector.isRetrying());

        port->failOpenWith.clear();
        reconnector.retry();
        QVERIFY(link->isOpen());
        // The port opened is the one given to start(), not the "/dev/ttyFAKE0" that init() opened.
        QCOMPARE(port->openedName, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(reconnected.size(), 1);
        QVERIFY(!reconnector.isRetrying());
    }

    void reconnector_stoppedOpensNothing()
    {
        PortReconnector reconnector(*link);
        QSignalSpy reconnected(&reconnector, &PortReconnector::reconnected);
        port->vanish();
        reconnector.start(QStringLiteral("/dev/ttyUSB0"));
        reconnector.stop();
        // The fake has no open error set here, so an attempt would succeed; the link stays closed
        // because stop() makes retry() do nothing.
        reconnector.retry();
        QVERIFY(!link->isOpen());
        QCOMPARE(reconnected.size(), 0);
    }

    void sendCommand_withConfirmationInBuffer_goesOutBare()
    {
        // The confirmation is fed but not framed, so it still lies in the buffer when the command
        // is sent. That is the condition under which the command goes out without checksum and LF.
        port->feed(QByteArray("$") + IdentificationReply + "3A\n");
        link->sendCommand(QStringLiteral("!ZESV"));
        QCOMPARE(port->takeWritten(), QByteArray("!ZESV"));
    }

    void secondCommand_waitsAndDoesNotRestartTheAnswerTimer()
    {
        link->sendCommand(QStringLiteral("!ZESV"));
        const QTimer &timer = ZentLinkTestAccess::answerTimer(*link);
        // Some of the 7 s run out first, so that a restart would show.
        QTRY_VERIFY(timer.remainingTime() < timer.interval() - 100);
        // With 7000 ms in all, less than 6900 is left by now. A restart would put the remaining
        // time back near 7000, above this value, and fail the comparison below.
        const int before = timer.remainingTime();
        link->sendCommand(QStringLiteral("!ZESc"));
        QVERIFY(ZentLinkTestAccess::answerTimer(*link).remainingTime() <= before);
    }

    void chunks_restartTheFramingTimerAndJoinInOneBuffer()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        port->feed("$ZES");
        QVERIFY(ZentLinkTestAccess::quietTimer(*link).isActive());
        port->feed("V1.0");
        QCOMPARE(link->receivedText(), QStringLiteral("$ZESV1.0"));
        QVERIFY(answers.isEmpty());
        // Stands in for the quiet timer running out: the buffer is closed as one answer and
        // emptied, and the timer is stopped.
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(answers.size(), 1);
        // The line is passed on even when its check fails; the text beside it then stays unset,
        // which is how a receiver can tell.
        QCOMPARE(lineOf(answers, 0), QStringLiteral("$ZESV1.0"));
        // No checksum: the line fails its check.
        QVERIFY(!answers.at(0).at(0).value<ReceivedAnswer>().text);
        QVERIFY(link->receivedText().isEmpty());
        QVERIFY(!ZentLinkTestAccess::quietTimer(*link).isActive());
    }

    void framing_firesOnceAfterTheQuietThatFollowsTheLastChunk()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        const QTimer &quiet = ZentLinkTestAccess::quietTimer(*link);
        port->feed("$ZE");
        QVERIFY(quiet.isActive());
        QCOMPARE(quiet.interval(), ZentLink::QuietMs);
        // The next chunk comes while the line's quiet is still counted: one buffer, timed anew.
        port->feed("Sa030");
        QVERIFY(answers.isEmpty());
        QVERIFY(quiet.isActive());
        QCOMPARE(quiet.interval(), ZentLink::QuietMs);
        // Nothing is called by hand here: wait() runs the event loop until the link's own timer
        // closes the buffer. The 5000 ms are just an upper limit for a slow machine.
        QVERIFY(answers.wait(5000));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(lineOf(answers, 0), QStringLiteral("$ZESa030"));
        QVERIFY(!quiet.isActive());
    }

    void handshake_repliesThenLogsAndAsksForTheVersion()
    {
        QSignalSpy logs(link.get(), &ZentLink::logLine);
        port->feed("at+gmm\r\n");
        ZentLinkTestAccess::onLineQuiet(*link);
        // takeWritten() also empties the record, so the check at the end of this test sees the
        // version request alone.
        QCOMPARE(port->takeWritten(), toWire(withChecksumAndLf(QLatin1String(IdentificationReply))));
        QVERIFY(logs.isEmpty());

        // "XX" is no hexadecimal checksum, yet the confirmation is accepted: it is recognised
        // without its checksum being verified.
        port->feed(QByteArray("$") + IdentificationReply + "XX\n");
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.at(0).at(0).toString(), statusText[StatusId::Connected]);
        QCOMPARE(port->takeWritten(), QByteArray("!ZESV69\n"));
    }

    void atGmmAndConfirmationTogether_countAsAtGmm()
    {
        QSignalSpy logs(link.get(), &ZentLink::logLine);
        // The confirmation comes first in the buffer, but the "at+gmm" after it wins: the link
        // answers with its identification again and does not log a connection.
        port->feed(QByteArray("$") + IdentificationReply + "XX\nat+gmm\r\n");
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(port->takeWritten(), toWire(withChecksumAndLf(QLatin1String(IdentificationReply))));
        QVERIFY(logs.isEmpty());
    }

    void unknownText_isDroppedSilently()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        // This text is neither an answer nor part of the handshake. It must still leave the
        // buffer, or it would stand in front of the next answer.
        port->feed("hello\r\n");
        ZentLinkTestAccess::onLineQuiet(*link);
        QVERIFY(answers.isEmpty());
        QVERIFY(link->receivedText().isEmpty());
    }

    void anyReception_stopsTheAnswerTimer()
    {
        link->sendCommand(QStringLiteral("!ZESV"));
        // Even text that answers nothing shows that the other side is alive, so the no-answer
        // warning is called off.
        port->feed("junk");
        ZentLinkTestAccess::onLineQuiet(*link);
        QVERIFY(!ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void answerTimer_logsNoAnswerInRedOnce()
    {
        QSignalSpy logs(link.get(), &ZentLink::logLine);
        link->sendCommand(QStringLiteral("!ZESV"));
        ZentLinkTestAccess::onAnswerOverdue(*link);
        QCOMPARE(logs.size(), 1);
        QCOMPARE(logs.at(0).at(0).toString(), statusText[StatusId::NoAnswer]);
        QCOMPARE(logs.at(0).at(1).value<ColorRef>(), Colors::Red);
        // Nothing was queued, so the timer stays off after the warning. With a command waiting it
        // would start again for that one.
        QVERIFY(!ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void floodPast64K_isDroppedWithOneLogLineGivingItsSize()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        QSignalSpy logs(link.get(), &ZentLink::logLine);
        QSignalSpy unanswered(link.get(), &ZentLink::unanswered);
        link->sendCommand(QStringLiteral("!ZESc"), CommandOrigin::Bulk);
        port->takeWritten();
        QByteArray burst(1 << 20, 'x');
        // The flood begins like a proper answer to the command on the line, so that dropping it is
        // not merely a case of unknown text. The size is now 1048576 + 5 = 1048581 bytes.
        burst.prepend("$ZESc");
        // Fed in 257 pieces, the last of 5 bytes, as mid() stops at the end of the array. The
        // buffer limit thus has to hold across many receptions.
        for (int i = 0; i < burst.size(); i += 4096)
            port->feed(burst.mid(i, 4096));
        QVERIFY(link->receivedText().size() <= ZentLink::MaxBuffer);
        ZentLinkTestAccess::onLineQuiet(*link);
        QVERIFY(answers.isEmpty());
        QCOMPARE(logs.size(), 1);
        // The line must name all 1048581 bytes, so bytes that were thrown away on arrival have to
        // be counted too.
        QVERIFY(logs.at(0).at(0).toString().contains(QString::number(burst.size())));
        QCOMPARE(logs.at(0).at(1).value<ColorRef>(), Colors::Red);
        // The sender of the dropped answer is told through the same signal as for a missing one,
        // with its origin, so that it does not go on waiting.
        QCOMPARE(unanswered.size(), 1);
        QCOMPARE(unanswered.at(0).at(0).value<CommandOrigin>(), CommandOrigin::Bulk);
        // The line is usable again at once.
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESV1.0"))));
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(answers.size(), 1);
    }

    void commandWhileAnAnswerIsAwaited_waitsForIt()
    {
        link->sendCommand(QStringLiteral("!ZESc"));
        link->sendCommand(QStringLiteral("!ZESf"));
        QCOMPARE(port->takeLines(), QStringList{QStringLiteral("!ZESc") + checksum(QStringLiteral("!ZESc"))});
        // The command on the line is not counted as queued; the second one alone is.
        QCOMPARE(link->queued(), 1);
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESc0"))));
        // Handling the answer frees the line, and the waiting command goes out within the same
        // call, with the answer timer running for it.
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(port->takeLines(), QStringList{QStringLiteral("!ZESf") + checksum(QStringLiteral("!ZESf"))});
        QVERIFY(link->isAwaiting());
        QVERIFY(ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void answer_goesToWhoeverSentItsCommand()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        link->sendCommand(QStringLiteral("!ZESV"), CommandOrigin::Window);
        // This command waits in the queue with its origin. It is sent when the first answer is
        // framed, so the second answer is matched to Bulk.
        link->sendCommand(QStringLiteral("!ZESe"), CommandOrigin::Bulk);
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESV1.0"))));
        ZentLinkTestAccess::onLineQuiet(*link);
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESe0010020"))));
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0).at(1).value<CommandOrigin>(), CommandOrigin::Window);
        QCOMPARE(answers.at(1).at(1).value<CommandOrigin>(), CommandOrigin::Bulk);
    }

    void twoAnswersInOneBuffer_areHandledInOrder_theLastAnsweringTheCommandOnTheLine()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        link->sendCommand(QStringLiteral("!ZESe"), CommandOrigin::Bulk);
        // Both lines arrive before the quiet, so one buffer holds two answers. The first was not
        // asked for by the Bulk command and is reported under Window.
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESV1.0"))
                          + withChecksumAndLf(QStringLiteral("$ZESe0010020"))));
        ZentLinkTestAccess::onLineQuiet(*link);
        QCOMPARE(answers.size(), 2);
        // The line keeps its checksum and loses just the LF: "$ZESV1.0" adds up to 507, or 0x1FB,
        // so it reads "$ZESV1.0FB". The text compared below is without the checksum as well.
        QCOMPARE(lineOf(answers, 0), withChecksumAndLf(QStringLiteral("$ZESV1.0")).chopped(1));
        QCOMPARE(answers.at(0).at(0).value<ReceivedAnswer>().text, QStringLiteral("$ZESV1.0"));
        QCOMPARE(answers.at(0).at(1).value<CommandOrigin>(), CommandOrigin::Window);
        QCOMPARE(answers.at(1).at(1).value<CommandOrigin>(), CommandOrigin::Bulk);
    }

    void noAnswerWarning_givesUpOnTheCommandAndSendsTheNext()
    {
        QSignalSpy unanswered(link.get(), &ZentLink::unanswered);
        link->sendCommand(QStringLiteral("!ZESc"), CommandOrigin::Bulk);
        link->sendCommand(QStringLiteral("!ZESV"));
        // Removes the first command from the record, so that the check after the timeout sees what
        // the timeout itself sent.
        port->takeWritten();
        // Giving up does three things in one call: it reports the origin of the command, sends the
        // next in the queue and starts the timer for it.
        ZentLinkTestAccess::onAnswerOverdue(*link);
        QCOMPARE(unanswered.size(), 1);
        QCOMPARE(unanswered.at(0).at(0).value<CommandOrigin>(), CommandOrigin::Bulk);
        QCOMPARE(port->takeWritten(), QByteArray("!ZESV69\n"));
        QVERIFY(ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void statePoll_waitsInTheQueueAtMostOnce()
    {
        link->sendCommand(QStringLiteral("!ZESc"));
        link->sendCommand(QStringLiteral("!ZEST"), CommandOrigin::StatePoll);
        link->sendCommand(QStringLiteral("!ZEST"), CommandOrigin::StatePoll);
        link->sendCommand(QStringLiteral("!ZECW01"));
        // "!ZESc" is on the line, so the queue holds one poll and "!ZECW01". The second poll is
        // dropped because one already waits; otherwise polls would pile up behind a slow answer.
        QCOMPARE(link->queued(), 2);
    }

    void close_forgetsTheQueueAndTheAwaitedAnswer()
    {
        link->sendCommand(QStringLiteral("!ZESc"));
        link->sendCommand(QStringLiteral("!ZESf"));
        // Half an answer is left in the buffer on purpose. If close() kept it, it would be joined
        // to the first bytes received after the next opening.
        port->feed("$ZES");
        link->close();
        QVERIFY(!link->isAwaiting());
        QCOMPARE(link->queued(), 0);
        QVERIFY(link->receivedText().isEmpty());
        QVERIFY(!ZentLinkTestAccess::quietTimer(*link).isActive());
        QVERIFY(!ZentLinkTestAccess::answerTimer(*link).isActive());
    }

    void verifiedLineEnd_closesTheAnswerAfterAShortQuiet_elseTheLongOne()
    {
        // No command is awaited in this test, so even a complete, checked line gets the short
        // quiet and not the immediate framing tested further down.
        port->feed(toWire(QStringLiteral("$ZESa030")));
        QCOMPARE(ZentLinkTestAccess::quietTimer(*link).interval(), ZentLink::QuietMs);
        // The codes of "$ZESa030" add up to 522, or 0x20A, so "0A" and an LF arrive. The timer is
        // set anew at each reception, from what the buffer then ends with.
        port->feed(toWire(checksum(QStringLiteral("$ZESa030")) + QLatin1Char('\n')));
        QCOMPARE(ZentLinkTestAccess::quietTimer(*link).interval(), ZentLink::LineEndQuietMs);
        // More text after the line end: back to the quiet rule.
        port->feed("$ZE");
        QCOMPARE(ZentLinkTestAccess::quietTimer(*link).interval(), ZentLink::QuietMs);
    }

    // The answer to the command on the line is handled as soon as it has come whole and checked;
    // anything else keeps the short quiet after a checked line end, or the long one.
    void awaitedAnswer_isFramedAtOnce_anythingElseAfterItsQuiet_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("quietMs");
        const auto line = [](const char *text) { return toWire(withChecksumAndLf(QLatin1String(text))); };
        // An awaited answer repeats the command with '$' in place of '!': "!ZESc" is answered by
        // "$ZESc" and data. A quiet of 0 stands for framing at once.
        QTest::newRow("the awaited answer") << QStringLiteral("!ZESc") << line("$ZESc03000121") << 0;
        QTest::newRow("tagged") << QStringLiteral("!ZECf<ftp>") << line("$ZECf<ftp><enable>1\r</ftp>") << 0;
        QTest::newRow("parameter") << QStringLiteral("!ZEX257") << line("$ZEX2573") << 0;
        // Module commands are matched differently: "#VLK" is not repeated, and "$~" is followed by
        // the "000u1" of the command.
        QTest::newRow("module answer") << QStringLiteral("!#VLK000u1C5\r") << line("$~000u1202020.0A\r") << 0;
        QTest::newRow("version after the handshake") << QStringLiteral("!ZESV") << line("$ZESVv3.07") << 0;
        QTest::newRow("noise before the awaited answer")
            << QStringLiteral("!ZESe") << QByteArray("~~") + line("$ZESe0300150") << 0;
        // The line verifies but begins with "$ZESe", not "$ZESc". It is not taken for the awaited
        // answer, so the short quiet leaves time for that one to follow.
        QTest::newRow("a late answer to another command")
            << QStringLiteral("!ZESc") << line("$ZESe0300150") << int(ZentLink::LineEndQuietMs);
        QTest::newRow("refused") << QStringLiteral("!ZESc") << line("$ZESZ") << int(ZentLink::LineEndQuietMs);
        QTest::newRow("checksum refused")
            << QStringLiteral("!ZESc") << line("$ZESK") << int(ZentLink::LineEndQuietMs);
        QTest::newRow("module status")
            << QStringLiteral("!#VLK000u1C5\r") << line("$~N") << int(ZentLink::LineEndQuietMs);
        // The last two characters before the LF are "00", while "$ZESc03" adds up to 476, or
        // 0x1DC. The check fails, and the line end counts for nothing.
        QTest::newRow("a line that does not verify")
            << QStringLiteral("!ZESc") << QByteArray("$ZESc0300\n") << int(ZentLink::QuietMs);
        // A new line has begun behind the checked one, so the buffer no longer ends at a line end
        // and the long quiet applies.
        QTest::newRow("the awaited answer and more")
            << QStringLiteral("!ZESc") << line("$ZESc0300") + "$ZE" << int(ZentLink::QuietMs);
        // The confirmation keeps the long quiet although its line verifies and begins like the
        // command sent.
        QTest::newRow("confirmation of the handshake")
            << QStringLiteral("PZENT") << line("$PZENT") << int(ZentLink::QuietMs);
    }

    void awaitedAnswer_isFramedAtOnce_anythingElseAfterItsQuiet()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, received);
        QFETCH(int, quietMs);
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        link->sendCommand(command);
        port->feed(received);
        const QTimer &quiet = ZentLinkTestAccess::quietTimer(*link);
        // Even with an interval of 0 the timer is started rather than the answer handled inside
        // the reception. The event loop has not run yet, so no signal has been emitted.
        QVERIFY(quiet.isActive());
        QCOMPARE(quiet.interval(), quietMs);
        QVERIFY(answers.isEmpty());
    }

    void awaitedAnswer_arrivingInPieces_isFramedWhenItsLastByteComes()
    {
        QSignalSpy answers(link.get(), &ZentLink::answerReceived);
        link->sendCommand(QStringLiteral("!ZESc"), CommandOrigin::Bulk);
        const QByteArray answer = toWire(withChecksumAndLf(QStringLiteral("$ZESc03000121234350002V101")));
        // Stops one byte short of the end. The last piece fed here completes the checksum, and
        // even then the interval must not be 0: the LF is needed too.
        for (qsizetype i = 0; i + 1 < answer.size(); ++i) {
            port->feed(answer.mid(i, 1));
            QVERIFY(ZentLinkTestAccess::quietTimer(*link).interval() != 0);
        }
        port->feed(answer.right(1));
        QCOMPARE(ZentLinkTestAccess::quietTimer(*link).interval(), 0);
        // The event loop lets the zero timer fire, which frames the answer, delivers it under its
        // origin and ends the wait for it.
        QVERIFY(answers.wait(5000));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(1).value<CommandOrigin>(), CommandOrigin::Bulk);
        QVERIFY(!link->isAwaiting());
    }

    // The polling answer, every second while the tab shows, may be read in batches; any other
    // awaited answer is read as it comes, and nothing is once none is awaited.
    void portReadsPromptlyOnlyWhileAnAnswerOtherThanThePollIsAwaited()
    {
        QVERIFY(!port->readsPromptly);
        link->sendCommand(QStringLiteral("!ZESc"), CommandOrigin::Bulk);
        QVERIFY(port->readsPromptly);
        port->feed(toWire(withChecksumAndLf(QStringLiteral("$ZESc0"))));
        ZentLinkTestAccess::onLineQuiet(*link);
        QVERIFY(!port->readsPromptly);
        link->sendCommand(QStringLiteral("!ZEST"), CommandOrigin::StatePoll);
        QVERIFY(!port->readsPromptly);
        // Queued behind the poll, so it changes nothing about the reading until the poll is given
        // up below.
        link->sendCommand(QStringLiteral("!ZESV"));
        ZentLinkTestAccess::onAnswerOverdue(*link);  // the poll given up: the version request goes out
        QVERIFY(port->readsPromptly);
        link->close();
        QVERIFY(!port->readsPromptly);
    }

    void vanishedDevice_isReported()
    {
        QSignalSpy lost(link.get(), &ZentLink::portLost);
        port->vanish();
        // The loss is reported once, and the link already counts as closed, so commands sent from
        // then on are refused as in the tests above.
        QCOMPARE(lost.size(), 1);
        QVERIFY(!link->isOpen());
    }
};

// The test runs with a QCoreApplication and no window system; its event loop is what the timers,
// wait() and processEvents() above depend on.
QTEST_GUILESS_MAIN(TestZentLink)
#include "tst_zentlink.moc"
