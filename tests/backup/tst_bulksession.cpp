// The bulk engine without a window or a port: what it sends, what it files into its rows, what it
// reports at the end, and how the phone row goes through the phone write chain.
#include "backup/bulkcommands.h"
#include "backup/bulksession.h"
#include "link/wiretext.h"
#include "settings/phonewritechain.h"
#include "settings/settingstexts.h"

#include <QSignalSpy>
#include <QTest>

using namespace zent;

namespace {

// A real BulkSession and PhoneWriteChain run here against a recorder that stands in for the port.
// A test ticks rows, starts a run and passes in answers one by one; the engine takes its next step
// inside that call, so results are checked at once, without an event loop. Commands gather in
// RecordingLine, log lines and end messages in Engine. A write needs loadRows, then prepareWrite,
// then startWrite, and an empty end message means the run went through.
const QString Phones = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r"
                                      "0000000000000\r");

// The line as the engine sees it: every command it sends, with who sent it.
class RecordingLine : public CommandSink {
public:
    void send(const QString &command, CommandOrigin origin) override
    {
        commands << command;
        origins << origin;
    }
    bool isOpen() const override { return open; }
    // Hands over the commands and empties the list, so each check sees just what was sent since
    // the last take. The origins are not emptied, and their counts cover the whole test.
    QStringList take() { return std::exchange(commands, {}); }
    bool open = true;
    QStringList commands;
    QList<CommandOrigin> origins;
};

RowTicks ticked(std::initializer_list<int> entries)
{
    // The braces set every tick to false before the wanted ones are set.
    RowTicks ticks{};
    for (const int entry : entries)
        ticks[std::size_t(entry)] = true;
    return ticks;
}

// The engine, its chain and what it reports.
struct Engine {
    RecordingLine line;
    // Members are constructed in the order they are declared: the chain needs the line, and the
    // session needs both. Moving one of them up would pass on a reference to an object not yet
    // constructed.
    PhoneWriteChain phones{line};
    BulkSession session{line, phones};
    QStringList log;
    QStringList ended;
    Engine()
    {
        // The session's and the chain's log lines go into one list, in the order they are emitted.
        // The lambdas hold this, which is valid because the senders are members of the same
        // struct.
        QObject::connect(&session, &BulkSession::logLine, [this](const QString &t, ColorRef) { log << t; });
        QObject::connect(&phones, &PhoneWriteChain::logLine,
                         [this](const QString &t, ColorRef) { log << t; });
        QObject::connect(&session, &BulkSession::runEnded, [this](const QString &m) { ended << m; });
    }
    // An answer line as the controller sends it: text, checksum and LF.
    void answer(const QString &text) { session.answer(zent::receivedAnswer(withChecksumAndLf(text))); }
};

}  // namespace

class TestBulkSession : public QObject {
    Q_OBJECT
private slots:
    void read_sendsOneRequestAfterEachAnswer_andFillsTheRows()
    {
        Engine e;
        QSignalSpy filled(&e.session, &BulkSession::rowChanged);
        e.session.startRead(ticked({12, 13, 21}));
        QVERIFY(e.session.isRunning());
        // The exact one-element list also shows that the request for row 13 waits until row 12 is
        // answered.
        QCOMPARE(e.line.take(), QStringList{readRequest(12)});
        e.answer(QStringLiteral("$ZESe0300150"));
        QCOMPARE(e.line.take(), QStringList{readRequest(13)});
        e.answer(QStringLiteral("$ZESa045"));
        QCOMPARE(e.line.take(), QStringList{readRequest(21)});
        e.answer(QStringLiteral("$ZESx1"));
        QVERIFY(e.line.take().isEmpty());
        QVERIFY(!e.session.isRunning());
        QVERIFY(!e.session.isRunning());
        // take() has emptied the commands by now, but the origins still hold all three requests.
        QCOMPARE(e.line.origins.count(CommandOrigin::Bulk), 3);
        QCOMPARE(e.session.rows().at(12), QStringLiteral("0300150"));
        QCOMPARE(e.session.rows().at(13), QStringLiteral("045"));
        QCOMPARE(e.session.rows().at(21), QStringLiteral("1"));
        QCOMPARE(filled.size(), 3);
        // One empty string means the run ended once and without a complaint; an empty list would
        // mean it never reported its end.
        QCOMPARE(e.ended, QStringList{QString()});
        QVERIFY(e.session.unread().isEmpty());
    }

