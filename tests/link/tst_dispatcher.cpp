// Cutting answers out of buffers, the checksum check and the routing table.
#include "link/dispatcher.h"
#include "link/answerframe.h"
#include "link/statustext.h"
#include "link/commandheads.h"
#include "link/wiretext.h"

#include <QTest>

using zent::AnswerRoutes;
using zent::checkedAnswer;
using zent::checksum;
using zent::ColorRef;
using zent::CommandCount;
using zent::commandHead;
using zent::CommandId;
using zent::dispatchAnswer;
using zent::LogFn;
using zent::missingRoutes;
using zent::StatusCount;
using zent::StatusId;
using zent::statusText;
using zent::withChecksumAndLf;
namespace Colors = zent::Colors;

namespace {

// Routes that record which handler ran with which text.
struct Recorder {
    // One entry per call, as name:answer, such as levelTimeout:$ZESa030; phoneSlotConfirmed has no
    // argument and is stored bare.
    QStringList calls;
    QStringList logs;
    AnswerRoutes routes;

    // The handlers hold this object's address, so a Recorder must stay where it was built: a
    // copy's routes would go on writing into the first one's calls.
    Recorder()
    {
        // Makes a handler for a name. The pointer is copied into the handler, not the characters,
        // so pass string literals, which live as long as the program.
        auto rec = [this](const char *name) {
            return [this, name](const QString &a) { calls << QLatin1String(name) + QLatin1Char(':') + a; };
        };
        routes.moduleAnswer = rec("moduleAnswer");
        routes.limitedMode = rec("limitedMode");
        routes.parameterByCode = rec("parameterByCode");
        routes.levelTimeout = rec("levelTimeout");
        routes.pollingPeriod = rec("pollingPeriod");
        routes.tcpBlock = rec("tcpBlock");
        routes.ftpBlock = rec("ftpBlock");
        routes.ntpBlock = rec("ntpBlock");
        routes.phoneSlotConfirmed = [this] { calls << QStringLiteral("phoneSlotConfirmed"); };
        routes.phoneBlock = rec("phoneBlock");
        routes.updateServer = rec("updateServer");
        routes.koralPcBlock = rec("koralPcBlock");
        routes.alarmModes = rec("alarmModes");
        routes.stateAnswer = rec("stateAnswer");
        routes.outputAnswer = rec("outputAnswer");
        routes.pumpControl = rec("pumpControl");
        routes.deviceTable = rec("deviceTable");
        routes.koralKBlock = rec("koralKBlock");
        routes.showVersion = rec("showVersion");
    }
    // The returned function points back to this Recorder and must not outlive it. Any colour but
    // Red is written as [blue], so tests can compare text and colour in one string.
    LogFn log()
    {
        return [this](const QString &text, ColorRef color) {
            logs << text + (color == Colors::Red ? QStringLiteral(" [red]") : QStringLiteral(" [blue]"));
        };
    }
    // The handler names called, without their arguments.
    QStringList handlers() const
    {
        QStringList names;
        for (const QString &c : calls)
            names << c.section(QLatin1Char(':'), 0, 0);
        return names;
    }
};

QString line(const QString &answerText)
{
    return withChecksumAndLf(answerText);
}

}  // namespace

