// The settings tab's block layouts without a window: device table, phone records, switches, tagged
// blocks and the single values, with the check order of each writer.
#include "settings/devicetable.h"
#include "settings/phonerecords.h"
#include "settings/settingstexts.h"
#include "settings/singlevalues.h"
#include "settings/taggedblock.h"

#include <QTest>

using zent::answerNumber;
using zent::checkFtp;
using zent::checkNtp;
using zent::checkTcp;
using zent::DeviceRow;
using zent::deviceTablePayload;
using zent::FtpForm;
using zent::ftpWriteCommand;
using zent::limitedModeChannel;
using zent::ntpWriteCommand;
using zent::parameterCommand;
using zent::parseDeviceTable;
using zent::parser;
using zent::PeriodWrite;
using zent::PhoneSlot;
using zent::pumpControlIndex;
using zent::readPhoneRecord;
using zent::splitPhoneRecords;
using zent::switchesCommand;
using zent::switchesFromAnswer;
using zent::tcpWriteCommand;
namespace SettingsText = zent::SettingsText;

using Rows = QVector<DeviceRow>;
Q_DECLARE_METATYPE(zent::DeviceRow)

namespace {

const QChar CR(13);

DeviceRow dev(const char *type, const char *speed, const char *number, const char *flag)
{
    return {QString::fromUtf8(type), QString::fromUtf8(speed), QString::fromUtf8(number),
            QString::fromUtf8(flag)};
}

Rows twelveRows()
{
    Rows rows;
    for (int i = 0; i < 12; ++i)
        rows << dev("ВИЛКОР", "9600", qPrintable(QString::number(100 + i)), "1");
    return rows;
}

// A complete FTP form that passes every check.
FtpForm goodFtp()
{
    FtpForm f;
    f.enable = true;
    f.period = QStringLiteral("30");
    f.name = QStringLiteral("KNS-7");
    f.host = QStringLiteral("ftp.example.org");
    f.port = QStringLiteral("21");
    f.user = QStringLiteral("zent");
    f.pass = QStringLiteral("secret");
    f.profile = QStringLiteral("access_point=internet");
    return f;
}

}  // namespace