    void read_endedEarly_listsTheBlocksNotRead()
    {
        Engine e;
        QSignalSpy problems(&e.session, &BulkSession::rowProblem);
        e.session.startRead(ticked({12, 13, 21}));
        e.answer(QStringLiteral("$ZESe0300150"));
        // Row 12 is filled and the request for 13 is waiting when the line gives up. Both 13 and
        // 21 count as unread, and each gets its own rowProblem.
        e.session.unanswered();
        QVERIFY(!e.session.isRunning());
        QCOMPARE(e.ended.size(), 1);
        QVERIFY(e.ended.first().startsWith(QStringLiteral("Чтение прервано: нет ответа от ЗЕНТ.")));
        QCOMPARE(e.session.unread(), (QList<int>{13, 21}));
        QCOMPARE(problems.size(), 2);
        // A second give-up after the end reports nothing more.
        e.session.unanswered();
        QCOMPARE(e.ended.size(), 1);
        // The two commands are the requests for 12 and 13; row 21 was never asked for.
        QCOMPARE(e.line.take().size(), 2);
    }

    void compare_namesTheDifferingRows_andKeepsBothTexts()
    {
        Engine e;
        RowTexts rows;
        rows[12] = QStringLiteral("0300150");
        rows[13] = QStringLiteral("045");
        // The loaded rows are the side compared against, so they must be in place before the
        // compare starts.
        e.session.loadRows(rows);
        e.session.startCompare(ticked({12, 13}));
        e.answer(QStringLiteral("$ZESe0300150"));
        e.answer(QStringLiteral("$ZESa046"));
        QVERIFY(!e.session.isRunning());
        QVERIFY(e.session.flags().comparing);
        QCOMPARE(e.session.differing(), QList<int>{13});
        // A compare leaves the loaded text in its row and keeps the controller's block beside it,
        // unlike a read, which fills the row.
        QCOMPARE(e.session.rows().at(13), QStringLiteral("045"));
        QCOMPARE(e.session.controllerBlock(13), QStringLiteral("046"));
        // A difference is a result, not a failure, so the end message stays empty.
        QCOMPARE(e.ended, QStringList{QString()});
    }

    void write_phoneRow_goesSlotBySlotThroughTheChain_thenTheRunGoesOn()
    {
        Engine e;
        RowTexts rows;
        rows[16] = Phones;
        rows[21] = QStringLiteral("1");
        e.session.loadRows(rows);
        QVERIFY(!e.session.prepareWrite(ticked({16, 21})));
        // Pending counts rows, not commands: the phone row is one of the two, although it goes out
        // as five commands.
        QCOMPARE(e.session.pendingCount(), qsizetype(2));
        e.session.startWrite();
        // The phone text ends with a CR, and skipping empty parts drops the piece after it, which
        // leaves the five records.
        const QStringList records = Phones.split(QChar(13), Qt::SkipEmptyParts);
        for (int slot = 1; slot <= 5; ++slot) {
            // Each slot's command goes out only after the slot before it is confirmed, so one
            // take() never holds two.
            QCOMPARE(e.line.take(), QStringList{QStringLiteral("!ZESF%1").arg(slot) + records.at(slot - 1)});
            e.answer(QStringLiteral("$ZESF%1").arg(slot));
        }
        // Inside a bulk write the chain hands back to the session after slot 5, and row 21 follows
        // at once. The !ZESf request that ends a standalone chain is not sent.
        QCOMPARE(e.line.take(), QStringList{QStringLiteral("!ZESX1")});
        e.answer(QStringLiteral("$ZESX1"));
        QVERIFY(!e.session.isRunning());
        // Five slot writes and one for row 21, all marked as bulk, those sent by the chain
        // included.
        QCOMPARE(e.line.origins.count(CommandOrigin::Bulk), 6);
        QVERIFY(e.log.contains(SettingsText::PhonesStored));
        QCOMPARE(e.ended, QStringList{QString()});
        QCOMPARE(e.session.progress().doneCount(), 2);
    }

