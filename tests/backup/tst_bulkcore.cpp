// The data tab's protocol core: the request list, the write commands and the collector's tables.
#include "backup/backuptexts.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulklist.h"

#include <QSet>
#include <QTest>

using namespace zent;

namespace {

const QChar CR(13);

// The read request of every entry as it must go to sendCommand (inner checksums worked out by hand).
const QStringList ReadRequests{
    QStringLiteral("!#VLK000a031\r"), QStringLiteral("!#VLK000u146\r"), QStringLiteral("!#VLK000u247\r"),
    QStringLiteral("!#VLK000u348\r"), QStringLiteral("!#VLK000u449\r"), QStringLiteral("!#VLK000u54A\r"),
    QStringLiteral("!#VLK000u64B\r"), QStringLiteral("!#VLK000u74C\r"), QStringLiteral("!#VLK000u84D\r"),
    QStringLiteral("!#VLK000u94E\r"), QStringLiteral("!#VLK999u969\r"), QStringLiteral("!ZESe"),
    QStringLiteral("!ZESa"),          QStringLiteral("!ZESc"),          QStringLiteral("!ZECf<ftp>"),
    QStringLiteral("!ZESf"),          QStringLiteral("!ZECr"),          QStringLiteral("!ZESm"),
    QStringLiteral("!ZECf<ntp>"),     QStringLiteral("!ZESp"),          QStringLiteral("!ZESx"),
};

// Empties the list the way a run would, collecting the commands in the order they are handed out.
// Entry numbers start at 1, so a result of 0 means nothing is pending and ends the loop. Taking an
// entry must clear its pending mark, or the loop would not finish; its command must still be
// readable afterwards.
QStringList drain(BulkList &list)
{
    QStringList sent;
    while (const int entry = list.takeNextEntry())
        sent << list[entry].command;
    return sent;
}

// Five records of 13 digits plus a CR, 14 characters apiece and 70 in total. The phone tests below
// cut this text by those sizes, so a change of record length here breaks their offsets.
const QString Phones = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r"
                                      "0000000000000\r");

}  // namespace