class TestSettingsBlocks : public QObject {
    Q_OBJECT
private slots:
    void deviceTable_parse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("two devices with flags")
            << "$ZESc020001212343V10"
            << Rows{dev("ВАРТО 3М", "9600", "001", "1"), dev("ЛИН1", "19200", "234", "0")};
        QTest::newRow("empty table") << "$ZESc00V" << Rows{};
        QTest::newRow("no flag section") << "$ZESc0171230" << Rows{dev("ДЕМАР", "2400", "123", "")};
        QTest::newRow("fewer flags than rows")
            << "$ZESc025001150021V1"
            << Rows{dev("ВИЛКОР", "4800", "001", "1"), dev("ВИЛКОР", "4800", "002", "")};
        QTest::newRow("type and speed codes beyond the lists")
            << "$ZESc028001050019V11" << Rows{dev("", "2400", "001", "1"), dev("ВИЛКОР", "", "001", "1")};
        QTest::newRow("non-digit type code ends the reading")
            << "$ZESc0200012x0012V11" << Rows{dev("ВАРТО 3М", "9600", "001", ""), dev("", "", "001", "")};
        QTest::newRow("count not a number") << "$ZESc0x00012V1" << Rows{};
    }
    void deviceTable_parse()
    {
        QFETCH(QString, answer);
        QFETCH(Rows, rows);
        QCOMPARE(parseDeviceTable(answer), rows);
    }

    void deviceTable_countAboveTwelve_keepsTwelveRowsAndTheirFlags()
    {
        Rows thirteen = twelveRows();
        thirteen << dev("ЖУРМ", "2400", "999", "0");
        // The payload builder is not limited; the reader must be.
        const QString answer = QStringLiteral("$ZESc") + deviceTablePayload(thirteen);
        QVERIFY(answer.startsWith(QLatin1String("$ZESc13")));
        QCOMPARE(parseDeviceTable(answer), twelveRows());
    }

    void deviceTable_payload_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("payload");
        QTest::newRow("example") << Rows{dev("ВАРТО 3М", "9600", "001", "1"),
                                         dev("ЛИН1", "19200", "234", "0")}
                                 << "020001212343V10";
        QTest::newRow("one device") << Rows{dev("ВАРТО 3М(V5)", "4800", "007", "0")} << "0160071V0";
        QTest::newRow("flags missing after a read") << Rows{dev("КВИР16", "2400", "555", "")} << "0135550V";
        Rows twelve = twelveRows();
        QString expected = QStringLiteral("12");
        for (int i = 0; i < 12; ++i)
            expected += QLatin1Char('5') + QString::number(100 + i) + QLatin1Char('2');
        QTest::newRow("twelve devices") << twelve << expected + QStringLiteral("V111111111111");
    }
    void deviceTable_payload()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, payload);
        QCOMPARE(deviceTablePayload(rows), payload);
        // What is written reads back as the same rows.
        QCOMPARE(parseDeviceTable(QStringLiteral("$ZESc") + payload), rows);
    }

    void phoneRecords_split_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("records");
        const QString a = QStringLiteral("8916123456710"), b = QStringLiteral("0000000000000");
        QTest::newRow("five") << "$ZESf" + a + CR + b + CR + a + CR + b + CR + a + CR
                              << QStringList{a, b, a, b, a};
        QTest::newRow("more than five: the rest dropped")
            << "$ZESf" + a + CR + a + CR + a + CR + a + CR + b + CR + a + CR << QStringList{a, a, a, a, b};
        QTest::newRow("text after the last CR ignored") << "$ZESf" + a + CR + b << QStringList{a};
        QTest::newRow("none") << QStringLiteral("$ZESf") << QStringList{};
    }
    void phoneRecords_split()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, records);
        QCOMPARE(splitPhoneRecords(answer), records);
    }

    void phoneRecord_read()
    {
        PhoneSlot slot;
        QVERIFY(readPhoneRecord(QStringLiteral("8495765432101"), &slot));
        QCOMPARE(slot.digits, QStringLiteral("4957654321"));
        QVERIFY(!slot.sms);
        QVERIFY(slot.csd);
        QVERIFY(!readPhoneRecord(QStringLiteral("849576543210"), &slot));
    }

    void phoneSlotCommand_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<bool>("csd");
        QTest::addColumn<QString>("command");
        QTest::newRow("set") << 1 << "9161234567" << true << false
                             << "!ZESF1891612345671"
                                "0";
        QTest::newRow("empty") << 2 << "" << true << true << "!ZESF20000000000000";
        QTest::newRow("zeros are a number") << 5 << "0000000000" << false << false << "!ZESF58000000000000";
        QTest::newRow("not digits") << 4 << "91612a4567" << true << true << "!ZESF40000000000000";
    }
    void phoneSlotCommand()
    {
        QFETCH(int, slot);
        QFETCH(QString, digits);
        QFETCH(bool, sms);
        QFETCH(bool, csd);
        QFETCH(QString, command);
        QCOMPARE(zent::phoneSlotCommand(slot, digits, sms, csd), command);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("full") << "$ZECr10100101"
                              << "!ZECR10100101";
        QTest::newRow("any non-zero is on") << "$ZECrx0200000"
                                            << "!ZECR10100000";
        QTest::newRow("short answer: missing ones off") << "$ZECR111"
                                                        << "!ZECR11100000";
        QTest::newRow("all on") << "$ZECr11111111"
                                << "!ZECR11111111";
    }
    void switches()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QCOMPARE(switchesCommand(switchesFromAnswer(answer)), written);
    }

    void tagValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        const QString ftp =
            "$ZECf<ftp><ctrl_period>600" + QString(CR) + "<period>30" + CR + "<name>A" + CR + "</ftp>";
        QTest::newRow("missing tag") << ftp << "<folder>" << false << "";
        QTest::newRow("<period> after <ctrl_period>") << ftp << "<period>" << true << "30";
        QTest::newRow("<ctrl_period> before <period>") << ftp << "<ctrl_period>" << true << "600";
        const QString reversed = "$ZECf<ftp><period>5" + QString(CR) + "<ctrl_period>60" + CR;
        QTest::newRow("<period> before <ctrl_period>") << reversed << "<period>" << true << "5";
        QTest::newRow("<ctrl_period> after <period>") << reversed << "<ctrl_period>" << true << "60";
        QTest::newRow("out of order")
            << "$ZECf<ntp><enable>1" + QString(CR) + "<server>pool" + CR << "<server>" << true << "pool";
        QTest::newRow("value to the end of text") << "$ZECf<tcp><port>5020"
                                                  << "<port>" << true << "5020";
        QTest::newRow("empty value") << "$ZECf<tcp><name>" + QString(CR) << "<name>" << true << "";
        QTest::newRow("tag at the very end") << "$ZECf<tcp><name>"
                                             << "<name>" << true << "";
    }
    void tagValue()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const std::optional<QString> got = zent::tagValue(text, tag);
        QCOMPARE(got.has_value(), found);
        if (found)
            QCOMPARE(*got, value);
    }

    void parser_takesUpToTheCr()
    {
        const QString s = "ab" + QString(CR) + "cd";
        QCOMPARE(parser(s, 1), QStringLiteral("ab"));
        QCOMPARE(parser(s, 4), QStringLiteral("cd"));
        QCOMPARE(parser(s, 3), QString());
        QCOMPARE(parser(s, 6), QString());
    }

    void checkFtp_order_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // Each row breaks one entry of a good form; an earlier entry broken too must win.
        QTest::newRow("period") << "period"
                                << "x" << SettingsText::NoFtpPeriod;
        QTest::newRow("period empty") << "period"
                                      << "" << SettingsText::NoFtpPeriod;
        QTest::newRow("name") << "name"
                              << "" << SettingsText::NoDeviceName;
        QTest::newRow("host") << "host"
                              << "" << SettingsText::NoFtpHost;
        QTest::newRow("port") << "port"
                              << "21a" << SettingsText::NoFtpPort;
        QTest::newRow("user") << "user"
                              << "" << SettingsText::NoFtpUser;
        QTest::newRow("pass") << "pass"
                              << "" << SettingsText::NoFtpPassword;
        QTest::newRow("profile") << "profile"
                                 << "" << SettingsText::NoFtpProfile;
    }
    void checkFtp_order()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        const QStringList order{"period", "name", "host", "port", "user", "pass", "profile"};
        auto set = [](FtpForm &f, const QString &which, const QString &v) {
            QString *target[] = {&f.period, &f.name, &f.host, &f.port, &f.user, &f.pass, &f.profile};
            const QStringList names{"period", "name", "host", "port", "user", "pass", "profile"};
            *target[names.indexOf(which)] = v;
        };
        FtpForm form = goodFtp();
        set(form, field, value);
        QCOMPARE(checkFtp(form), message);
        // Every later entry broken as well changes nothing.
        for (qsizetype i = order.indexOf(field) + 1; i < order.size(); ++i)
            set(form, order.at(i), QString());
        QCOMPARE(checkFtp(form), message);
    }

    void checkFtp_cutsTheNameToTen()
    {
        FtpForm form = goodFtp();
        form.name = QStringLiteral("ABCDEFGHIJKL");
        QCOMPARE(checkFtp(form), QString());
        QCOMPARE(form.name, QStringLiteral("ABCDEFGHIJ"));
        form.folder = QStringLiteral("/up");
        form.ctrlPeriod = QString();
        QCOMPARE(ftpWriteCommand(form),
                 "!ZECF<ftp><enable>1" + QString(CR) + "<period>30" + CR + "<name>ABCDEFGHIJ" + CR
                     + "<folder>/up" + CR + "<host>ftp.example.org" + CR + "<port>21" + CR
                     + "<profile>access_point=internet" + CR + "<user>zent" + CR + "<pass>secret" + CR
                     + "<ctrl_period>" + CR + "</ftp>");
    }

    void checkNtpAndTcp_order_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::newRow("ntp server first") << "ntp" << QStringList{"", "x"} << SettingsText::NoNtpServer;
        QTest::newRow("ntp zone") << "ntp" << QStringList{"pool", "3h"} << SettingsText::NoNtpZone;
        QTest::newRow("ntp negative zone") << "ntp" << QStringList{"pool", "-5"} << QString();
        QTest::newRow("tcp name first") << "tcp" << QStringList{"", "", ""} << SettingsText::NoDeviceName;
        QTest::newRow("tcp host") << "tcp" << QStringList{"K", "", ""} << SettingsText::NoTcpHost;
        QTest::newRow("tcp port") << "tcp" << QStringList{"K", "h", ""} << SettingsText::NoTcpPort;
        QTest::newRow("tcp good") << "tcp" << QStringList{"K", "h", "p"} << QString();
    }
    void checkNtpAndTcp_order()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        if (block == QLatin1String("ntp"))
            QCOMPARE(checkNtp({values[0], values[1], true}), message);
        else
            QCOMPARE(checkTcp({true, values[1], values[2], values[0], 15}), message);
    }

    void ntpAndTcp_commands()
    {
        QCOMPARE(ntpWriteCommand({QStringLiteral("S"), QStringLiteral("12"), true}),
                 "!ZECF<ntp><server>S" + QString(CR) + "<zone>12" + CR + "<enable>1" + CR + "</ntp>");
        QCOMPARE(tcpWriteCommand(
                     {false, QStringLiteral("1.2.3.4"), QStringLiteral("5000"), QStringLiteral("K7"), 60}),
                 "!ZECF<tcp><enable>0" + QString(CR) + "<host>1.2.3.4" + CR + "<port>5000" + CR + "<name>K7"
                     + CR + "<period>60" + CR + "</tcp>");
    }

    void periodWrite_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error");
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
        QTest::newRow("both bad: period first") << ""
                                                << "" << QString() << SettingsText::BadPeriod;
    }
    void periodWrite()
    {
        QFETCH(QString, period);
        QFETCH(QString, wait);
        QFETCH(QString, command);
        QFETCH(QString, error);
        const PeriodWrite w = zent::periodWrite(period, wait);
        QCOMPARE(w.command, command);
        QCOMPARE(w.error, error);
    }

    void timeoutWrite_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("command");
        QTest::newRow("30") << "30"
                            << "!ZESA030";
        QTest::newRow("0") << "0"
                           << "!ZESA000";
        QTest::newRow("1000") << "1000" << QString();
        QTest::newRow("negative") << "-30" << QString();
        QTest::newRow("text") << "abc" << QString();
    }
    void timeoutWrite()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, command);
        const PeriodWrite w = zent::timeoutWrite(seconds);
        QCOMPARE(w.command, command);
        QCOMPARE(w.error, command.isEmpty() ? SettingsText::BadTimeout : QString());
    }

    void singleValueAnswers()
    {
        QCOMPARE(answerNumber(QStringLiteral("$ZESe0300150"), 6, 3), std::optional<int>(30));
        QCOMPARE(answerNumber(QStringLiteral("$ZESe0300150"), 9, 4), std::optional<int>(150));
        QCOMPARE(answerNumber(QStringLiteral("$ZESe03x0150"), 6, 3), std::nullopt);
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx1"), 3), std::optional<int>(1));
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx3"), 3), std::nullopt);
        QCOMPARE(pumpControlIndex(QStringLiteral("$ZESx"), 3), std::nullopt);
        QCOMPARE(limitedModeChannel(QStringLiteral("$ZEX25720")), std::optional<int>(20));
        QCOMPARE(limitedModeChannel(QStringLiteral("$ZEX257")), std::nullopt);
        QCOMPARE(parameterCommand(7), QStringLiteral("!ZEX007"));
        QCOMPARE(parameterCommand(257, QStringLiteral("16")), QStringLiteral("!ZEX25716"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsBlocks)
#include "tst_settingsblocks.moc"
