// Cutting answers out of buffers, the checksum check and the routing table.
#include "link/dispatcher.h"
#include "link/answerframe.h"
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "link/wiretext.h"

#include <QTest>

using namespace zent;

namespace {

// Routes that record which handler ran with which text: a block's by its name (a write's answer with
// "!" after it), an answer of no block's by its route.
struct Recorder {
    // One entry per handler run, in order, as name, colon and text: "timeout!:$ZESA030" for a
    // write's answer, "timeout:$ZESa030" for a read's.
    QStringList calls;
    QStringList logs;
    // The handlers stored here capture the Recorder's this, so a copied Recorder's routes would
    // still write into the one they were made in.
    AnswerRoutes routes;

    // Sets a handler for each block record and for the five live routes, so that an empty call
    // list means that nothing was dispatched, not that a route was left unset;
    // missingRoutes_namesTheUnsetHandlers checks this.
    Recorder()
    {
        for (const BlockRecord *record : blockRecords())
            routes.onBlock(record->id, [this, name = record->name](const QString &a, bool confirmation) {
                calls << name + (confirmation ? QStringLiteral("!") : QString()) + QLatin1Char(':') + a;
            });
        // Makes a handler that records under the given name. The inner lambda keeps just the
        // pointer, which stays valid because the names passed below are string literals.
        const auto rec = [this](const char *name) {
            return [this, name](const QString &a) { calls << QLatin1String(name) + QLatin1Char(':') + a; };
        };
        routes.onLive(LiveRoute::ModuleAnswer, rec("module"));
        routes.onLive(LiveRoute::State, rec("state"));
        routes.onLive(LiveRoute::Output, rec("output"));
        routes.onLive(LiveRoute::Version, rec("version"));
        routes.onLive(LiveRoute::Refused, rec("refused"));
    }
    // The colour becomes a suffix, so text and colour are compared as one string. Whatever is not
    // Red is marked blue. The returned function writes into this Recorder and must not outlive it.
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
        // Takes what stands before the first colon, so colons in the answer text do not matter and
        // the "!" of a write's answer stays: "timeout!:$ZESA030" gives "timeout!".
        for (const QString &c : calls)
            names << c.section(QLatin1Char(':'), 0, 0);
        return names;
    }
};

// A buffer cut and checked, as the link hands an answer on, then dispatched.
void dispatch(const QString &buffer, const AnswerRoutes &routes, const LogFn &log)
{
    // Takes the raw buffer, noise and line end included: receivedAnswer does the cutting and
    // checking, and dispatchAnswer acts on its result.
    zent::dispatchAnswer(zent::receivedAnswer(buffer), routes, log);
}

QString line(const QString &answerText)
{
    return withChecksumAndLf(answerText);
}

}  // namespace

