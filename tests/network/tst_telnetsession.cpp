// The Telnet and RFC 2217 layer, bytes in and bytes out: what of the server's stream is the serial
// line's data, what goes back to the server, and what the server said of the far line's settings.
// Every row is fed whole and byte by byte: a command cut between two reads must come out the same.
#include "network/comportcontrol.h"
#include "network/telnetsession.h"

#include <QTest>

using namespace zent;

namespace {

// What start() sent: WILL and DO binary, WILL and DO suppress-go-ahead, WILL COM port.
const QByteArray Started("\xff\xfb\x00\xff\xfd\x00\xff\xfb\x03\xff\xfd\x03\xff\xfb\x2c", 15);

QByteArray bytes(const char *text, qsizetype size)
{
    return QByteArray(text, size);
}

#define B(text) bytes(text, sizeof(text) - 1)

TelnetInput feed(TelnetSession &session, const QByteArray &input, bool byteByByte)
{
    if (!byteByByte)
        return session.receive(input);
    TelnetInput all;
    for (const char c : input) {
        const TelnetInput one = session.receive(QByteArrayView(&c, 1));
        all.data += one.data;
        all.reply += one.reply;
    }
    return all;
}

// The server's answer to one COM port setting: IAC SB 44, code + 100, value, IAC SE.
QByteArray serverAnswer(quint8 command, const QByteArray &value)
{
    return B("\xff\xfa\x2c") + char(command + 100) + value + B("\xff\xf0");
}

}  // namespace

class TestTelnetSession : public QObject {
    Q_OBJECT
private slots:
    void start_asksForBinarySuppressGoAheadAndComPort()
    {
        TelnetSession session;
        QCOMPARE(session.start(), Started);
        TelnetSession plain(false);
        QCOMPARE(plain.start(), Started.left(12));
    }