// Follows an answer through cutting, the checksum check and the choice of handler and log line. A
// Recorder stands in for real handlers, so a test sees both what ran and what was logged.
class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    // A run starts at $ and lasts to the next LF, which is dropped, or to the end of the buffer.
    // Characters outside a run vanish. Plain literals work in these rows since Qt Test turns a
    // const char * into a QString.
    void cutAnswer_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare line") << "$ZESe03015\n"
                                   << "$ZESe03015";
        // A \x escape takes in every hex digit that follows, so the noise continues with q; a
        // letter from a to f would change the character.
        QTest::newRow("noise around") << "x\x01q$ZESe03015\nzz"
                                      << "$ZESe03015";
        QTest::newRow("no LF runs to the end") << "ab$ZESe"
                                               << "$ZESe";
        // Both lines come out as one text with no LF between, so a later checksum check can't tell
        // that there were two.
        QTest::newRow("two runs are joined") << "$A1\n--$B2\n"
                                             << "$A1$B2";
        QTest::newRow("dollar inside a run is ordinary") << "$Z$E\n"
                                                         << "$Z$E";
        QTest::newRow("nothing") << "at+gmm\r\n"
                                 << "";
    }
    void cutAnswer()
    {
        QFETCH(QString, buffer);
        QFETCH(QString, expected);
        QCOMPARE(zent::cutAnswer(buffer), expected);
    }

    // checkedAnswer expects the text as cutAnswer leaves it, without the LF, hence chopped(1) in
    // the rows.
    void checkedAnswer_rejectsWrongOrShortChecksums_data()
    {
        QTest::addColumn<QString>("collected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << withChecksumAndLf(QStringLiteral("$ZESV1.0")).chopped(1) << true;
        QTest::newRow("lower-case hex digits") << QStringLiteral("$#VLK000u146\rde") << false;
        QTest::newRow("upper-case hex digits")
            << QStringLiteral("$#VLK000u146\r") + checksum(QStringLiteral("$#VLK000u146\r")) << true;
        QTest::newRow("CR before LF")
            << withChecksumAndLf(QStringLiteral("$ZESV1.0")).chopped(1) + QChar(13) << false;
        QTest::newRow("one character") << "$" << false;
        QTest::newRow("empty") << "" << false;
    }
    void checkedAnswer_rejectsWrongOrShortChecksums()
    {
        QFETCH(QString, collected);
        QFETCH(bool, valid);
        QCOMPARE(checkedAnswer(collected).has_value(), valid);
    }

    // The letter at index 4 picks the route, unless ~ or a parameter's X comes earlier in the
    // text. In pairs such as A and a, or E and e, both letters reach the same handler, but the
    // capital also logs a blue line.
    void routing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("logLine");
        const QString none;
        QTest::newRow("~ module") << "$~000u1xx"
                                  << "moduleAnswer" << none;
        // This has three characters, fewer than the five that other answers need, so ~ must be
        // recognised before the length is tested.
        QTest::newRow("~ short status") << "$~N"
                                        << "moduleAnswer" << none;
        // With X at index 3, the three digits that follow choose the route: 257 has its own
        // handler, 012 goes to parameterByCode, and abc is dropped without a log.
        QTest::newRow("X 257") << "$ZEX25716"
                               << "limitedMode" << none;
        QTest::newRow("X 012") << "$ZEX012abc"
                               << "parameterByCode" << none;
        QTest::newRow("X letters") << "$ZEXabc1" << none << none;
        QTest::newRow("A") << "$ZESA030"
                           << "levelTimeout" << statusText[StatusId::LevelTimeoutChanged] + " [blue]";
        QTest::newRow("C") << "$ZESC" << none << statusText[StatusId::ConfigurationSet] + " [blue]";
        QTest::newRow("D") << "$ZECD" << none << statusText[StatusId::DateTimeSet] + " [blue]";
        QTest::newRow("E") << "$ZESE0300150"
                           << "pollingPeriod" << statusText[StatusId::PeriodChanged] + " [blue]";
        // With two tags one handler runs: here tcp rather than ftp, and in the next row ftp rather
        // than ntp.
        QTest::newRow("F tcp") << "$ZECF<tcp><ftp>"
                               << "tcpBlock" << statusText[StatusId::TcpSet] + " [blue]";
        QTest::newRow("F ftp") << "$ZECF<ftp><ntp>"
                               << "ftpBlock" << statusText[StatusId::FtpSet] + " [blue]";
        QTest::newRow("F ntp") << "$ZECF<ntp>"
                               << "ntpBlock" << statusText[StatusId::NtpSet] + " [blue]";
        // Without a tag F and f part ways: F calls phoneSlotConfirmed, which gets no text, and f
        // calls phoneBlock with the answer.
        QTest::newRow("F no tag") << "$ZESF1"
                                  << "phoneSlotConfirmed" << none;
        QTest::newRow("J") << "$ZESJ" << none << statusText[StatusId::FirmwareUpdate] + " [blue]";
        QTest::newRow("K") << "$ZESK" << none << statusText[StatusId::ChecksumMismatch] + " [red]";
        QTest::newRow("L") << "$ZESLa\rb\rc\r1\r"
                           << "updateServer" << statusText[StatusId::UpdateServerChanged] + " [blue]";
        // The text is spelled out instead of read from statusText, so a change of this wording
        // fails the row.
        QTest::newRow("M") << "$ZESM" << none << "Настройки КОРАЛ-К установлены [blue]";
        QTest::newRow("P") << "$ZESP1"
                           << "koralPcBlock" << statusText[StatusId::KoralPcSet] + " [blue]";
        QTest::newRow("R") << "$ZECR11110000"
                           << "alarmModes" << statusText[StatusId::AlarmModesSet] + " [blue]";
        QTest::newRow("T") << "$ZEST00"
                           << "stateAnswer" << none;
        QTest::newRow("W") << "$ZECW01Y"
                           << "outputAnswer" << none;
        QTest::newRow("X at 5") << "$ZESX1"
                                << "pumpControl" << statusText[StatusId::PumpControlSet] + " [blue]";
        QTest::newRow("Z") << "$ZESZ" << none << statusText[StatusId::CommandRefused] + " [red]";
        QTest::newRow("a") << "$ZESa030"
                           << "levelTimeout" << none;
        QTest::newRow("c") << "$ZESc00V"
                           << "deviceTable" << none;
        QTest::newRow("e") << "$ZESe0300150"
                           << "pollingPeriod" << none;
        QTest::newRow("f tcp") << "$ZECf<tcp>"
                               << "tcpBlock" << none;
        QTest::newRow("f ftp") << "$ZECf<ftp>"
                               << "ftpBlock" << none;
        QTest::newRow("f ntp") << "$ZECf<ntp>"
                               << "ntpBlock" << none;
        QTest::newRow("f no tag") << "$ZESf"
                                  << "phoneBlock" << none;
        QTest::newRow("l") << "$ZESl"
                           << "updateServer" << none;
        QTest::newRow("m") << "$ZESm"
                           << "koralKBlock" << none;
        QTest::newRow("p") << "$ZESp"
                           << "koralPcBlock" << none;
        QTest::newRow("r") << "$ZECr"
                           << "alarmModes" << none;
        QTest::newRow("x") << "$ZESx0"
                           << "pumpControl" << none;
        QTest::newRow("Q reset logs nothing") << "$ZECQ" << none << none;
        QTest::newRow("shorter than five") << "$ZE" << none << none;
    }
    void routing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, handler);
        QFETCH(QString, logLine);
        Recorder r;
        dispatchAnswer(line(answer), r.routes, r.log());
        // QCOMPARE leaves the test on failure, so calls surely has an entry when constFirst() is
        // reached below.
        QCOMPARE(r.handlers(), handler.isEmpty() ? QStringList() : QStringList{handler});
        // The handler must get the answer with its checksum and LF removed; phoneSlotConfirmed has
        // no text to compare.
        if (!handler.isEmpty() && handler != QLatin1String("phoneSlotConfirmed"))
            QCOMPARE(r.calls.constFirst(), handler + QLatin1Char(':') + answer);
        QCOMPARE(r.logs, logLine.isEmpty() ? QStringList() : QStringList{logLine});
    }

    void checksumMismatch_logsRedAndRunsNoHandler()
    {
        Recorder r;
        dispatchAnswer(QStringLiteral("$ZESc00V00\n"), r.routes, r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{statusText[StatusId::ChecksumMismatch] + " [red]"});
    }

    // The two lines are checked as one text: the last checksum is held against everything before
    // it, the first answer's checksum included, and fails once. A caller that wants both handled
    // has to pass them one by one.
    void twoAnswersInOneBuffer_giveOneChecksumError()
    {
        Recorder r;
        dispatchAnswer(line(QStringLiteral("$ZESa030")) + line(QStringLiteral("$ZESe0300150")), r.routes,
                       r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{statusText[StatusId::ChecksumMismatch] + " [red]"});
    }

    void noiseAroundTheLine_givesTheSameAnswer()
    {
        Recorder r;
        dispatchAnswer(QStringLiteral("\x02garbage") + line(QStringLiteral("$ZESc00V"))
                           + QStringLiteral("tail"),
                       r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("deviceTable:$ZESc00V")});
    }

    // showVersion gets v3.07, the text after $ZESV, rather than the whole answer, and the same
    // text is logged after the title line.
    void version_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("logs");
        QTest::newRow("plain") << "$ZESVv3.07"
                               << "v3.07"
                               << QStringList{statusText[StatusId::Version] + " [blue]", "v3.07 [blue]"};
        // The NUL is added before line() and so counts in the checksum; it may be cut off after
        // the check but not before. It is appended as a QChar, because a const char * would end at
        // it.
        QTest::newRow("NUL at the end")
            << QStringLiteral("$ZESVv3.07") + QChar(0) << "v3.07"
            << QStringList{statusText[StatusId::Version] + " [blue]", "v3.07 [blue]"};
        // With nothing after V the handler still runs, with an empty text, but the second log line
        // is left out.
        QTest::newRow("empty version") << "$ZESV"
                                       << "" << QStringList{statusText[StatusId::Version] + " [blue]"};
    }
    void version()
    {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        QFETCH(QStringList, logs);
        Recorder r;
        dispatchAnswer(line(answer), r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("showVersion:") + version});
        QCOMPARE(r.logs, logs);
    }

    // 7919 is odd, so each stretch of 256 steps yields all 256 values once, $ and LF among them:
    // 0, 239, 222 and so on. The sequence is fixed, so a failure can be repeated, and 4999 * 7919
    // still fits an int.
    void binaryNoise_neverCrashes()
    {
        Recorder r;
        QString noise;
        for (int i = 0; i < 5000; ++i)
            noise.append(QChar((i * 7919) % 256));
        dispatchAnswer(noise, r.routes, r.log());
        QVERIFY(r.logs.size() <= 1);
    }

    // A name added to a table without its text would send or log an empty line.
    void catalogues_haveATextForEveryName()
    {
        // Relies on the names being numbered from 0 to StatusCount - 1 without gaps; the index
        // printed on failure tells which name lacks its text.
        for (int i = 0; i < StatusCount; ++i)
            QVERIFY2(!statusText[StatusId(i)].isEmpty(), qPrintable(QString::number(i)));
        for (int i = 0; i < CommandCount; ++i)
            QVERIFY2(commandHead[CommandId(i)].startsWith(QLatin1String("!ZE")),
                     qPrintable(QString::number(i)));
    }

    // The check the window's test relies on: an unset handler is named, a set one is not.
    void missingRoutes_namesTheUnsetHandlers()
    {
        // A default AnswerRoutes has no handler set. An empty lambda counts as set, since the
        // check asks whether there is a handler, not what it does.
        AnswerRoutes routes;
        routes.koralKBlock = [](const QString &) {};
        const QStringList missing = missingRoutes(routes);
        QVERIFY(!missing.contains(QLatin1String("koralKBlock")));
        QVERIFY(missing.contains(QLatin1String("phoneSlotConfirmed")));
        QVERIFY(missing.contains(QLatin1String("refused")));
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