class TestDispatcher : public QObject {
    Q_OBJECT
private slots:
    // A run goes from a "$" up to the next LF, which is left out, or to the end of the buffer when
    // no LF follows. What lies outside the runs is dropped.
    void cutAnswer_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare line") << "$ZESe03015\n"
                                   << "$ZESe03015";
        // The escape ends at \x01 because "q" is no hex digit, so the noise before the answer is
        // two more characters, \x01 and "q", after the "x".
        QTest::newRow("noise around") << "x\x01q$ZESe03015\nzz"
                                      << "$ZESe03015";
        QTest::newRow("no LF runs to the end") << "ab$ZESe"
                                               << "$ZESe";
        // The "--" between the runs is dropped and nothing marks the join. A buffer with two
        // answers therefore comes out as one text, which
        // twoAnswersInOneBuffer_giveOneChecksumError builds on.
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
        // The zent:: is needed: inside the class the plain name finds this slot, which takes no
        // arguments and hides the function under test.
        QCOMPARE(zent::cutAnswer(buffer), expected);
    }

    void checkedAnswer_rejectsWrongOrShortChecksums_data()
    {
        QTest::addColumn<QString>("collected");
        QTest::addColumn<bool>("valid");
        // chopped(1) removes the LF because checkedAnswer is given text as cutAnswer leaves it,
        // ending in the checksum.
        QTest::newRow("good") << withChecksumAndLf(QStringLiteral("$ZESV1.0")).chopped(1) << true;
        QTest::newRow("lower-case hex digits") << QStringLiteral("$#VLK000u146\rde") << false;
        // The same text as in the row above, with its checksum as checksum() writes it. The CR
        // before it is part of the text and is summed too.
        QTest::newRow("upper-case hex digits")
            << QStringLiteral("$#VLK000u146\r") + checksum(QStringLiteral("$#VLK000u146\r")) << true;
        // The CR comes after the checksum here, so the characters at the end are not the checksum
        // any more and the text is refused.
        QTest::newRow("CR before LF")
            << withChecksumAndLf(QStringLiteral("$ZESV1.0")).chopped(1) + QChar(13) << false;
        // This and the empty text are too short to hold a checksum, and must be refused without
        // reading before the start.
        QTest::newRow("one character") << "$" << false;
        QTest::newRow("empty") << "" << false;
    }
    void checkedAnswer_rejectsWrongOrShortChecksums()
    {
        QFETCH(QString, collected);
        QFETCH(bool, valid);
        QCOMPARE(checkedAnswer(collected).has_value(), valid);
    }

    // An empty handler means that none may run, an empty logLine that nothing may be logged. The
    // letter at index 4 picks the route, as "A" in "$ZESA030"; with "X" at index 3 the digits
    // after it decide.
    void routing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("logLine");
        const QString none;
        QTest::newRow("~ module") << "$~000u1xx"
                                  << "module" << none;
        QTest::newRow("~ short status") << "$~N"
                                        << "module" << none;
        // 257 goes to limited-mode and 012 in the next row to parameter, while letters in place of
        // the number reach no handler and log nothing.
        QTest::newRow("X 257") << "$ZEX25716"
                               << "limited-mode" << none;
        QTest::newRow("X 012") << "$ZEX012abc"
                               << "parameter" << none;
        QTest::newRow("X letters") << "$ZEXabc1" << none << none;
        // An upper-case letter here answers a write: the block's handler runs with confirmation
        // set, hence the "!", and a blue line is logged. The lower-case "a" further down reaches
        // the same block without either.
        QTest::newRow("A") << "$ZESA030"
                           << "timeout!"
                           << "Изменён таймаут передачи уровней [blue]";
        // Some write answers are only logged: C, D, J and M have a status line but run no handler.
        QTest::newRow("C") << "$ZESC" << none << "Конфигурация установлена [blue]";
        QTest::newRow("D") << "$ZECD" << none << "Дата и время установлены [blue]";
        QTest::newRow("E") << "$ZESE0300150"
                           << "period!"
                           << "Изменён период опроса [blue]";
        // F is shared by several blocks and the tag tells them apart. With two tags in the text
        // just one handler runs, tcp here and ftp in the next row.
        QTest::newRow("F tcp") << "$ZECF<tcp><ftp>"
                               << "tcp!"
                               << "Параметры TCP сервера установлены [blue]";
        QTest::newRow("F ftp") << "$ZECF<ftp><ntp>"
                               << "ftp!"
                               << "Параметры ФТП сервера установлены [blue]";
        // QCOMPARE is exact, so the two spaces before the last word belong to the expected text;
        // the row for X at 5 has such a pair too.
        QTest::newRow("F ntp") << "$ZECF<ntp>"
                               << "ntp!"
                               << "Параметры для синхронизации времени  установлены [blue]";
        // Without a tag the answer belongs to phones, and unlike the tagged ones it logs nothing
        // although it confirms a write.
        QTest::newRow("F no tag") << "$ZESF1"
                                  << "phones!" << none;
        QTest::newRow("J") << "$ZESJ" << none << "Обновить прошивку ЗЕНТ [blue]";
        QTest::newRow("K") << "$ZESK"
                           << "refused"
                           << "Несовпадение контрольной суммы [red]";
        // The CRs are part of the answer text and must reach the handler unchanged.
        QTest::newRow("L") << "$ZESLa\rb\rc\r1\r"
                           << "update!"
                           << "Изменёны настройки http сервера для загрузчика [blue]";
        QTest::newRow("M") << "$ZESM" << none << "Настройки КОРАЛ-К установлены [blue]";
        QTest::newRow("O guard") << "$ZESO1" << none << none;
        QTest::newRow("P") << "$ZESP1"
                           << "koral-pch!"
                           << "Уставки КОРАЛ-ПЧ установлены [blue]";
        QTest::newRow("R") << "$ZECR11110000"
                           << "permissions!"
                           << "Режимы передачи изменений установлены [blue]";
        // No "!" in spite of the capital letter: state, like output below, is a live route, whose
        // handler gets no confirmation flag.
        QTest::newRow("T") << "$ZEST00"
                           << "state" << none;
        QTest::newRow("W") << "$ZECW01Y"
                           << "output" << none;
        QTest::newRow("X at 5") << "$ZESX1"
                                << "pumps!"
                                << "Уставки Управление насосами -  установлены [blue]";
        QTest::newRow("Z") << "$ZESZ"
                           << "refused"
                           << "Несуществующая или запрещённая команда [red]";
        QTest::newRow("a") << "$ZESa030"
                           << "timeout" << none;
        QTest::newRow("c") << "$ZESc00V"
                           << "configuration" << none;
        QTest::newRow("e") << "$ZESe0300150"
                           << "period" << none;
        QTest::newRow("f tcp") << "$ZECf<tcp>"
                               << "tcp" << none;
        QTest::newRow("f ftp") << "$ZECf<ftp>"
                               << "ftp" << none;
        QTest::newRow("f ntp") << "$ZECf<ntp>"
                               << "ntp" << none;
        QTest::newRow("f no tag") << "$ZESf"
                                  << "phones" << none;
        QTest::newRow("l") << "$ZESl"
                           << "update" << none;
        QTest::newRow("m") << "$ZESm"
                           << "koral-k" << none;
        QTest::newRow("p") << "$ZESp"
                           << "koral-pch" << none;
        QTest::newRow("r") << "$ZECr"
                           << "permissions" << none;
        QTest::newRow("x") << "$ZESx0"
                           << "pumps" << none;
        QTest::newRow("Q reset logs nothing") << "$ZECQ" << none << none;
        QTest::newRow("I reset logs nothing") << "$ZECI" << none << none;
        // The checksum is right, but without it three characters remain and there is no letter at
        // index 4 to route by. The answer is passed over silently.
        QTest::newRow("shorter than five") << "$ZE" << none << none;
    }
    void routing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, handler);
        QFETCH(QString, logLine);
        Recorder r;
        dispatch(line(answer), r.routes, r.log());
        // Comparing whole lists also catches a second handler running for the same answer.
        QCOMPARE(r.handlers(), handler.isEmpty() ? QStringList() : QStringList{handler});
        // The text expected next is the answer as the row gives it, so the handler must receive it
        // without the checksum and LF that line() added.
        if (!handler.isEmpty())
            QCOMPARE(r.calls.constFirst(), handler + QLatin1Char(':') + answer);
        QCOMPARE(r.logs, logLine.isEmpty() ? QStringList() : QStringList{logLine});
    }

    void checksumMismatch_logsRedAndRunsNoHandler()
    {
        Recorder r;
        dispatch(QStringLiteral("$ZESc00V00\n"), r.routes, r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{QStringLiteral("Несовпадение контрольной суммы [red]")});
    }

    void twoAnswersInOneBuffer_giveOneChecksumError()
    {
        Recorder r;
        // The two runs are joined, so the checksum at the end is compared with one over both
        // answers, the first one's checksum included. That fails once, giving one red line and not
        // two.
        dispatch(line(QStringLiteral("$ZESa030")) + line(QStringLiteral("$ZESe0300150")), r.routes, r.log());
        QVERIFY(r.calls.isEmpty());
        QCOMPARE(r.logs, QStringList{QStringLiteral("Несовпадение контрольной суммы [red]")});
    }

    void noiseAroundTheLine_givesTheSameAnswer()
    {
        Recorder r;
        // The noise lies before the "$" and after the LF, outside the run, so it is gone before
        // the checksum is checked.
        dispatch(QStringLiteral("\x02garbage") + line(QStringLiteral("$ZESc00V")) + QStringLiteral("tail"),
                 r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("configuration:$ZESc00V")});
    }

    // The version handler gets just what follows "$ZESV", not the whole answer as the others do.
    // The log gets a heading line and then the version.
    void version_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("logs");
        QTest::newRow("plain") << "$ZESVv3.07"
                               << "v3.07"
                               << QStringList{statusText[StatusId::Version] + " [blue]", "v3.07 [blue]"};
        // The NUL is covered by the checksum, so it can be dropped only after the check; neither
        // handler nor log may show it.
        QTest::newRow("NUL at the end")
            << QStringLiteral("$ZESVv3.07") + QChar(0) << "v3.07"
            << QStringList{statusText[StatusId::Version] + " [blue]", "v3.07 [blue]"};
        // With no version text the handler still runs, with an empty string, but the second log
        // line is left out rather than logged empty.
        QTest::newRow("empty version") << "$ZESV"
                                       << "" << QStringList{statusText[StatusId::Version] + " [blue]"};
    }
    void version()
    {
        QFETCH(QString, answer);
        QFETCH(QString, version);
        QFETCH(QStringList, logs);
        Recorder r;
        dispatch(line(answer), r.routes, r.log());
        QCOMPARE(r.calls, QStringList{QStringLiteral("version:") + version});
        QCOMPARE(r.logs, logs);
    }

    void binaryNoise_neverCrashes()
    {
        Recorder r;
        QString noise;
        // 7919 is odd, so each 256 steps give all 256 values once, "$" and LF among them. The
        // noise is the same on every run, and the largest product, 4999 * 7919 = 39587081, fits an
        // int.
        for (int i = 0; i < 5000; ++i)
            noise.append(QChar((i * 7919) % 256));
        dispatch(noise, r.routes, r.log());
        // However many runs the noise holds, they are joined into one answer, so at most one line
        // may be logged.
        QVERIFY(r.logs.size() <= 1);
    }

    // A name added to the table without its text would log an empty line.
    void statusTexts_haveATextForEveryName()
    {
        for (int i = 0; i < StatusCount; ++i)
            QVERIFY2(!statusText[StatusId(i)].isEmpty(), qPrintable(QString::number(i)));
    }

    // The check the window's test relies on: an unset handler is named, a set one is not.
    void missingRoutes_namesTheUnsetHandlers()
    {
        AnswerRoutes routes;
        // A handler for showing the block is enough for koral-k to count as set; its write answer,
        // "$ZESM", is only logged.
        routes.showBlock(BlockId::KoralK, [](const QString &) {});
        const QStringList missing = missingRoutes(routes);
        QVERIFY(!missing.contains(QLatin1String("koral-k")));
        QVERIFY(missing.contains(QLatin1String("phones")));
        QVERIFY(missing.contains(QLatin1String("refused")));
        // The module blocks' answers all go to the module handler, and the guard's write answer to none.
        QVERIFY(!missing.contains(QLatin1String("channel1")) && !missing.contains(QLatin1String("guard")));
        // The temporary Recorder is fine here because only its routes are looked at and no handler
        // is called.
        QCOMPARE(missingRoutes(Recorder().routes), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