    void receive_separatesDataFromCommands_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("plain data") << B("$ZESe0300150\n") << B("$ZESe0300150\n") << QByteArray();
        QTest::newRow("doubled 0xFF is one «я»")
            << B("<name>\xff\xff\r") << B("<name>\xff\r") << QByteArray();
        QTest::newRow("NOP and data mark dropped") << B("a\xff\xf1"
                                                        "b\xff\xf2"
                                                        "c")
                                                   << B("abc") << QByteArray();
        QTest::newRow("are-you-there consumed, not answered")
            << B("\xff\xf6") << QByteArray() << QByteArray();
        QTest::newRow("break and interrupt consumed") << B("x\xff\xf3\xff\xf4y") << B("xy") << QByteArray();
        QTest::newRow("server's echo refused") << B("\xff\xfb\x01") << QByteArray() << B("\xff\xfe\x01");
        QTest::newRow("unknown option asked of us refused")
            << B("\xff\xfd\x18") << QByteArray() << B("\xff\xfc\x18");
        QTest::newRow("answers to our requests not answered")
            << B("\xff\xfd\x00\xff\xfb\x00\xff\xfd\x03\xff\xfb\x03") << QByteArray() << QByteArray();
        QTest::newRow("a request repeated is not answered again")
            << B("\xff\xfb\x00\xff\xfb\x00\xff\xfd\x00\xff\xfd\x00") << QByteArray() << QByteArray();
        QTest::newRow("server refuses binary: CR NUL is CR") << B("\xff\xfc\x00"
                                                                  "a\r\x00"
                                                                  "b")
                                                             << B("a\rb") << QByteArray();
        QTest::newRow("binary agreed: CR NUL is data") << B("\xff\xfb\x00"
                                                            "a\r\x00"
                                                            "b")
                                                       << B("a\r\x00"
                                                            "b")
                                                       << QByteArray();
        QTest::newRow("another option's subnegotiation consumed")
            << B("\xff\xfa\x18\x01\xff\xff\xff\xf0x") << B("x") << QByteArray();
        QTest::newRow("COM port before it is agreed not acted on")
            << B("\xff\xfa\x2c\x64\xff\xf0z") << B("z") << QByteArray();
        QTest::newRow("COM port agreed: the settings go out")
            << B("\xff\xfd\x2c") << QByteArray() << ComPortControl().requests();
        QTest::newRow("subnegotiation cut by a command ends there")
            << B("\xff\xfa\x18\x01\xff\xfb\x01q") << B("q") << B("\xff\xfe\x01");
        QTest::newRow("an over-long subnegotiation consumed") << B("\xff\xfa\x2c") + QByteArray(1000, 'k')
                + B("\xff\xf0"
                    "d") << B("d") << QByteArray();
    }
    void receive_separatesDataFromCommands()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, reply);
        for (const bool byteByByte : {false, true}) {
            TelnetSession session;
            session.start();
            const TelnetInput got = feed(session, input, byteByByte);
            QCOMPARE(got.data, data);
            QCOMPARE(got.reply, reply);
        }
    }

    void encode_doublesFfAndPadsCrOutsideBinary()
    {
        TelnetSession session;
        session.start();
        QCOMPARE(session.encode(B("я\xff\r\n")), B("я\xff\xff\r\x00\n"));
        session.receive(B("\xff\xfd\x00"));
        QVERIFY(session.sendsBinary());
        QCOMPARE(session.encode(B("\xff\r\n")), B("\xff\xff\r\n"));
    }

    void comPort_answersAreChecked_data()
    {
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<bool>("allAnswered");
        QTest::addColumn<QList<int>>("differing");  // LineSetting of each, in order
        QTest::addColumn<QList<quint32>>("given");
        const QByteArray baud9600("\x00\x00\x25\x80", 4);
        const QByteArray asAsked = serverAnswer(1, baud9600) + serverAnswer(2, "\x08")
            + serverAnswer(3, "\x01") + serverAnswer(4, "\x01") + serverAnswer(5, "\x01");
        QTest::newRow("all as asked") << asAsked << true << QList<int>{} << QList<quint32>{};
        QTest::newRow("DTR and RTS answers are no flow control")
            << asAsked + serverAnswer(5, "\x08") << true << QList<int>{} << QList<quint32>{};
        QTest::newRow("another baud rate and parity")
            << serverAnswer(1, QByteArray("\x00\x00\x12\xc0", 4)) + serverAnswer(2, "\x08")
                + serverAnswer(3, "\x03") + serverAnswer(4, "\x01") + serverAnswer(5, "\x01")
            << true << QList<int>{int(LineSetting::BaudRate), int(LineSetting::Parity)}
            << QList<quint32>{4800, 3};
        QTest::newRow("a baud rate with 0xFF in it, doubled")
            << serverAnswer(1, QByteArray("\x00\x00\xff\xff\xff\xff", 6)) << false
            << QList<int>{int(LineSetting::BaudRate)} << QList<quint32>{65535};
        QTest::newRow("stop bits unanswered") << serverAnswer(1, baud9600) + serverAnswer(2, "\x08")
                + serverAnswer(3, "\x01") + serverAnswer(5, "\x01")
                                              << false << QList<int>{} << QList<quint32>{};
        QTest::newRow("an answer of the wrong size ignored")
            << serverAnswer(1, "\x25\x80") << false << QList<int>{} << QList<quint32>{};
    }
    void comPort_answersAreChecked()
    {
        QFETCH(QByteArray, answers);
        QFETCH(bool, allAnswered);
        QFETCH(QList<int>, differing);
        QFETCH(QList<quint32>, given);
        for (const bool byteByByte : {false, true}) {
            TelnetSession session;
            session.start();
            session.receive(B("\xff\xfd\x2c"));
            const TelnetInput got = feed(session, answers, byteByByte);
            QVERIFY(got.data.isEmpty());
            QCOMPARE(session.comPort().allAnswered(), allAnswered);
            QList<int> settings;
            QList<quint32> values;
            for (const LineSettingAnswer &answer : session.comPort().differing()) {
                settings.append(int(answer.setting));
                values.append(*answer.given);
            }
            QCOMPARE(settings, differing);
            QCOMPARE(values, given);
        }
    }

    void comPort_refusedOrAskedForASignature_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("server will not take it") << B("\xff\xfe\x2c") << true << QByteArray();
        QTest::newRow("server asks for our signature")
            << B("\xff\xfd\x2c\xff\xfa\x2c\x64\xff\xf0") << false
            << ComPortControl().requests() + B("\xff\xfa\x2c\x00progzent\xff\xf0");
        QTest::newRow("server tells its own signature: not answered")
            << B("\xff\xfd\x2c\xff\xfa\x2c\x64ser2net\xff\xf0") << false << ComPortControl().requests();
    }
    void comPort_refusedOrAskedForASignature()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, refused);
        QFETCH(QByteArray, reply);
        TelnetSession session;
        session.start();
        const TelnetInput got = session.receive(input);
        QCOMPARE(session.comPort().isRefused(), refused);
        QCOMPARE(got.reply, reply);
    }

    // The server's FLOWCONTROL-SUSPEND (0x6c) and -RESUME (0x6d): data written in between is
    // held, in order, and goes out with the reply to the resume.
    void send_heldWhileTheServerAsksForAPause_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("sentAtOnce");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("released");
        QTest::addColumn<bool>("byteByByte");
        const QByteArray suspend = B("\xff\xfa\x2c\x6c\xff\xf0");
        const QByteArray resume = B("\xff\xfa\x2c\x6d\xff\xf0");
        const QByteArray request = B("\x02\xff\x10");
        const QByteArray encoded = B("\x02\xff\xff\x10");
        for (const bool byteByByte : {false, true}) {
            const char *how = byteByByte ? " (byte by byte)" : "";
            QTest::addRow("no pause%s", how)
                << QByteArray() << request << encoded << resume << QByteArray() << byteByByte;
            QTest::addRow("paused, then resumed%s", how)
                << suspend << request << QByteArray() << B("ok") + resume << encoded << byteByByte;
            QTest::addRow("paused, data comes, still paused%s", how)
                << suspend << request << QByteArray() << B("ok") << QByteArray() << byteByByte;
            QTest::addRow("paused and resumed before the write%s", how)
                << suspend + resume << request << encoded << QByteArray() << QByteArray() << byteByByte;
            // Paused again in the same read: still held; read apart, the resume let it go first.
            QTest::addRow("resumed, paused again at once%s", how)
                << suspend << request << QByteArray() << resume + suspend
                << (byteByByte ? encoded : QByteArray()) << byteByByte;
        }
    }
    void send_heldWhileTheServerAsksForAPause()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, sentAtOnce);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, released);
        QFETCH(bool, byteByByte);
        TelnetSession session;
        session.start();
        // The server takes binary both ways (so CR goes alone) and COM port control.
        session.receive(B("\xff\xfd\x00\xff\xfb\x00\xff\xfd\x2c"));
        feed(session, before, byteByByte);
        QCOMPARE(session.send(data), sentAtOnce);
        QCOMPARE(feed(session, after, byteByByte).reply, released);
    }

    void comPort_lineErrorsAndPausesAreReported()
    {
        TelnetSession session;
        session.start();
        session.receive(B("\xff\xfd\x2c"));
        session.receive(B("\xff\xfa\x2c\x6c\xff\xf0"));
        QVERIFY(session.comPort().isSuspended());
        session.receive(B("\xff\xfa\x2c\x6d\xff\xf0"));
        QVERIFY(!session.comPort().isSuspended());
        // Data ready (0x01) is no error; a framing error (0x08) and a break (0x10) are, once.
        session.receive(B("\xff\xfa\x2c\x6a\x19\xff\xf0"));
        QCOMPARE(int(session.comPort().takeLineErrors()), 0x18);
        QCOMPARE(int(session.comPort().takeLineErrors()), 0);
    }
};

QTEST_GUILESS_MAIN(TestTelnetSession)
#include "tst_telnetsession.moc"