    // A write logs the fields it changed from what a read of this run found, a secret only as
    // changed; a block nothing was read of, or one read before the port closed, logs no change.
    void write_logsTheChangedFieldsOldToNew_whenTheOldAreKnown()
    {
        const QString ftp =
            QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r<host>h\r"
                           "<port>21\r<profile>p\r<user>zent\r<pass>old-secret\r<ctrl_period>600\r</ftp>");
        QString changed = ftp;
        changed.replace(QStringLiteral("old-secret"), QStringLiteral("new-secret"))
            .replace(QStringLiteral("<port>21"), QStringLiteral("<port>2121"));
        Engine e;
        e.session.startRead(ticked({12, 15}));
        e.answer(QStringLiteral("$ZESe0300150"));
        // The last letter of the head tells the direction: a small f answers a read, the capital F
        // further down confirms a write.
        e.answer(QStringLiteral("$ZECf") + ftp);
        RowTexts rows;
        rows[12] = QStringLiteral("0600150");
        // Row 13 is written but was not read before, so it has no old value and must not appear
        // among the changes.
        rows[13] = QStringLiteral("045");
        rows[15] = changed;
        e.session.loadRows(rows);
        // Drops the lines logged by the read, so that what is checked below comes from the write
        // alone.
        e.log.clear();
        QVERIFY(!e.session.prepareWrite(ticked({12, 13, 15})));
        e.session.startWrite();
        e.answer(QStringLiteral("$ZESE0600150"));
        e.answer(QStringLiteral("$ZESA045"));
        e.answer(QStringLiteral("$ZECF") + changed);
        QVERIFY(!e.session.isRunning());
        // The first three digits of row 12 go from 030 to 060 and are logged as 30 and 60; its
        // last four digits are unchanged and give no line.
        const QStringList expected{QStringLiteral("Период опроса, сек. (period.seconds): «30» → «60»"),
                                   QStringLiteral("Порт (ftp.port): «21» → «2121»"),
                                   QStringLiteral("Пароль (ftp.password): изменён")};
        QStringList changes;
        // A change line is recognised by its key in brackets followed by a colon, which leaves out
        // the other log lines.
        for (const QString &line : e.log)
            if (line.contains(QStringLiteral(" (")) && line.contains(QStringLiteral("): ")))
                changes << line;
        QCOMPARE(changes, expected);
        // Both passwords contain "secret", so one search of the log covers the old value and the
        // new one.
        QVERIFY(!e.log.join(QLatin1Char('\n')).contains(QStringLiteral("secret")));

