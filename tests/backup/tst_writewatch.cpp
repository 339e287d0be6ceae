// The watch on the window's own writes: the commands sent and the answers that come, in; the log
// lines of what each confirmed write changed, out.
#include "backup/knownblocks.h"
#include "link/wiretext.h"

#include <QTest>

using namespace zent;

namespace {

// Namespace-scope constants in one source file are initialized in the order they are defined, and
// both PhoneRead and moduleAnswer() append CR, so it has to stay above them.
const QString CR(QChar(13));
// The phone row as the controller holds it: slot 1 "9161234567" with sms, slots 2, 3 and 5 empty.
const QString PhoneRead = QStringLiteral("$ZESf8916123456710") + CR + QStringLiteral("0000000000000") + CR
    + QStringLiteral("0000000000000") + CR + QStringLiteral("8800200300401") + CR
    + QStringLiteral("0000000000000") + CR;

// A module answer as the controller passes it on (data, the module's checksum, CR), and a channel
// read of module 000.
QString moduleAnswer(const QString &data)
{
    // The checksum is taken over the data from its "~" on, without the "$" in front.
    return QLatin1Char('$') + data + zent::checksum(data) + CR;
}
// After "u" comes the channel digit, here 2. A leading 0 in a value stands in the sign's place:
// 012.5 is logged as +12.5.
const QString Channel2Read = moduleAnswer(QStringLiteral("~000u2205012.5-02.5010.0000.5"));
const QString Channel3Read = moduleAnswer(QStringLiteral("~000u3205012.5-02.5010.0000.5"));

// Builds one expected log line, for instance "Канал (limited-mode.channel): «3» → «12»". The label
// fills %1 although the field is the first parameter.
QString changed(const QString &field, const QString &label, const QString &from, const QString &to)
{
    // One arg() call with all four strings fills the places in a single pass, so a percent sign
    // inside a value is not taken for a place.
    return QStringLiteral("%1 (%2): «%3» → «%4»").arg(label, field, from, to);
}

}  // namespace

