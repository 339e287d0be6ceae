// The pump setpoint blocks without a window: padding and cutting, the three "КОРАЛ-К" lengths,
// blocks that end early, and the channel digit.
#include "pumps/fixedwidth.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "pumpsamples.h"

#include <QTest>

using zent::buildKoralPc;
using zent::KoralKRead;
using zent::KoralPcRead;
using zent::KoralPcValues;
using zent::padCut;
using zent::padLevel;
using zent::parseKoralK;
using zent::parseKoralPc;

namespace {

}  // namespace

class TestPumpBlocks : public QObject {
    Q_OBJECT
private slots:
    void padCut_padsOrKeepsTheLastCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty delay") << "" << 3 << "000";
        QTest::newRow("delay too long") << "1234" << 3 << "234";
        QTest::newRow("one digit in two") << "7" << 2 << "07";
        QTest::newRow("three digits in two") << "123" << 2 << "23";
        QTest::newRow("exact") << "0350" << 4 << "0350";
    }
    void padCut_padsOrKeepsTheLastCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(padCut(text, width), expected);
    }

    void padLevel_padsToFourOrRefuses_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");  // "refused" when nothing comes back
        QTest::newRow("empty") << ""
                               << "0000";
        QTest::newRow("one") << "7"
                             << "0007";
        QTest::newRow("three") << "150"
                               << "0150";
        QTest::newRow("four kept") << "1234"
                                   << "1234";
        QTest::newRow("not checked to be digits") << "ab"
                                                  << "00ab";
        QTest::newRow("five refused") << "12345"
                                      << "refused";
    }
    void padLevel_padsToFourOrRefuses()
    {
        QFETCH(QString, level);
        QFETCH(QString, expected);
        const std::optional<QString> padded = padLevel(level);
        QCOMPARE(padded.value_or(QStringLiteral("refused")), expected);
    }

    void koralK_fieldsTakenByLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("tail");
        QTest::newRow("62: up to the reporting choice") << 62 << false << false << false << false;
        QTest::newRow("66: still the short block") << 66 << false << false << false << false;
        QTest::newRow("68: no channel digit") << 68 << true << false << false << false;
        QTest::newRow("72: delay cut short") << 72 << true << true << false << false;
        QTest::newRow("73: middle block") << 73 << true << true << true << false;
        QTest::newRow("78: tail not looked at") << 78 << true << true << true << false;
        QTest::newRow("79: full block") << 79 << true << true << true << true;
    }
    void koralK_fieldsTakenByLength()
    {
        QFETCH(int, length);
        QFETCH(bool, middle);
        QFETCH(bool, channel);
        QFETCH(bool, delay);
        QFETCH(bool, tail);
        const KoralKRead r = parseKoralK(FullK.left(length));
        QVERIFY(!r.error);
        QCOMPARE(r.bashnia, std::optional<bool>(false));
        QCOMPARE(r.sensor, std::optional<QString>(QStringLiteral("160")));
        QCOMPARE(r.levels[0], std::optional<QString>(QStringLiteral("0050")));
        QCOMPARE(r.levels[6], std::optional<QString>(QStringLiteral("0080")));
        QCOMPARE(r.levels[13], std::optional<QString>(QStringLiteral("0400")));
        QCOMPARE(r.reportingAllowed, std::optional<bool>(true));
        QCOMPARE(r.middleRead, middle);
        QCOMPARE(r.outputs[0].has_value(), middle);
        QCOMPARE(r.channelIndex, channel ? std::optional<int>(2) : std::nullopt);
        QCOMPARE(r.delay, delay ? std::optional<QString>(QStringLiteral("030")) : std::nullopt);
        QCOMPARE(r.outputs[5], tail ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(r.mostPumps, tail ? std::optional<QString>(QStringLiteral("02")) : std::nullopt);
    }

    void koralK_shortBlockNeverReadsPastItsEnd()
    {
        const KoralKRead r = parseKoralK(FullK.left(20));
        QCOMPARE(r.levels[2], std::optional<QString>(QStringLiteral("0150")));
        QVERIFY(!r.levels[3]);
        QVERIFY(!r.reportingAllowed);
        QVERIFY(!r.middleRead);
        QVERIFY(!parseKoralK(QString()).bashnia);
    }

    void koralK_channelDigit_data()
    {
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<int>("index");  // -2: the read fails here
        QTest::newRow("1") << QChar('1') << 0;
        QTest::newRow("8") << QChar('8') << 7;
        QTest::newRow("0 names no item") << QChar('0') << -1;
        QTest::newRow("9 names no item") << QChar('9') << -1;
        QTest::newRow("letter") << QChar('x') << -2;
        QTest::newRow("blank") << QChar(' ') << -2;
    }
    void koralK_channelDigit()
    {
        QFETCH(QChar, digit);
        QFETCH(int, index);
        QString block = FullK;
        block[68] = digit;
        const KoralKRead r = parseKoralK(block);
        QCOMPARE(r.error, index == -2);
        if (index == -2) {
            // Fields before the digit were taken, those after it were not.
            QCOMPARE(r.driveMode, std::optional<int>(0));
            QVERIFY(!r.enabled);
            QVERIFY(!r.delay);
        } else {
            QCOMPARE(r.channelIndex, std::optional<int>(index));
        }
    }

    void koralPc_blockEndingEarly_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("valuesTaken");
        QTest::newRow("full") << 35 << false << 6;
        QTest::newRow("34: last field cut short") << 34 << false << 5;
        QTest::newRow("26") << 26 << false << 2;
        QTest::newRow("21: channel only") << 21 << false << 0;
        QTest::newRow("20: no channel digit") << 20 << true << 0;
    }
    void koralPc_blockEndingEarly()
    {
        QFETCH(int, length);
        QFETCH(bool, error);
        QFETCH(int, valuesTaken);
        const KoralPcRead r = parseKoralPc(FullPc.left(length));
        QCOMPARE(r.error, error);
        QCOMPARE(r.pressures[3], std::optional<QString>(QStringLiteral("0600")));
        int taken = 0;
        for (const std::optional<QString> &value : r.values)
            taken += value.has_value();
        QCOMPARE(taken, valuesTaken);
        if (valuesTaken > 0)
            QCOMPARE(r.values[0], std::optional<QString>(QStringLiteral("010")));
    }

    void koralPc_buildPadsAndCutsEachField()
    {
        KoralPcValues v;
        v.rotation = true;
        v.sensor = QStringLiteral("16");
        v.pressures = {QStringLiteral("350"), QString(), QStringLiteral("12345"), QStringLiteral("0600")};
        v.channelIndex = 7;
        v.values = {QString(),           QStringLiteral("7"), QStringLiteral("1234"), QStringLiteral("123"),
                    QStringLiteral("5"), QStringLiteral("10")};
        QCOMPARE(buildKoralPc(v),
                 QStringLiteral("1"
                                "016"
                                "0350"
                                "0000"
                                "2345"
                                "0600"
                                "8"
                                "000"
                                "07"
                                "234"
                                "23"
                                "05"
                                "10"));
    }
};

QTEST_GUILESS_MAIN(TestPumpBlocks)
#include "tst_pumpblocks.moc"