        // Written again, the change is from what was written; after the port closed, nothing is known.
        rows[12] = QStringLiteral("0900150");
        e.session.loadRows(rows);
        e.log.clear();
        QVERIFY(!e.session.prepareWrite(ticked({12})));
        e.session.startWrite();
        e.answer(QStringLiteral("$ZESE0900150"));
        // The old value is now 60, taken from the confirmed write, and not the 30 that the read
        // had found.
        QVERIFY(e.log.contains(QStringLiteral("Период опроса, сек. (period.seconds): «60» → «90»")));
        e.session.portClosed();
        rows[12] = QStringLiteral("0300150");
        e.session.loadRows(rows);
        e.log.clear();
        QVERIFY(!e.session.prepareWrite(ticked({12})));
        e.session.startWrite();
        e.answer(QStringLiteral("$ZESE0300150"));
        // The write itself goes through, but closing the port has dropped the known values, so
        // there is no old period to log.
        QVERIFY(!e.log.join(QLatin1Char('\n')).contains(QStringLiteral("period.seconds")));
    }

    void writtenBlock_isTheRowAWindowCommandWrites_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("entry");  // 0: none
        QTest::addColumn<QString>("text");
        QTest::newRow("period") << "!ZESE0300150" << 12 << "0300150";
        QTest::newRow("ftp") << "!ZECF<ftp><enable>1\r</ftp>" << 15 << "<ftp><enable>1\r</ftp>";
        // The first <ntp> belongs to the command's head and the second opens the block, so the row
        // text keeps one of them.
        QTest::newRow("ntp, the same head and its own tag")
            << "!ZECF<ntp><ntp><zone>3\r</ntp>" << 19 << "<ntp><zone>3\r</ntp>";
        QTest::newRow("pump control") << "!ZESX1" << 21 << "1";
        QTest::newRow("a read") << "!ZESe" << 0 << "";
        // A slot command carries one record of the five, which is not the text of the whole phone
        // row, so no row is given.
        QTest::newRow("a phone slot") << "!ZESF18916123456710" << 0 << "";
        QTest::newRow("no block's tag") << "!ZECF<xyz>" << 0 << "";
        QTest::newRow("a module's write") << "!#VLK000UF5" << 0 << "";
    }
    void writtenBlock_isTheRowAWindowCommandWrites()
    {
        QFETCH(QString, command);
        QFETCH(int, entry);
        QFETCH(QString, text);
        const std::optional<zent::WrittenBlock> found = zent::writtenBlock(command);
        // Rows are numbered from 1, so 0 can stand for no row found.
        QCOMPARE(found ? found->entry : 0, entry);
        QCOMPARE(found ? found->text : QString(), text);
    }

    void write_refusedSlot_stopsTheChain_andTheBlockIsListed()
    {
        Engine e;
        RowTexts rows;
        rows[16] = Phones;
        e.session.loadRows(rows);
        QVERIFY(!e.session.prepareWrite(ticked({16})));
        e.session.startWrite();
        e.answer(QStringLiteral("$ZESF1"));
        // $ZESZ is the refusal. It names no slot, so the chain has to know that slot 2 was the one
        // waiting.
        e.answer(QStringLiteral("$ZESZ"));
        QVERIFY(!e.session.isRunning());
        QVERIFY(e.log.contains(SettingsText::PhoneChainRefused.arg(2)));
        QCOMPARE(e.session.progress().refusedEntries(), QList<int>{16});
        // The chain is back at its start, with no slot left waiting for an answer.
        QCOMPARE(e.phones.lastSentSlot(), 0);
        // Slots 1 and 2 were sent; after the refusal slot 3 is not.
        QCOMPARE(e.line.take().size(), 2);
    }

    void prepareWrite_rowThatCannotGo_sendsNothing_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addRow("empty row") << 13 << QString();
        QTest::addRow("phone row of four records") << 16 << Phones.section(QChar(13), 0, 3);
        QTest::addRow("row cut short") << 12 << QStringLiteral("03001");
    }
    void prepareWrite_rowThatCannotGo_sendsNothing()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        Engine e;
        RowTexts rows;
        // Row 21 is good on its own, so the test shows that one bad row holds back the whole
        // write.
        rows[21] = QStringLiteral("1");
        rows[std::size_t(entry)] = text;
        e.session.loadRows(rows);
        const std::optional<QString> problem = e.session.prepareWrite(ticked({entry, 21}));
        QVERIFY(problem && !problem->isEmpty());
        QCOMPARE(e.session.pendingCount(), qsizetype(0));
        // Starting after a refused prepareWrite must do nothing, since no row is pending.
        e.session.startWrite();
        QVERIFY(e.line.take().isEmpty());
        QCOMPARE(e.phones.lastSentSlot(), 0);
    }

    void standaloneChain_sendsThroughTheWindow_andAsksForTheNumbersAtItsEnd()
    {
        RecordingLine line;
        PhoneWriteChain chain(line);
        chain.setPhoneWrite({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("d"), QStringLiteral("e")},
                            0);
        QSignalSpy bulkEnd(&chain, &PhoneWriteChain::writtenInBulk);
        // Five calls send the five slots, and the sixth finds none left and asks for the numbers
        // with !ZESf.
        for (int i = 0; i < 6; ++i)
            chain.sendNextSlot();
        QCOMPARE(line.commands, (QStringList{"a", "b", "c", "d", "e", "!ZESf"}));
        QCOMPARE(line.origins.count(CommandOrigin::Window), 6);
        // writtenInBulk belongs to a chain run by the bulk session; here it must stay silent.
        QCOMPARE(bulkEnd.size(), 0);
    }
};

// Builds a main with a QCoreApplication, so the test runs without a display. The .moc include
// after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBulkSession)
#include "tst_bulksession.moc"