// Each data row is a short conversation played into a fresh watch. Its answers both set the known
// values and confirm writes, so most rows open with a read that gives the later comparison its
// base.
class TestWriteWatch : public QObject {
    Q_OBJECT
private slots:
    // Each step: "> " a command the window sent, "< " an answer that came.
    void watch_logsWhatAConfirmedWriteChanged_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("logged");
        const QString number1 = QStringLiteral("Номер телефона 1");
        // The digit after the head is the slot, and the 13 characters behind it are its record: 8,
        // the number 9031112233, sms 0, csd 1. Slot 1 was read with sms 1 and csd 0, so all three
        // fields differ and give a line each, in field order.
        QTest::newRow("slot changes the known row")
            << QStringList{"< " + PhoneRead, "> !ZESF18903111223301", "< $ZESF1"}
            << QStringList{changed("phones.1.number", number1, "9161234567", "9031112233"),
                           changed("phones.1.sms", number1 + ": sms", "1", "0"),
                           changed("phones.1.csd", number1 + ": csd", "0", "1")};
        QTest::newRow("logged only on the confirmation")
            << QStringList{"< " + PhoneRead, "> !ZESF28903111223300"} << QStringList{};
        QTest::newRow("row never read: nothing to compare")
            << QStringList{"> !ZESF28903111223300", "< $ZESF2"} << QStringList{};
        // Slot 4 is sent with the same 13 characters the read gave for it, so even a confirmed
        // write logs nothing.
        QTest::newRow("slot as it was: nothing changed")
            << QStringList{"< " + PhoneRead, "> !ZESF48800200300401", "< $ZESF4"} << QStringList{};
        // The repeated confirmation of slot 2 finds no write waiting. The last line starts from
        // "1", which the read never held: a confirmed slot has to go into the known row for the
        // next comparison.
        QTest::newRow("each slot once, the next built on the one before")
            << QStringList{"< " + PhoneRead,
                           "> !ZESF20000000000010",
                           "< $ZESF2",
                           "< $ZESF2",
                           "> !ZESF30000000000010",
                           "< $ZESF3",
                           "> !ZESF20000000000000",
                           "< $ZESF2"}
            << QStringList{changed("phones.2.sms", "Номер телефона 2: sms", "0", "1"),
                           changed("phones.3.sms", "Номер телефона 3: sms", "0", "1"),
                           changed("phones.2.sms", "Номер телефона 2: sms", "1", "0")};
        // The refusal drops the waiting slot, so the confirmation that follows has nothing to
        // confirm.
        QTest::newRow("refused slot never reached the controller")
            << QStringList{"< " + PhoneRead, "> !ZESF18903111223301", "< $ZESZ", "< $ZESF1"} << QStringList{};
        // The second read empties slots 1 and 4 too. The slot must be laid over the row as known
        // at confirmation; a row put together when the command was sent would bring their old
        // numbers back as changes.
        QTest::newRow("a read between slot and confirmation is the base")
            << QStringList{"< " + PhoneRead, "> !ZESF50000000000001",
                           "< $ZESf0000000000000" + CR + "0000000000000" + CR + "0000000000000" + CR
                               + "0000000000000" + CR + "0000000000000" + CR,
                           "< $ZESF5"}
            << QStringList{changed("phones.5.csd", "Номер телефона 5: csd", "0", "1")};
        QTest::newRow("a tab's block write")
            << QStringList{"< $ZESe0300150", "> !ZESE0600150", "< $ZESE0600150"}
            << QStringList{changed("period.seconds", "Период опроса, сек.", "30", "60")};
        // The period write is still waiting when slot 2 is confirmed, and it must not be logged by
        // that answer.
        QTest::newRow("a slot's confirmation does not confirm a block write")
            << QStringList{"< $ZESe0300150", "> !ZESE0600150", "< " + PhoneRead, "> !ZESF20000000000010",
                           "< $ZESF2"}
            << QStringList{changed("phones.2.sms", "Номер телефона 2: sms", "0", "1")};
        const QString upper = QStringLiteral("Верхнее значение датчика");
        const QString lowerAlarm = QStringLiteral("Нижнее аварийное значение");
        const QString channel2Write = zent::moduleCommand(QStringLiteral("#VLK000U2205015.0-02.5010.0000.5"));
        const QString channel2Done = moduleAnswer(QStringLiteral("~000U2205015.0-02.5010.0000.5"));
        QTest::newRow("a module channel's write")
            << QStringList{"< " + Channel2Read, "> " + channel2Write, "< " + channel2Done}
            << QStringList{changed("channel2.upperSensor", upper, "+12.5", "+15.0")};
        QTest::newRow("a module write confirmed twice logs once")
            << QStringList{"< " + Channel2Read, "> " + channel2Write, "< " + channel2Done,
                           "< " + channel2Done}
            << QStringList{changed("channel2.upperSensor", upper, "+12.5", "+15.0")};
        // Both writes wait at once and are confirmed in reverse order. The channel digit after "U"
        // pairs each answer with its write, and the log follows the confirmations, not the
        // commands.
        QTest::newRow("each channel's confirmation confirms its own write")
            << QStringList{"< " + Channel2Read,
                           "< " + Channel3Read,
                           "> " + channel2Write,
                           "> " + zent::moduleCommand(QStringLiteral("#VLK000U3205012.5-02.5010.0001.5")),
                           "< " + moduleAnswer(QStringLiteral("~000U3205012.5-02.5010.0001.5")),
                           "< " + channel2Done}
            << QStringList{changed("channel3.lowerAlarm", lowerAlarm, "+00.5", "+01.5"),
                           changed("channel2.upperSensor", upper, "+12.5", "+15.0")};
        // After the leading 9 come the inputs, one digit each: 00001111 becomes 01001111, so only
        // the second differs.
        QTest::newRow("the discrete inputs of module 999")
            << QStringList{"< " + moduleAnswer(QStringLiteral("~999u900001111")),
                           "> " + zent::moduleCommand(QStringLiteral("#VLK999U901001111")),
                           "< " + moduleAnswer(QStringLiteral("~999U901001111"))}
            << QStringList{changed("discrete999.input2", "Режим: 2 к.", "0", "1")};
        QTest::newRow("a module's confirmation does not confirm a block write")
            << QStringList{"< $ZESe0300150",     "> !ZESE0600150",    "< " + Channel2Read,
                           "> " + channel2Write, "< " + channel2Done, "< $ZESE0600150"}
            << QStringList{changed("channel2.upperSensor", upper, "+12.5", "+15.0"),
                           changed("period.seconds", "Период опроса, сек.", "30", "60")};
        // The TCP and update servers' blocks, read and written from their tabs.
        const QString tcp =
            QStringLiteral("<tcp><enable>1\r<host>h\r<port>5020\r<name>n\r<period>60\r</tcp>");
        const QString tcpChanged = QString(tcp).replace(QStringLiteral("5020"), QStringLiteral("6001"));
        // This answer has the letter f in common with the phone row's read. Taken for phones, it
        // would give slot 1 a base to be compared with; the row stays unknown, so nothing is
        // logged.
        QTest::newRow("the TCP server's block is no phone row")
            << QStringList{"< $ZECf" + tcp, "> !ZESF18903111223301", "< $ZESF1"} << QStringList{};
        QTest::newRow("the TCP server's write")
            << QStringList{"< $ZECf" + tcp, "> !ZECF" + tcpChanged, "< $ZECF" + tcpChanged}
            << QStringList{changed("tcp.port", "Порт (5000)", "5020", "6001")};
        // The fields are separated by CR and the fourth is the eeprom flag. The confirmation is
        // the bare head, so the new value has to come from the command sent.
        QTest::newRow("the update server's write")
            << QStringList{"< $ZESls\rf\re\r0\r", "> !ZESLs\rf\re\r1\r", "< $ZESL"}
            << QStringList{changed("update.updateEeprom", "Обновить eeprom", "0", "1")};
        // The limited alarm mode: read and written with one head, a write answered as a read is.
        QTest::newRow("the limited mode's write, its channel given back")
            << QStringList{"> !ZEX257", "< $ZEX2573", "> !ZEX25712", "< $ZEX25712"}
            << QStringList{changed("limited-mode.channel", "Канал", "3", "12")};
        // Channel 4 coming back ends the wait for 12. The later 12 then counts as a plain read.
        QTest::newRow("the limited mode's write, another channel given back")
            << QStringList{"< $ZEX2573", "> !ZEX25712", "< $ZEX2574", "< $ZEX25712"} << QStringList{};
        QTest::newRow("the limited mode's write refused")
            << QStringList{"< $ZEX2573", "> !ZEX25712", "< $ZEXZ", "< $ZEX25712"} << QStringList{};
        // The command without a channel after 257 must not replace the waiting write of 12. The
        // first answer confirms that write and the second finds nothing waiting.
        QTest::newRow("the limited mode's read is no write")
            << QStringList{"< $ZEX2573", "> !ZEX25712", "> !ZEX257", "< $ZEX25712", "< $ZEX25712"}
            << QStringList{changed("limited-mode.channel", "Канал", "3", "12")};
        // Cuts off the two checksum characters and the CR, then puts "00" and a CR in their place.
        // The command is not remembered as a write, so the good answer after it logs nothing.
        QTest::newRow("a module write whose inner checksum is wrong is no write")
            << QStringList{"< " + Channel2Read, "> " + channel2Write.chopped(3) + "00" + CR,
                           "< " + channel2Done}
            << QStringList{};
    }
    // Qt Test runs this once per row of the function with the same name and "_data". Lines are
    // gathered over all steps and compared as a whole list, so a missing, extra or misplaced line
    // fails the row.
    void watch_logsWhatAConfirmedWriteChanged()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, logged);
        KnownBlocks known;
        WriteWatch watch(known);
        QStringList lines;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("> ")))
                watch.commandSent(step.mid(2));
            else
                lines << watch.answered(step.mid(2));
        }
        QCOMPARE(lines, logged);
    }
};

QTEST_GUILESS_MAIN(TestWriteWatch)
#include "tst_writewatch.moc"
