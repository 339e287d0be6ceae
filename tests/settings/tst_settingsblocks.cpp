// The settings tab's block layouts without a window: device table, phone records, switches, tagged
// blocks and the single values, with the check order of each writer.
#include "settings/devicetable.h"
#include "settings/phonerecords.h"
#include "settings/settingstexts.h"
#include "settings/singlevalues.h"
#include "settings/taggedblock.h"

#include <QTest>

using namespace zent;

using Rows = QVector<DeviceRow>;
// Declaring the element type is enough for the Rows columns of the data tables: Qt registers a
// QVector by itself once its element is a known metatype.
Q_DECLARE_METATYPE(zent::DeviceRow)

namespace {

// Ends a phone record and a tag's value in the blocks below.
const QChar CR(13);

// The number stays text, so "001" keeps its zeros in comparisons. An empty flag stands for a row
// whose flag was not read, which is different from "0".
DeviceRow device(const char *type, const char *speed, const char *number, const char *flag)
{
    return {QString::fromUtf8(type), QString::fromUtf8(speed), QString::fromUtf8(number),
            QString::fromUtf8(flag)};
}

// Gives the numbers 100 to 111 with all flags set, the largest table that the reader keeps.
Rows twelveRows()
{
    Rows rows;
    for (int i = 0; i < 12; ++i)
        rows << device("ВИЛКОР", "9600", qPrintable(QString::number(100 + i)), "1");
    return rows;
}

// A complete FTP form that passes every check.
FtpForm completeFtpForm()
{
    // The folder and the command period are left unset on purpose: checkFtp passes a form without
    // them, and ftpWriteCommand still writes their tags.
    FtpForm form;
    form.enable = true;
    form.period = QStringLiteral("30");
    form.name = QStringLiteral("KNS-7");
    form.host = QStringLiteral("ftp.example.org");
    form.port = QStringLiteral("21");
    form.user = QStringLiteral("zent");
    form.password = QStringLiteral("secret");
    form.profile = QStringLiteral("access_point=internet");
    return form;
}

}  // namespace

class TestSettingsBlocks : public QObject {
    Q_OBJECT
private slots:
    void parseDeviceTable_fillsTheRowsTheAnswerHolds_data()
    {
        // After the head come a two-digit count, five characters for each device (type code,
        // three-digit number, speed code), then V and one flag per device. In 020001212343V10 the
        // count is 02, 0-001-2 is type 0 with number 001 at speed code 2 (9600), 1-234-3 is type 1
        // with number 234 at speed code 3 (19200), and the flags are 1 and 0.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("two devices with flags")
            << "$ZESc020001212343V10"
            << Rows{device("ВАРТО 3М", "9600", "001", "1"), device("ЛИН1", "19200", "234", "0")};
        QTest::newRow("empty table") << "$ZESc00V" << Rows{};
        QTest::newRow("no flag section") << "$ZESc0171230" << Rows{device("ДЕМАР", "2400", "123", "")};
        // The count decides how many rows there are, not the number of flags: the second row stays
        // with an empty flag.
        QTest::newRow("fewer flags than rows")
            << "$ZESc025001150021V1"
            << Rows{device("ВИЛКОР", "4800", "001", "1"), device("ВИЛКОР", "4800", "002", "")};
        // Type code 8 and speed code 9 have no entry in their lists. Just that one text stays
        // empty, and the reading goes on to the rest of the record, the next record and the flags.
        QTest::newRow("type and speed codes beyond the lists")
            << "$ZESc028001050019V11"
            << Rows{device("", "2400", "001", "1"), device("ВИЛКОР", "", "001", "1")};
        // The second record is x-001-2. Its number is still taken, but its speed is not, and the
        // flags are not reached either, so even the complete first row has an empty flag despite
        // the V11 at the end.
        QTest::newRow("non-digit type code ends the reading")
            << "$ZESc0200012x0012V11"
            << Rows{device("ВАРТО 3М", "9600", "001", ""), device("", "", "001", "")};
        QTest::newRow("count not a number") << "$ZESc0x00012V1" << Rows{};
    }
    void parseDeviceTable_fillsTheRowsTheAnswerHolds()
    {
        QFETCH(QString, answer);
        QFETCH(Rows, rows);
        QCOMPARE(parseDeviceTable(answer), rows);
    }