// The tests call the core with literal texts and compare what comes back, so no port or controller
// is needed.
class TestBulkCore : public QObject {
    Q_OBJECT
private slots:
    void readList_sendsTheTickedEntriesInListOrder_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::newRow("none") << QList<int>{};
        // Ticking one row at a time ties each entry number to its own request, so two swapped
        // requests cannot cancel each other out.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QTest::addRow("only entry %d", entry) << QList<int>{entry};
        QList<int> all;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            all << entry;
        QTest::newRow("all") << all;
        // The numbers are out of order on purpose: the requests must still leave as 1, 10, 11, 12,
        // 16, 21.
        QTest::newRow("scattered") << QList<int>{21, 1, 16, 10, 11, 12};
    }
    void readList_sendsTheTickedEntriesInListOrder()
    {
        QFETCH(QList<int>, ticked);
        BulkList list;
        // Both slots are dirtied first. Slot 3 must get its proper request and lose its mark,
        // which the "none" case proves by expecting nothing to be sent. Slot 22 lies past the last
        // read request, so filling the rows alone would not clean it.
        list[3] = BulkRequest{QStringLiteral("left over"), true};
        list[22] = BulkRequest{QStringLiteral("spare"), true};
        list.fillReadRequests();
        // The braces start all ticks as false. Ticks are indexed by the entry number itself, not
        // by entry minus one.
        RowTicks ticks{};
        for (int entry : ticked)
            ticks[std::size_t(entry)] = true;
        list.markTicked(ticks);

        // Sorting turns the ticked numbers into list order, the order the commands are expected
        // in. ReadRequests counts from 0 while entries count from 1, hence the minus one.
        std::sort(ticked.begin(), ticked.end());
        QStringList expected;
        for (int entry : ticked)
            expected << ReadRequests.at(entry - 1);
        QCOMPARE(drain(list), expected);
        QVERIFY(!list[22].pending);
    }

    // A write command is the read request's head with its letter in upper case, followed by the
    // trimmed row text: !ZESe becomes !ZESE0300150 for the period row.
    void writeCommand_mirrorsTheReadAnswer_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        // Module commands are given without their inner checksum and CR.
        QTest::newRow("calibration") << 1 << QStringLiteral("001.00001.020")
                                     << QStringLiteral("!#VLK000A001.00001.020");
        // The channel digit is part of the row text, so it is not added a second time: the text
        // starting with 1 directly follows the U.
        QTest::newRow("channel 1") << 2 << QStringLiteral("1202020.0000.0018.0002.0")
                                   << QStringLiteral("!#VLK000U1202020.0000.0018.0002.0");
        // Blanks, CRs and tabs go from both ends.
        QTest::newRow("channel 8, trimmed")
            << 9 << QStringLiteral(" \r8205020.0\t") << QStringLiteral("!#VLK000U8205020.0");
        QTest::newRow("discrete 000")
            << 10 << QStringLiteral("910100000") << QStringLiteral("!#VLK000U910100000");
        QTest::newRow("discrete 999")
            << 11 << QStringLiteral("900001111") << QStringLiteral("!#VLK999U900001111");
        // Row 11 addresses module 999 even when the text does not start with the 9 of a discrete
        // record; the text has no say in the address.
        QTest::newRow("module fixed by the row")
            << 11 << QStringLiteral("1xyz") << QStringLiteral("!#VLK999U1xyz");
        QTest::newRow("period") << 12 << QStringLiteral("0300150\r") << QStringLiteral("!ZESE0300150");
        QTest::newRow("timeout") << 13 << QStringLiteral("045") << QStringLiteral("!ZESA045");
        QTest::newRow("configuration")
            << 14 << QStringLiteral("03000121234350002V101") << QStringLiteral("!ZESC03000121234350002V101");
        // Trimming touches the ends alone. The CRs between the tags close the values and have to
        // be sent along.
        QTest::newRow("ftp") << 15 << QStringLiteral("<ftp><enable>1\r<port>21\r</ftp>")
                             << QStringLiteral("!ZECF<ftp><enable>1\r<port>21\r</ftp>");
        QTest::newRow("permissions") << 17 << QStringLiteral("10100101") << QStringLiteral("!ZECR10100101");
        QTest::newRow("koral-k") << 18 << QStringLiteral("01160") << QStringLiteral("!ZESM01160");
        // Here the command head contains the tag and the block brings its own, so it appears
        // twice. The ftp row above has it once; treating the two rows alike would break one of
        // them.
        QTest::newRow("ntp carries the tag twice") << 19 << QStringLiteral("<ntp><zone>3\r</ntp>")
                                                   << QStringLiteral("!ZECF<ntp><ntp><zone>3\r</ntp>");
        QTest::newRow("koral-pc") << 20 << QStringLiteral("1016035") << QStringLiteral("!ZESP1016035");
        QTest::newRow("pump control") << 21 << QStringLiteral("1") << QStringLiteral("!ZESX1");
        // Text that trims to nothing is not refused: the bare command head comes back.
        QTest::newRow("blanks only") << 12 << QStringLiteral("   ") << QStringLiteral("!ZESE");
    }
    void writeCommand_mirrorsTheReadAnswer()
    {
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QString, command);
        const QString built = writeCommand(entry, text);
        if (command.startsWith(QLatin1String("!#"))) {
            QVERIFY2(built.endsWith(CR), qPrintable(built));
            // Drops the two checksum digits and the CR, so !#VLK000U126 plus CR is compared as
            // !#VLK000U1. The checksum's value is left to the next test.
            QCOMPARE(built.chopped(3), command);
        } else {
            QCOMPARE(built, command);
        }
    }

    // The sum starts at the # and leaves out the exclamation mark. Its low byte goes out as two
    // hex digits: 0x226 gives 26. The read form has u instead of U, 32 higher, so its sum is 0x246
    // and the request list shows 46.
    void writeCommand_moduleRowCarriesItsInnerChecksum()
    {
        // The character codes of "#VLK000U1" sum to 0x226.
        QCOMPARE(writeCommand(2, QStringLiteral("1")), QStringLiteral("!#VLK000U126\r"));
    }

    // The text is either turned into all five commands or rejected as a whole; a partial list is
    // not an accepted result.
    void phoneWriteCommands_areFiveSlotCommandsWithoutTheCRs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");
        // A command is !ZESF, the slot number 1 to 5 and the 13 digits without their CR. Slots 3
        // and 5 hold zeros and are still sent, so the slot numbers stay in step with the records.
        const QStringList five{QStringLiteral("!ZESF18916123456710"), QStringLiteral("!ZESF28495765432111"),
                               QStringLiteral("!ZESF30000000000000"), QStringLiteral("!ZESF48800200300401"),
                               QStringLiteral("!ZESF50000000000000")};
        QTest::newRow("as read") << Phones << five;
        QTest::newRow("final CR missing") << Phones.chopped(1) << five;
        // Text after the fifth record is ignored, even if it is malformed.
        QTest::newRow("more than five records") << Phones + QStringLiteral("8999999999911\rjunk") << five;
        // Four records are 56 characters.
        QTest::newRow("four records") << Phones.left(qsizetype(14) * 4) << QStringList();
        // Removing one digit leaves the first record with 12. The other four are intact, yet
        // nothing may be sent.
        QTest::newRow("a cut number") << QString(Phones).remove(3, 1) << QStringList();
        // Takes out the 13 digits of the second record and leaves its CR. Five CRs are still
        // there, so counting them would not be enough to reject the text.
        QTest::newRow("an empty record") << QString(Phones).replace(14, 13, QString()) << QStringList();
        QTest::newRow("lone CR of a file without the key") << QString(CR) << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }
    void phoneWriteCommands_areFiveSlotCommandsWithoutTheCRs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        // A missing result is compared as an empty list, which is why the rejected rows expect
        // QStringList().
        const std::optional<QStringList> built = phoneWriteCommands(text);
        QCOMPARE(built.value_or(QStringList()), commands);
    }

    // An entry above 0 means the answer carries that row's block; 0 means there is nothing to
    // store. The log line is filled for confirmations, and the last column says how the run goes
    // on. A lower-case letter marks a block, the same letter in upper case the confirmation of a
    // write.
    void classify_followsBothTablesRowByRow_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<int>("then");
        // The enum values travel as int, so the column needs no metatype of its own.
        const int next = int(BulkThen::Next), end = int(BulkThen::End), phone = int(BulkThen::PhoneChain);
        // Module answers: the module's checksum ("7F" here; it is not tested) with or without CR.
        QTest::newRow("module absent") << QStringLiteral("$~N") << 0 << QString() << QString() << end;
        QTest::newRow("module absent, with checksum")
            << QStringLiteral("$~N4E\r") << 0 << QString() << QString() << end;
        // Six characters go from the front ($~000a), and the two checksum digits with the CR after
        // them go from the end. The CR before the checksum belongs to the block and stays.
        QTest::newRow("calibration") << QStringLiteral("$~000a001.0\r7F\r") << 1 << QStringLiteral("001.0\r")
                                     << QString() << next;
        // Without a final CR just two characters are cut: 12.57F becomes 12.5. The calibration row
        // is found by its letter, so module 999 makes no difference.
        QTest::newRow("calibration, module not looked at")
            << QStringLiteral("$~999a12.57F") << 1 << QStringLiteral("12.5") << QString() << next;
        // The digit after u picks the row, channel number plus one: 1 gives entry 2, 8 gives entry
        // 9. It also stays in the block, which is what lets a write send the text back unchanged.
        QTest::newRow("channel 1") << QStringLiteral("$~000u1202020.07F\r") << 2
                                   << QStringLiteral("1202020.0") << QString() << next;
        QTest::newRow("channel 1 without CR")
            << QStringLiteral("$~000u1202020.07F") << 2 << QStringLiteral("1202020.0") << QString() << next;
        // Spaces inside and at the end of a block are kept.
        QTest::newRow("channel 8") << QStringLiteral("$~000u8 x 7F\r") << 9 << QStringLiteral("8 x ")
                                   << QString() << next;
        // Digit 9 stands for the discrete record, and here the module number decides: 000 gives
        // entry 10, 999 gives entry 11.
        QTest::newRow("discrete 000") << QStringLiteral("$~000u9101000007F\r") << 10
                                      << QStringLiteral("910100000") << QString() << next;
        QTest::newRow("discrete 999") << QStringLiteral("$~999u9000011117F\r") << 11
                                      << QStringLiteral("900001111") << QString() << next;
        QTest::newRow("calibration set") << QStringLiteral("$~000A001.07F\r") << 0 << QString()
                                         << QStringLiteral("Юстировка установлена") << next;
        QTest::newRow("channel 5 set") << QStringLiteral("$~000U55020.07F\r") << 0 << QString()
                                       << QStringLiteral("ВИЛКОР №000 Канал №5 - установлен") << next;
        QTest::newRow("discrete 000 set") << QStringLiteral("$~000U91017F\r") << 0 << QString()
                                          << QStringLiteral("ВИЛКОР №000 Дискретные - установлены") << next;
        QTest::newRow("discrete 999 set") << QStringLiteral("$~999U90007F\r") << 0 << QString()
                                          << QStringLiteral("ВИЛКОР №999 Дискретные - установлены") << next;
        // For module 999 a channel digit matches no row. The answer is dropped without a log line,
        // and the run goes on.
        QTest::newRow("module 999 channel 1")
            << QStringLiteral("$~999u1xx7F\r") << 0 << QString() << QString() << next;
        // A link error moves on to the next request, whereas the absent module above ends the run.
        QTest::newRow("module link error") << QStringLiteral("$~S") << 0 << QString() << QString() << next;
        // Controller answers by their letter.
        QTest::newRow("a") << QStringLiteral("$ZESa045") << 13 << QStringLiteral("045") << QString() << next;
        QTest::newRow("c") << QStringLiteral("$ZESc0300 ") << 14 << QStringLiteral("0300 ") << QString()
                           << next;
        QTest::newRow("e") << QStringLiteral("$ZESe0300150") << 12 << QStringLiteral("0300150") << QString()
                           << next;
        // The letter f is shared by three rows, and the text after it decides: the ftp tag gives
        // entry 15, the ntp tag entry 19, anything else tried here entry 16.
        QTest::newRow("f ftp") << QStringLiteral("$ZECf<ftp><port>21\r</ftp>") << 15
                               << QStringLiteral("<ftp><port>21\r</ftp>") << QString() << next;
        QTest::newRow("f ntp") << QStringLiteral("$ZECf<ntp><zone>3\r</ntp>") << 19
                               << QStringLiteral("<ntp><zone>3\r</ntp>") << QString() << next;
        QTest::newRow("f phones") << QStringLiteral("$ZESf") + Phones << 16 << Phones << QString() << next;
        QTest::newRow("f tcp goes to the phones")
            << QStringLiteral("$ZECf<tcp>1\r") << 16 << QStringLiteral("<tcp>1\r") << QString() << next;
        QTest::newRow("m") << QStringLiteral("$ZESm01160") << 18 << QStringLiteral("01160") << QString()
                           << next;
        QTest::newRow("p") << QStringLiteral("$ZESp1016") << 20 << QStringLiteral("1016") << QString()
                           << next;
        QTest::newRow("r") << QStringLiteral("$ZECr10100101") << 17 << QStringLiteral("10100101") << QString()
                           << next;
        QTest::newRow("x") << QStringLiteral("$ZESx1") << 21 << QStringLiteral("1") << QString() << next;
        // An empty block still names its row, so entry and block have to be judged separately:
        // empty text does not mean that no answer came.
        QTest::newRow("x empty block") << QStringLiteral("$ZESx") << 21 << QString() << QString() << next;
        QTest::newRow("A") << QStringLiteral("$ZESA045") << 0 << QString()
                           << QStringLiteral("Таймаут передачи по уровням установлен") << next;
        QTest::newRow("C") << QStringLiteral("$ZESC0300") << 0 << QString()
                           << QStringLiteral("Конфигурация установлена") << next;
        // The one confirmation in this table that ends the run instead of moving on.
        QTest::newRow("D ends the run")
            << QStringLiteral("$ZECD") << 0 << QString() << QStringLiteral("Время установлено") << end;
        QTest::newRow("E") << QStringLiteral("$ZESE0300150") << 0 << QString()
                           << QStringLiteral("Период опроса установлен") << next;
        QTest::newRow("F ftp") << QStringLiteral("$ZECF<ftp></ftp>") << 0 << QString()
                               << QStringLiteral("Уставки ФТП сервера установленны") << next;
        QTest::newRow("F ntp") << QStringLiteral("$ZECF<ntp></ntp>") << 0 << QString()
                               << QStringLiteral(
                                      "Параметры для синхронизации времени с NTP сервером  установленны")
                               << next;
        // A phone slot writes no log line and asks for the phone chain, since one confirmed slot
        // is not yet the whole row. F with an ftp or ntp tag is an ordinary confirmation.
        QTest::newRow("F phone slot") << QStringLiteral("$ZESF3") << 0 << QString() << QString() << phone;
        QTest::newRow("I") << QStringLiteral("$ZECI") << 0 << QString() << QStringLiteral("Команда сброс")
                           << next;
        QTest::newRow("M") << QStringLiteral("$ZESM01160") << 0 << QString()
                           << QStringLiteral("Настройки КОРАЛ-К установлены") << next;
        QTest::newRow("P") << QStringLiteral("$ZESP1016") << 0 << QString()
                           << QStringLiteral("Настройки КОРАЛ - ПЧ установлены") << next;
        QTest::newRow("R") << QStringLiteral("$ZECR10100101") << 0 << QString()
                           << QStringLiteral("Изменён режим работы ЗЕНТ") << next;
        QTest::newRow("X") << QStringLiteral("$ZESX1") << 0 << QString()
                           << QStringLiteral("Настройки \"Управление насосами\" установлены") << next;
        // A refusal is neither stored nor logged and does not stop the run.
        QTest::newRow("controller refusal") << QStringLiteral("$ZESZ") << 0 << QString() << QString() << next;
        QTest::newRow("controller checksum report")
            << QStringLiteral("$ZESK") << 0 << QString() << QString() << next;
        // Three characters end before the position of the letter, so the length has to be checked
        // before the letter is read.
        QTest::newRow("too short") << QStringLiteral("$ZE") << 0 << QString() << QString() << next;
    }
    void classify_followsBothTablesRowByRow()
    {
        QFETCH(QString, answer);
        QFETCH(int, entry);
        QFETCH(QString, block);
        QFETCH(QString, logLine);
        QFETCH(int, then);
        const BulkAnswer taken = bulkAnswer(answer);
        QCOMPARE(taken.entry, entry);
        // The block is compared just for answers that belong to a row; for the others its content
        // is left open.
        if (entry > 0)
            QCOMPARE(taken.block, block);
        QCOMPARE(taken.logLine, logLine);
        QCOMPARE(int(taken.then), then);
    }

    // Two notations are covered: the pass tag, whose value runs to the CR, and password= inside
    // the profile, whose value runs to a semicolon or the CR. The text around a value must come
    // through unchanged, including the case of the tag or key.
    void maskPassword_hidesEveryPasswordValue_data()
    {
        QTest::addColumn<QString>("collected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ftp block") << QStringLiteral("$ZECf<user>zent\r<pass>s3cret\r</ftp>A0")
                                   << QStringLiteral("$ZECf<user>zent\r<pass>***\r</ftp>A0");
        // With no CR the value runs to the end of the text and must be masked as well, because
        // collected data can break off in the middle of an answer.
        QTest::newRow("cut off after the tag")
            << QStringLiteral("$ZECf<pass>s3cr") << QStringLiteral("$ZECf<pass>***");
        QTest::newRow("two tags, any case")
            << QStringLiteral("<PASS>a\r<pass>b\r") << QStringLiteral("<PASS>***\r<pass>***\r");
        // An empty value stays empty, so the output still shows that no password was set.
        QTest::newRow("empty password") << QStringLiteral("<pass>\r") << QStringLiteral("<pass>\r");
        QTest::newRow("no password") << QStringLiteral("$ZESe030015") << QStringLiteral("$ZESe030015");
        // Both notations in one text: masking one must not stop the other from being masked. The
        // user names remain readable.
        QTest::newRow("APN password in the GPRS profile")
            << QStringLiteral("<profile>bearer_type=gprs; access_point=internet; username=mts; password=mts\r"
                              "<user>zent\r<pass>zent-pass\r")
            << QStringLiteral("<profile>bearer_type=gprs; access_point=internet; username=mts; password=***\r"
                              "<user>zent\r<pass>***\r");
        // The semicolon ends the value, so the pair x=1 behind it survives.
        QTest::newRow("APN password before further pairs, any case")
            << QStringLiteral("<profile>access_point=a;PASSWORD=b3;x=1\r")
            << QStringLiteral("<profile>access_point=a;PASSWORD=***;x=1\r");
        QTest::newRow("APN password cut off")
            << QStringLiteral("password=gda") << QStringLiteral("password=***");
    }
    void maskPassword_hidesEveryPasswordValue()
    {
        QFETCH(QString, collected);
        QFETCH(QString, shown);
        QCOMPARE(maskPassword(collected), shown);
    }

    // A read counts the row done only when its own block came; a write when a confirmation came,
    // and the phone row only through its slot chain.
    void rowVerdict_countsTheRowDoneOnlyForItsOwnBlockOrConfirmation_data()
    {
        // The answers are plain literals; Qt Test stores them as QString, which matches the column
        // type.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("verdict");
        QTest::newRow("read: own block")
            << "$ZESe030050" << int(entryOf(BlockId::Period)) << false << int(RowVerdict::Done);
        // The letter a belongs to entry 13 while the period is entry 12, so a valid block of the
        // wrong row does not count.
        QTest::newRow("read: another row's block")
            << "$ZESa045" << int(entryOf(BlockId::Period)) << false << int(RowVerdict::Missed);
        // A confirmation has entry 0 and cannot match the row being read.
        QTest::newRow("read: a confirmation")
            << "$ZESE" << int(entryOf(BlockId::Period)) << false << int(RowVerdict::Missed);
        QTest::newRow("write: confirmation")
            << "$ZESE" << int(entryOf(BlockId::Period)) << true << int(RowVerdict::Done);
        // The block is the right row's, but during a write it does not prove that the new value
        // was taken.
        QTest::newRow("write: a block instead")
            << "$ZESe030050" << int(entryOf(BlockId::Period)) << true << int(RowVerdict::Missed);
        // Pending rather than Done: one slot answer leaves the phone row open until its chain is
        // through.
        QTest::newRow("write: phone slot on the phone row")
            << "$ZESF" << int(entryOf(BlockId::Phones)) << true << int(RowVerdict::Pending);
        // The same answer on the ftp row is a miss, so the verdict depends on the row as well as
        // on the answer.
        QTest::newRow("write: phone slot on another row")
            << "$ZESF" << int(entryOf(BlockId::Ftp)) << true << int(RowVerdict::Missed);
    }
    void rowVerdict_countsTheRowDoneOnlyForItsOwnBlockOrConfirmation()
    {
        QFETCH(QString, answer);
        QFETCH(int, entry);
        QFETCH(bool, write);
        QFETCH(int, verdict);
        // The verdict is taken from a classified answer, so a change in the classification tables
        // above can also fail here.
        QCOMPARE(int(zent::rowVerdict(bulkAnswer(answer), entry, write)), verdict);
    }
};

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestBulkCore)
#include "tst_bulkcore.moc"
