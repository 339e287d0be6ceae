// The pump setpoint blocks without a window: padding and cutting, the three "КОРАЛ-К" lengths,
// blocks that end early, and the channel digit.
#include "pumps/fixedwidth.h"
#include "pumps/koralkblock.h"
#include "pumps/koralpcblock.h"
#include "pumpsamples.h"

#include <QTest>

using namespace zent;

// Checks the text side of the pump blocks as plain functions: padCut and padLevel shape one field,
// parseKoralK and parseKoralPc split a received block, and buildKoralPc joins one again. The
// parsers return optionals, so a field that a block does not carry whole can be told from one that
// was read. Shortened copies of a full sample show which length carries which field. A channel
// character that is not a digit stops the "КОРАЛ-К" read, while a missing one is an error for
// "КОРАЛ-ПЧ"; fields taken before that point are kept.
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
        // Unlike padCut, padLevel does not cut: it returns no value for a level of five
        // characters, so the caller has to handle that case.
        QTest::newRow("five refused") << "12345"
                                      << "refused";
    }
    void padLevel_padsToFourOrRefuses()
    {
        QFETCH(QString, level);
        QFETCH(QString, expected);
        const std::optional<QString> padded = padLevel(level);
        // value_or turns the missing value into a word that none of the levels here could yield,
        // so one comparison covers both outcomes.
        QCOMPARE(padded.value_or(QStringLiteral("refused")), expected);
    }

    void koralK_takesTheFieldsItsLengthCarries_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("tail");
        QTest::newRow("62: up to the reporting choice") << 62 << false << false << false << false;
        // The middle layout does not begin yet at 66: the four characters after the short block
        // bring no further field.
        QTest::newRow("66: still the short block") << 66 << false << false << false << false;
        // Index 68 is the channel digit, so 68 characters end just before it. For this block that
        // is no error, unlike for "КОРАЛ-ПЧ".
        QTest::newRow("68: no channel digit") << 68 << true << false << false << false;
        // The three delay digits end at index 72, so a block of 72 characters carries two of them
        // and the field is left out; 73 characters make it whole.
        QTest::newRow("72: delay cut short") << 72 << true << true << false << false;
        QTest::newRow("73: middle block") << 73 << true << true << true << false;
        // The tail is accepted at the full 79 characters; with one less, neither outputs[5] nor
        // mostPumps is filled.
        QTest::newRow("78: tail not looked at") << 78 << true << true << true << false;
        QTest::newRow("79: full block") << 79 << true << true << true << true;
    }
    void koralK_takesTheFieldsItsLengthCarries()
    {
        QFETCH(int, length);
        QFETCH(bool, middle);
        QFETCH(bool, channel);
        QFETCH(bool, delay);
        QFETCH(bool, tail);
        const KoralKRead read = parseKoralK(SimulatorKoralKBlock.left(length));
        QVERIFY(!read.error);
        QCOMPARE(read.towerMode, std::optional<bool>(false));
        QCOMPARE(read.sensor, std::optional<QString>(QStringLiteral("160")));
        QCOMPARE(read.levels[0], std::optional<QString>(QStringLiteral("0050")));
        QCOMPARE(read.levels[6], std::optional<QString>(QStringLiteral("0080")));
        QCOMPARE(read.levels[13], std::optional<QString>(QStringLiteral("0400")));
        QCOMPARE(read.reportingAllowed, std::optional<bool>(true));
        QCOMPARE(read.middleRead, middle);
        QCOMPARE(read.outputs[0].has_value(), middle);
        QCOMPARE(read.channelIndex, channel ? std::optional<int>(2) : std::nullopt);
        QCOMPARE(read.delay, delay ? std::optional<QString>(QStringLiteral("030")) : std::nullopt);
        QCOMPARE(read.outputs[5], tail ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(read.mostPumps, tail ? std::optional<QString>(QStringLiteral("02")) : std::nullopt);
    }

    void koralK_shortBlockNeverReadsPastItsEnd()
    {
        const KoralKRead read = parseKoralK(SimulatorKoralKBlock.left(20));
        // Twenty characters hold levels[2] whole but not levels[3], and part of a level must not
        // come back as a shorter one.
        QCOMPARE(read.levels[2], std::optional<QString>(QStringLiteral("0150")));
        QVERIFY(!read.levels[3]);
        QVERIFY(!read.reportingAllowed);
        QVERIFY(!read.middleRead);
        QVERIFY(!parseKoralK(QString()).towerMode);
    }

    void koralK_channelDigit_choosesAnItemOrStopsTheRead_data()
    {
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<int>("index");  // -2: the read fails here
        QTest::newRow("1") << QChar('1') << 0;
        QTest::newRow("8") << QChar('8') << 7;
        // Digits without an item still give an index, -1, and the read goes on; a character that
        // is no digit stops it.
        QTest::newRow("0 names no item") << QChar('0') << -1;
        QTest::newRow("9 names no item") << QChar('9') << -1;
        QTest::newRow("letter") << QChar('x') << -2;
        QTest::newRow("blank") << QChar(' ') << -2;
    }
    void koralK_channelDigit_choosesAnItemOrStopsTheRead()
    {
        QFETCH(QChar, digit);
        QFETCH(int, index);
        QString block = SimulatorKoralKBlock;
        block[68] = digit;
        const KoralKRead read = parseKoralK(block);
        QCOMPARE(read.error, index == -2);
        if (index == -2) {
            // Fields before the digit were taken, those after it were not.
            QCOMPARE(read.driveMode, std::optional<int>(0));
            QVERIFY(!read.enabled);
            QVERIFY(!read.delay);
        } else {
            QCOMPARE(read.channelIndex, std::optional<int>(index));
        }
    }

    void koralPc_blockEndingEarly_takesOnlyWholeFields_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("valuesTaken");
        // The six values take 3, 2, 3, 2, 2 and 2 characters after the channel digit. They end at
        // characters 24, 26, 29, 31, 33 and 35, so a length of 26 gives two values and 34 gives
        // five.
        QTest::newRow("full") << 35 << false << 6;
        QTest::newRow("34: last field cut short") << 34 << false << 5;
        QTest::newRow("26") << 26 << false << 2;
        QTest::newRow("21: channel only") << 21 << false << 0;
        QTest::newRow("20: no channel digit") << 20 << true << 0;
    }
    void koralPc_blockEndingEarly_takesOnlyWholeFields()
    {
        QFETCH(int, length);
        QFETCH(bool, error);
        QFETCH(int, valuesTaken);
        const KoralPcRead read = parseKoralPc(SimulatorKoralPcBlock.left(length));
        QCOMPARE(read.error, error);
        // The four pressures end at character 20, so they are taken in the shortest row as well,
        // before the error.
        QCOMPARE(read.pressures[3], std::optional<QString>(QStringLiteral("0600")));
        int taken = 0;
        for (const std::optional<QString> &value : read.values)
            taken += value.has_value();
        QCOMPARE(taken, valuesTaken);
        // Fields are taken from the front, so as soon as one value is there it has to be the
        // first.
        if (valuesTaken > 0)
            QCOMPARE(read.values[0], std::optional<QString>(QStringLiteral("010")));
    }

    void koralPc_buildPadsAndCutsEachField()
    {
        KoralPcValues values;
        values.rotation = true;
        values.sensor = QStringLiteral("16");
        // 350 gains a zero, the empty pressure becomes 0000 and 12345 loses its first digit.
        // Nothing is refused here, in contrast to padLevel.
        values.pressures = {QStringLiteral("350"), QString(), QStringLiteral("12345"),
                            QStringLiteral("0600")};
        // Written as index plus one: 7 goes out as the digit 8.
        values.channelIndex = 7;
        values.values = {
            QString(),           QStringLiteral("7"), QStringLiteral("1234"), QStringLiteral("123"),
            QStringLiteral("5"), QStringLiteral("10")};
        // The parts are 1, 3, four times 4, 1, 3, 2, 3, 2, 2 and 2 characters long, 35 in all,
        // although several inputs were shorter or longer than their fields.
        QCOMPARE(buildKoralPc(values),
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