    void deviceTable_countAboveTwelve_keepsTwelveRowsAndTheirFlags()
    {
        // The thirteenth row differs from the others in all its values, so it would show up if it
        // slipped into the result. Its record also stands between the twelfth record and the V, so
        // the flags come out right only if the reader gets past it.
        Rows thirteen = twelveRows();
        thirteen << device("ЖУРМ", "2400", "999", "0");
        // The payload builder is not limited; the reader must be.
        const QString answer = QStringLiteral("$ZESc") + deviceTablePayload(thirteen);
        QVERIFY(answer.startsWith(QLatin1String("$ZESc13")));
        QCOMPARE(parseDeviceTable(answer), twelveRows());
    }

    void deviceTablePayload_readsBackAsTheSameRows_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("payload");
        QTest::newRow("example") << Rows{device("ВАРТО 3М", "9600", "001", "1"),
                                         device("ЛИН1", "19200", "234", "0")}
                                 << "020001212343V10";
        // Type code 6, number 007 and speed code 1 (4800) follow the count 01, which gives
        // 01-6-007-1 and then V0.
        QTest::newRow("one device") << Rows{device("ВАРТО 3М(V5)", "4800", "007", "0")} << "0160071V0";
        // A flag that was never read adds nothing after the V. Reading this payload gives an empty
        // flag again, so the round trip holds for such a row too.
        QTest::newRow("flags missing after a read")
            << Rows{device("КВИР16", "2400", "555", "")} << "0135550V";
        Rows twelve = twelveRows();
        // Each row becomes 5 for the type, its number and 2 for 9600, so the first is 51002 and
        // the last 51112. The twelve flags follow together after the V, not beside their rows.
        QString expected = QStringLiteral("12");
        for (int i = 0; i < 12; ++i)
            expected += QLatin1Char('5') + QString::number(100 + i) + QLatin1Char('2');
        QTest::newRow("twelve devices") << twelve << expected + QStringLiteral("V111111111111");
    }
    void deviceTablePayload_readsBackAsTheSameRows()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, payload);
        QCOMPARE(deviceTablePayload(rows), payload);
        // What is written reads back as the same rows.
        QCOMPARE(parseDeviceTable(QStringLiteral("$ZESc") + payload), rows);
    }

    void splitPhoneRecords_takesFiveRecordsAtMost_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("records");
        // Both texts have the full thirteen characters of a record, and they differ so that the
        // order of the result can be checked as well as its size.
        const QString a = QStringLiteral("8916123456710"), b = QStringLiteral("0000000000000");
        QTest::newRow("five") << "$ZESf" + a + CR + b + CR + a + CR + b + CR + a + CR
                              << QStringList{a, b, a, b, a};
        // The fifth record differs from the sixth, so the expected list shows that the first five
        // are kept and the surplus is cut at the end.
        QTest::newRow("more than five: the rest dropped")
            << "$ZESf" + a + CR + a + CR + a + CR + a + CR + b + CR + a + CR << QStringList{a, a, a, a, b};
        // A record counts once its CR has arrived. The text of b is complete in length but has no
        // CR behind it, so it is left out.
        QTest::newRow("text after the last CR ignored") << "$ZESf" + a + CR + b << QStringList{a};
        QTest::newRow("none") << QStringLiteral("$ZESf") << QStringList{};
    }
    void splitPhoneRecords_takesFiveRecordsAtMost()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, records);
        QCOMPARE(splitPhoneRecords(answer), records);
    }

    void readPhoneRecord_takesDigitsAndFlagsAndRefusesAShortRecord()
    {
        // The thirteen characters are a leading 8, ten digits, the SMS flag and the CSD flag:
        // 8-4957654321-0-1 gives SMS off and CSD on. The refused text is the same one without its
        // last character, so the CSD flag is missing.
        PhoneSlot slot;
        QVERIFY(readPhoneRecord(QStringLiteral("8495765432101"), &slot));
        QCOMPARE(slot.digits, QStringLiteral("4957654321"));
        QVERIFY(!slot.sms);
        QVERIFY(slot.csd);
        QVERIFY(!readPhoneRecord(QStringLiteral("849576543210"), &slot));
    }

    void phoneSlotCommand_sendsTheDigitsOrAnEmptySlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<bool>("csd");
        QTest::addColumn<QString>("command");
        // The command is the head, the slot, then a record in the form that readPhoneRecord takes:
        // 1, 8, 9161234567, 1 for SMS and 0 for CSD. The two adjacent literals join into one
        // string.
        QTest::newRow("set") << 1 << "9161234567" << true << false
                             << "!ZESF1891612345671"
                                "0";
        // An empty slot is thirteen zeros, without the leading 8. Both flags are passed as true
        // here and must still be written as 0.
        QTest::newRow("empty") << 2 << "" << true << true << "!ZESF20000000000000";
        // Ten zeros are digits like any others, so the leading 8 is written. That 8 is what tells
        // this record from an empty slot.
        QTest::newRow("zeros are a number") << 5 << "0000000000" << false << false << "!ZESF58000000000000";
        // One letter among ten characters makes the whole entry count as empty. Nothing of the
        // digits or flags is sent.
        QTest::newRow("not digits") << 4 << "91612a4567" << true << true << "!ZESF40000000000000";
    }
    void phoneSlotCommand_sendsTheDigitsOrAnEmptySlot()
    {
        QFETCH(int, slot);
        QFETCH(QString, digits);
        QFETCH(bool, sms);
        QFETCH(bool, csd);
        QFETCH(QString, command);
        QCOMPARE(zent::phoneSlotCommand(slot, digits, sms, csd), command);
    }

    void switchesCommand_writesWhatTheAnswerSwitchedOn_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("full") << "$ZECr10100101"
                              << "!ZECR10100101";
        // The characters are judged one by one against "0", so x and 2 are both on: x0200000 is
        // written as 10100000.
        QTest::newRow("any non-zero is on") << "$ZECrx0200000"
                                            << "!ZECR10100000";
        // The head with the capital R, which also answers a write, is read like the other one. The
        // written command has eight switches whatever the length of the answer was.
        QTest::newRow("short answer: missing ones off") << "$ZECR111"
                                                        << "!ZECR11100000";
        QTest::newRow("all on") << "$ZECr11111111"
                                << "!ZECR11111111";
    }
    void switchesCommand_writesWhatTheAnswerSwitchedOn()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QCOMPARE(switchesCommand(switchesFromAnswer(answer)), written);
    }

    void tagValue_findsTheValueAfterTheTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        const QString ftp =
            "$ZECf<ftp><ctrl_period>600" + QString(CR) + "<period>30" + CR + "<name>A" + CR + "</ftp>";
        // A missing tag must be told apart from a tag with an empty value, which is why the result
        // is an optional and the table has a separate found column.
        QTest::newRow("missing tag") << ftp << "<folder>" << false << "";
        // The opening bracket belongs to the searched tag, so "<period>" does not match inside
        // "<ctrl_period>", where an underscore stands before the word. Both orders are tried,
        // since a loose search would go wrong in just one of them.
        QTest::newRow("<period> after <ctrl_period>") << ftp << "<period>" << true << "30";
        QTest::newRow("<ctrl_period> before <period>") << ftp << "<ctrl_period>" << true << "600";
        const QString reversed = "$ZECf<ftp><period>5" + QString(CR) + "<ctrl_period>60" + CR;
        QTest::newRow("<period> before <ctrl_period>") << reversed << "<period>" << true << "5";
        QTest::newRow("<ctrl_period> after <period>") << reversed << "<ctrl_period>" << true << "60";
        QTest::newRow("out of order")
            << "$ZECf<ntp><enable>1" + QString(CR) + "<server>pool" + CR << "<server>" << true << "pool";
        // The value ends at the CR or, when none follows, at the end of the text, so an answer cut
        // off after its last value still gives that value.
        QTest::newRow("value to the end of text") << "$ZECf<tcp><port>5020"
                                                  << "<port>" << true << "5020";
        QTest::newRow("empty value") << "$ZECf<tcp><name>" + QString(CR) << "<name>" << true << "";
        QTest::newRow("tag at the very end") << "$ZECf<tcp><name>"
                                             << "<name>" << true << "";
    }
    void tagValue_findsTheValueAfterTheTag()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const std::optional<QString> got = zent::tagValue(text, tag);
        QCOMPARE(got.has_value(), found);
        // The value may be taken out only when there is one, because reading an empty optional is
        // undefined.
        if (found)
            QCOMPARE(*got, value);
    }

    void textUpToCr_stopsBeforeTheCr()
    {
        // Positions count from 1: a is 1, b is 2, the CR is 3, c is 4 and d is 5. Starting on the
        // CR itself or past the end, as at 6, gives an empty text.
        const QString s = "ab" + QString(CR) + "cd";
        QCOMPARE(textUpToCr(s, 1), QStringLiteral("ab"));
        QCOMPARE(textUpToCr(s, 4), QStringLiteral("cd"));
        QCOMPARE(textUpToCr(s, 3), QString());
        QCOMPARE(textUpToCr(s, 6), QString());
    }

    void checkFtp_reportsTheFirstFailingEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Each row breaks one entry of a good form; an earlier entry broken too must win.
        // A number entry holding something else names its field; empty, it is missing.
        const QString notNumber = zent::FieldText::NotNumber;
        QTest::newRow("period") << "period"
                                << "x"
                                << SettingsText::FieldCharacter.arg(SettingsText::FtpPeriodLabel, notNumber);
        QTest::newRow("period empty") << "period"
                                      << "" << SettingsText::NoFtpPeriod;
        QTest::newRow("name") << "name"
                              << "" << SettingsText::NoDeviceName;
        QTest::newRow("host") << "host"
                              << "" << SettingsText::NoFtpHost;
        QTest::newRow("port") << "port"
                              << "21a"
                              << SettingsText::FieldCharacter.arg(SettingsText::FtpPortLabel, notNumber);
        QTest::newRow("port empty") << "port"
                                    << "" << SettingsText::NoFtpPort;
        QTest::newRow("user") << "user"
                              << "" << SettingsText::NoFtpUser;
        QTest::newRow("password") << "password"
                                  << "" << SettingsText::NoFtpPassword;
        QTest::newRow("profile") << "profile"
                                 << "" << SettingsText::NoFtpProfile;
    }
    void checkFtp_reportsTheFirstFailingEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // This is the order in which checkFtp must look at the entries. It differs from the order
        // on the wire, where the profile comes before the user and the password.
        const QStringList order{"period", "name", "host", "port", "user", "password", "profile"};
        // Sets the entry named in order.
        auto set = [&order](FtpForm &f, const QString &entry, const QString &text) {
            // Runs parallel to the list of names, so an entry added to one needs the same place in
            // the other. The name passed in must be in the list, since indexOf gives -1 for an
            // unknown one.
            QString *target[] = {&f.period, &f.name, &f.host, &f.port, &f.user, &f.password, &f.profile};
            *target[order.indexOf(entry)] = text;
        };
        FtpForm form = completeFtpForm();
        set(form, field, value);
        // The first comparison has one broken entry, the second has all later ones emptied too.
        // With "host" broken, the port, user, password and profile follow, and the message must
        // still be the one for the host. For the profile nothing is left to break.
        QCOMPARE(checkFtp(form), message);
        // Every later entry broken as well changes nothing.
        for (qsizetype i = order.indexOf(field) + 1; i < order.size(); ++i)
            set(form, order.at(i), QString());
        QCOMPARE(checkFtp(form), message);
    }

    void checkFtp_cutsTheNameToTen()
    {
        FtpForm form = completeFtpForm();
        form.name = QStringLiteral("ABCDEFGHIJKL");
        // checkFtp changes the form it is given: a name of twelve characters is no error but is
        // cut in place. It must therefore run before ftpWriteCommand, which then writes the
        // shortened name.
        QCOMPARE(checkFtp(form), QString());
        QCOMPARE(form.name, QStringLiteral("ABCDEFGHIJ"));
        form.folder = QStringLiteral("/up");
        // An empty command period still sends its tag with nothing before the CR. On reading,
        // tagValue reports such a tag as found and empty.
        form.commandPeriod = QString();
        QCOMPARE(ftpWriteCommand(form),
                 "!ZECF<ftp><enable>1" + QString(CR) + "<period>30" + CR + "<name>ABCDEFGHIJ" + CR
                     + "<folder>/up" + CR + "<host>ftp.example.org" + CR + "<port>21" + CR
                     + "<profile>access_point=internet" + CR + "<user>zent" + CR + "<pass>secret" + CR
                     + "<ctrl_period>" + CR + "</ftp>");
    }

    void checkNtpAndTcp_reportTheFirstFailingEntry_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        // The zone is wrong as well in this row, so the message shows that the server is looked at
        // first.
        QTest::newRow("ntp server first") << "ntp" << QStringList{"", "x"} << SettingsText::NoNtpServer;
        QTest::newRow("ntp zone") << "ntp" << QStringList{"pool", "3h"}
                                  << SettingsText::FieldCharacter.arg(SettingsText::NtpZoneLabel,
                                                                      zent::FieldText::NotNumber);
        QTest::newRow("ntp zone empty") << "ntp" << QStringList{"pool", ""} << SettingsText::NoNtpZone;
        // A minus is part of a number for the zone, so the good result is an empty message here.
        QTest::newRow("ntp negative zone") << "ntp" << QStringList{"pool", "-5"} << QString();
        QTest::newRow("tcp name first") << "tcp" << QStringList{"", "", ""} << SettingsText::NoDeviceName;
        QTest::newRow("tcp host") << "tcp" << QStringList{"K", "", ""} << SettingsText::NoTcpHost;
        QTest::newRow("tcp port") << "tcp" << QStringList{"K", "h", ""} << SettingsText::NoTcpPort;
        QTest::newRow("tcp good") << "tcp" << QStringList{"K", "h", "p"} << QString();
    }
    void checkNtpAndTcp_reportTheFirstFailingEntry()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        // The values stand in check order, not in the order of the struct. For TCP they are name,
        // host and port, while the struct wants the host and port before the name, so values[0]
        // goes in fourth place.
        if (block == QLatin1String("ntp"))
            QCOMPARE(checkNtp({values[0], values[1], true}), message);
        else
            QCOMPARE(checkTcp({true, values[1], values[2], values[0], 15}), message);
    }

    void ntpAndTcpWriteCommands_sendTheFieldsInWireOrder()
    {
        // The wire order is that of the tags in the expected text. Switches are written as 1 or 0,
        // and the numbers go out as they are, without padding.
        QCOMPARE(ntpWriteCommand({QStringLiteral("S"), QStringLiteral("12"), true}),
                 "!ZECF<ntp><server>S" + QString(CR) + "<zone>12" + CR + "<enable>1" + CR + "</ntp>");
        QCOMPARE(tcpWriteCommand(
                     {false, QStringLiteral("1.2.3.4"), QStringLiteral("5000"), QStringLiteral("K7"), 60}),
                 "!ZECF<tcp><enable>0" + QString(CR) + "<host>1.2.3.4" + CR + "<port>5000" + CR + "<name>K7"
                     + CR + "<period>60" + CR + "</tcp>");
    }

    void periodWrite_padsOrRefusesTheEntries_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
        // The seconds are padded to three digits and the wait to four, so 5 and 200 become 005 and
        // 0200. One more digit than that, as in 1000 or 10000, would shift what follows in the
        // block and is refused.
        QTest::newRow("padded") << "5"
                                << "200"
                                << "!ZESE0050200" << QString();
        QTest::newRow("widest") << "999"
                                << "9999"
                                << "!ZESE9999999" << QString();
        QTest::newRow("period not a number") << "5s"
                                             << "200" << QString() << SettingsText::BadPeriod;
        QTest::newRow("period too wide") << "1000"
                                         << "200" << QString() << SettingsText::BadPeriod;
        QTest::newRow("period negative") << "-1"
                                         << "200" << QString() << SettingsText::BadPeriod;
        QTest::newRow("wait too wide") << "5"
                                       << "10000" << QString() << SettingsText::BadWait;
        QTest::newRow("wait empty") << "5"
                                    << "" << QString() << SettingsText::BadWait;
        // With both entries empty the period is reported, so the user gets one message at a time.
        QTest::newRow("both bad: period first") << ""
                                                << "" << QString() << SettingsText::BadPeriod;
    }
    void periodWrite_padsOrRefusesTheEntries()
    {
        QFETCH(QString, period);
        QFETCH(QString, wait);
        QFETCH(QString, command);
        QFETCH(QString, error);
        // The result holds either a command or an error, and the other one is empty. A caller can
        // tell from the error whether there is anything to send.
        const CheckedWrite w = zent::periodWrite(period, wait);
        QCOMPARE(w.command, command);
        QCOMPARE(w.error, error);
    }

    void timeoutWrite_padsOrRefusesTheSeconds_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("command");
        QTest::newRow("30") << "30"
                            << "!ZESA030";
        // Zero is a valid number of seconds and is padded like the others, unlike an empty or
        // negative entry.
        QTest::newRow("0") << "0"
                           << "!ZESA000";
        QTest::newRow("1000") << "1000" << QString();
        QTest::newRow("negative") << "-30" << QString();
        QTest::newRow("text") << "abc" << QString();
    }
    void timeoutWrite_padsOrRefusesTheSeconds()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, command);
        const CheckedWrite w = zent::timeoutWrite(seconds);
        QCOMPARE(w.command, command);
        // The table has no error column: a row without a command expects the timeout message, a
        // row with one expects no error.
        QCOMPARE(w.error, command.isEmpty() ? SettingsText::BadTimeout : QString());
    }

    void singleValueAnswers_areReadAtTheirPositions()
    {
        // The arguments are a position counted from 1 and a width. The head takes positions 1 to
        // 5, so the seconds are at 6 with width 3 and the wait at 9 with width 4. A letter within
        // the width gives no value.
        QCOMPARE(answerNumber(QStringLiteral("$ZESe0300150"), 6, 3), std::optional<int>(30));
        QCOMPARE(answerNumber(QStringLiteral("$ZESe0300150"), 9, 4), std::optional<int>(150));
        QCOMPARE(answerNumber(QStringLiteral("$ZESe03x0150"), 6, 3), std::nullopt);
        // The second argument is the number of choices, so with 3 the valid answers are 0 to 2. A
        // 3 is refused just like an answer without a digit.
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx1"), 3), std::optional<int>(1));
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx3"), 3), std::nullopt);
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx"), 3), std::nullopt);
        // The text after the code 257 is the channel, here 20. No upper limit is applied at this
        // level; the settings page limits the value when it shows it.
        QCOMPARE(limitedModeChannel(QStringLiteral("$ZEX25720")), std::optional<int>(20));
        QCOMPARE(limitedModeChannel(QStringLiteral("$ZEX257")), std::nullopt);
        // The code is padded to three digits, so 7 becomes 007. A value is appended unpadded, and
        // without one the command ends after the code.
        QCOMPARE(parameterCommand(7), QStringLiteral("!ZEX007"));
        QCOMPARE(parameterCommand(257, QStringLiteral("16")), QStringLiteral("!ZEX25716"));
    }
};

// The functions under test need no widgets, so a main without a GUI application is enough and the
// tests run without a display.
QTEST_GUILESS_MAIN(TestSettingsBlocks)
#include "tst_settingsblocks.moc"
