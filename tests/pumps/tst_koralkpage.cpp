// The tab "КОРАЛ-К" in the real window on a fake port: read, write, padding, refusals and the
// enabled state of the setpoint groups.
#include "pumps/pumptexts.h"
#include "pumps/radiogroup.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"
#include "pumpsamples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace PumpText = zent::PumpText;

namespace {

// Every choice the other way round: Башня, no rotation, forbidden, all of ТК1-4, discrete sensor,
// discrete outputs, channel 8, control off, ТК5-8 off.
QString otherWayRound()
{
    // Fourteen levels of four digits, 0007, 0014 and so on to 0098. No two are alike, so a level
    // read from or written to a neighbour's place changes the block.
    QString levels;
    for (int i = 1; i <= 14; ++i)
        levels += QStringLiteral("%1").arg(i * 7, 4, 10, QLatin1Char('0'));
    // The total is 79 characters: 5 in front, 56 of levels and 18 after them, the same length as a
    // complete block from the controller.
    return QStringLiteral("10050") + levels
        + QStringLiteral("0"
                         "1111"
                         "1"
                         "1"
                         "8"
                         "0"
                         "999"
                         "0000"
                         "10");
}

// The setpoint groups that follow "Включить управление насосами" (GroupBox3 is checked apart).
const char *const GroupsFollowingTheSwitch[] = {"CheckBox9", "GroupBox1", "GroupBox2",   "GroupBox4",
                                                "GroupBox5", "GroupBox6", "RadioGroup1", "ComboBox18"};
// CheckBox8 is the switch itself, and Button45 and Button46 read and write. If they were disabled
// along with the groups, a switched-off tab could not be switched on or read again.
const char *const AlwaysEnabled[] = {"Edit62", "Edit84", "CheckBox8", "Button45", "Button46"};

struct Tab {
    WindowFixture fixture;
    Tab()
    {
        fixture.start();
        fixture.sentCommands();
    }
    void click(const char *name) { fixture.widget<QAbstractButton>(QString::fromUtf8(name))->click(); }
    QLineEdit *edit(const char *name) { return fixture.widget<QLineEdit>(QString::fromUtf8(name)); }
    bool checked(const char *name)
    {
        return fixture.widget<QAbstractButton>(QString::fromUtf8(name))->isChecked();
    }
    bool enabled(const char *name) { return fixture.widget<QWidget>(QString::fromUtf8(name))->isEnabled(); }
    int channel() { return fixture.widget<QComboBox>(QStringLiteral("ComboBox18"))->currentIndex(); }
    // The block of the one write command sent, or a note of what was sent instead.
    QString writtenBlock()
    {
        click("Button46");
        const QStringList sent = fixture.sentCommands();
        if (sent.size() != 1 || !sent.at(0).startsWith(QStringLiteral("!ZESM")))
            return QStringLiteral("<sent: %1>").arg(sent.join(QLatin1Char('|')));
        return sent.at(0).mid(5);
    }
};

}  // namespace

class TestKoralKPage : public QObject {
    Q_OBJECT
private slots:
    void readThenWrite_sendsTheSameBlock_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("controller's block") << SimulatorKoralKBlock;
        QTest::newRow("every choice the other way") << otherWayRound();
    }
    // Reading and writing must be exact opposites. Two blocks with opposite choices are used,
    // since a choice that ignored the read could match one of them by chance but not both.
    void readThenWrite_sendsTheSameBlock()
    {
        QFETCH(QString, block);
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESm") + block);
        QVERIFY(tab.fixture.messages.isEmpty());
        QCOMPARE(tab.writtenBlock(), block);
    }

    // The round trip would also pass if reading and writing shared the same wrong place, so here
    // single widgets are compared with known digits.
    void read_fillsTheWidgetsFromTheirPositions()
    {
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESm") + SimulatorKoralKBlock);
        QVERIFY(tab.checked("RadioButton1"));
        QVERIFY(tab.checked("CheckBox9"));
        QCOMPARE(tab.fixture.widget<MaskEdit>(QStringLiteral("MaskEdit13"))->shownText(),
                 QStringLiteral("1,60"));
        QCOMPARE(tab.edit("Edit46")->text(), QStringLiteral("0050"));
        QCOMPARE(tab.edit("Edit47")->text(), QStringLiteral("0080"));
        QCOMPARE(tab.edit("Edit58")->text(), QStringLiteral("0020"));
        QVERIFY(tab.checked("RadioButton4"));
        // A set output next to a clear one shows that the digits are not shifted by one; the pair
        // CheckBox37 and CheckBox38 does the same for the second four.
        QVERIFY(tab.checked("CheckBox15") && !tab.checked("CheckBox16"));
        QVERIFY(tab.checked("RadioButton5"));
        QCOMPARE(tab.fixture.widget<RadioGroup>(QStringLiteral("RadioGroup1"))->itemIndex(), 0);
        // Channel 3 is index 2, as the list counts from 0.
        QCOMPARE(tab.channel(), 2);
        QVERIFY(tab.checked("CheckBox8"));
        QCOMPARE(tab.edit("Edit62")->text(), QStringLiteral("030"));
        QVERIFY(tab.checked("CheckBox37") && !tab.checked("CheckBox38"));
        QCOMPARE(tab.edit("Edit84")->text(), QStringLiteral("02"));
    }

    // A shorter block fills what it carries in full; the rest keeps what the emptying gave it.
    void readByLength_leavesUncarriedFieldsEmptied_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("firstOutput");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<bool>("lastOutput");
        QTest::addColumn<QString>("mostPumps");
        QTest::newRow("62") << 62 << false << 0 << "" << false << "";
        QTest::newRow("72: delay cut short") << 72 << true << 2 << "" << false << "";
        QTest::newRow("73") << 73 << true << 2 << "030" << false << "";
        QTest::newRow("79") << 79 << true << 2 << "030" << true << "02";
    }
    void readByLength_leavesUncarriedFieldsEmptied()
    {
        QFETCH(int, length);
        QFETCH(bool, firstOutput);
        QFETCH(int, channel);
        QFETCH(QString, delay);
        QFETCH(bool, lastOutput);
        QFETCH(QString, mostPumps);
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESm") + otherWayRound());  // state the emptying must undo
        tab.click("Button45");
        QCOMPARE(tab.fixture.sentCommands(), QStringList{QStringLiteral("!ZESm")});
        tab.fixture.answer(QStringLiteral("$ZESm") + SimulatorKoralKBlock.left(length));
        QVERIFY(tab.fixture.messages.isEmpty());
        QCOMPARE(tab.edit("Edit59")->text(), QStringLiteral("0400"));
        QVERIFY(tab.checked("RadioButton4"));
        QCOMPARE(tab.checked("CheckBox13"), firstOutput);
        QCOMPARE(tab.channel(), channel);
        QCOMPARE(tab.edit("Edit62")->text(), delay);
        QCOMPARE(tab.checked("CheckBox39"), lastOutput);
        QCOMPARE(tab.edit("Edit84")->text(), mostPumps);
    }

    // Between a read command and its answer the tab is empty, yet a write still gives a block of
    // full length. The channel goes out as 1, because emptying selects index 0, while 0098 and 999
    // from the earlier read become zeros.
    void writeAfterEmptying_sendsZerosAndTheKeptChoices()
    {
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESm") + otherWayRound());
        tab.click("Button45");
        // Discards the read command just sent; otherwise writtenBlock would find two commands and
        // return its note.
        tab.fixture.sentCommands();
        // Reporting, sensor kind and drive mode keep the state the read gave them.
        QCOMPARE(tab.writtenBlock(),
                 QStringLiteral("10000") + QString(56, QLatin1Char('0'))
                     + QStringLiteral("0"
                                      "0000"
                                      "1"
                                      "1"
                                      "1"
                                      "0"
                                      "000"
                                      "0000"
                                      "00"));
    }

    void write_padsAndCutsFields_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("level 5") << "Edit46"
                                 << "5" << 6 << "0005";
        QTest::newRow("level 150") << "Edit47"
                                   << "150" << 30 << "0150";
        QTest::newRow("alarm level empty") << "Edit59"
                                           << "" << 58 << "0000";
        // The edit takes no more than the field's three digits.
        QTest::newRow("delay 1234") << "Edit62"
                                    << "1234" << 71 << "123";
        QTest::newRow("delay empty") << "Edit62"
                                     << "" << 71 << "000";
        QTest::newRow("most pumps 7") << "Edit84"
                                      << "7" << 78 << "07";
    }
    void write_padsAndCutsFields()
    {
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESm") + SimulatorKoralKBlock);
        tab.fixture.widget<QLineEdit>(widget)->setText(text);
        const QString block = tab.writtenBlock();
        QCOMPARE(block.size(), 79);
        QCOMPARE(block.mid(position - 1, expected.size()), expected);
    }

    void write_sensorDigitsWithoutComma()
    {
        Tab tab;
        auto *sensor = tab.fixture.widget<MaskEdit>(QStringLiteral("MaskEdit13"));
        // The three digits are entered without the comma that the widget shows, and they go into
        // the block at offset 2 in that form. A cleared entry is sent as 000.
        sensor->setEnteredText(QStringLiteral("250"));
        QCOMPARE(tab.writtenBlock().mid(2, 3), QStringLiteral("250"));
        sensor->clearEntry();
        QCOMPARE(tab.writtenBlock().mid(2, 3), QStringLiteral("000"));
    }

    // A level's edit keeps no more than the block's four digits, so a level too long for the block
    // is never typed: the write goes with its first four digits and no message.
    void levelTooLong_isCutByItsEditAndWritten()
    {
        Tab tab;
        tab.edit("Edit50")->setText(QStringLiteral("12345"));
        tab.edit("Edit52")->setText(QStringLiteral("99999"));
        const QString block = tab.writtenBlock();
        QVERIFY(tab.fixture.messages.isEmpty());
        QCOMPARE(block.mid(13, 4), QStringLiteral("1234"));
        QCOMPARE(block.mid(17, 4), QStringLiteral("9999"));
    }

    // The level, delay and pump-count edits take their limits from their fields: digits only, no
    // more than the block keeps.
    void edits_takeOnlyTheirFieldsDigits_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("level without a letter") << "Edit46"
                                                << "1a2"
                                                << "12";
        QTest::newRow("level of four digits") << "Edit59"
                                              << "12345"
                                              << "1234";
        QTest::newRow("level without a minus") << "Edit47"
                                               << "-5"
                                               << "5";
        QTest::newRow("delay of three digits") << "Edit62"
                                               << "1234"
                                               << "123";
        QTest::newRow("most pumps of two digits") << "Edit84"
                                                  << "1x23"
                                                  << "12";
    }
    void edits_takeOnlyTheirFieldsDigits()
    {
        QFETCH(QString, widget);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tab tab;
        tab.click("CheckBox8");  // the levels are typed with control on
        auto *edit = tab.fixture.widget<QLineEdit>(widget);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void noChannelChosen_refusesTheWrite()
    {
        Tab tab;
        QString block = SimulatorKoralKBlock;
        // Offset 68 is digit 69, the channel. 0 is a digit but one below the first channel, so
        // reading accepts it without a message and leaves the list with no selection, index -1.
        // Only the write refuses.
        block[68] = QLatin1Char('0');
        tab.fixture.answer(QStringLiteral("$ZESm") + block);
        QVERIFY(tab.fixture.messages.isEmpty());
        QCOMPARE(tab.channel(), -1);
        tab.click("Button46");
        QCOMPARE(tab.fixture.messages, QStringList{PumpText::NoChannelSelected});
        QCOMPARE(tab.fixture.beeps, QList<bool>{true});
        QVERIFY(tab.fixture.sentCommands().isEmpty());
    }

    // The fields are filled from left to right, and the reading stops at the bad digit. What came
    // before it stays set, and what comes after stays empty.
    void channelNotADigit_reportsAndKeepsWhatWasSet()
    {
        Tab tab;
        QString block = SimulatorKoralKBlock;
        block[68] = QLatin1Char('x');
        tab.fixture.answer(QStringLiteral("$ZESm") + block);
        QCOMPARE(tab.fixture.messages, QStringList{PumpText::ReadError});
        // The beep carries false here and true when a write is refused, so the two kinds of
        // message are told apart.
        QCOMPARE(tab.fixture.beeps, QList<bool>{false});
        QVERIFY(tab.checked("CheckBox13"));  // before the digit: set
        QVERIFY(tab.edit("Edit62")->text().isEmpty());  // after it: not
        // The enabled state is still recomputed: control stays off, so the groups are disabled.
        QVERIFY(!tab.enabled("GroupBox1"));
    }

    // A step that names a widget is a click. Any other step is an answer: its first two characters
    // are the length of the block, and a trailing "off" clears the control digit.
    void enabledState_followsTheControlSwitch_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("levels");
        QTest::addColumn<bool>("others");
        // At the start GroupBox3 is disabled while the other groups are enabled. This mixed state
        // lasts until the first recomputation, after which all of them agree.
        QTest::newRow("window created") << QStringList{} << false << true;
        QTest::newRow("switch on") << QStringList{"CheckBox8"} << true << true;
        QTest::newRow("switch on and off") << QStringList{"CheckBox8", "CheckBox8"} << false << false;
        QTest::newRow("read with control on") << QStringList{"79"} << true << true;
        QTest::newRow("read with control off") << QStringList{"73 off"} << false << false;
        // 62 digits do not reach the control digit at 70, so the starting state is left as it was.
        QTest::newRow("short read: not recomputed") << QStringList{"62"} << false << true;
        // Pressing read empties the switch, which disables the groups, and the short answer does
        // not enable them again.
        QTest::newRow("read empties first") << QStringList{"CheckBox8", "Button45", "62"} << false << false;
    }
    void enabledState_followsTheControlSwitch()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, levels);
        QFETCH(bool, others);
        Tab tab;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("CheckBox")) || step.startsWith(QLatin1String("Button"))) {
                tab.click(step.toUtf8().constData());
                continue;
            }
            // "79" and "73 off" both yield their number from two characters. A length used with
            // "off" must be at least 70, so that the control digit at offset 69 exists.
            QString block = SimulatorKoralKBlock.left(step.left(2).toInt());
            if (step.endsWith(QLatin1String("off")))
                block[69] = QLatin1Char('0');
            tab.fixture.answer(QStringLiteral("$ZESm") + block);
        }
        // Compared apart from the rest because it alone starts out disabled.
        QCOMPARE(tab.enabled("GroupBox3"), levels);
        for (const char *name : GroupsFollowingTheSwitch)
            QVERIFY2(tab.enabled(name) == others, name);
        for (const char *name : AlwaysEnabled)
            QVERIFY2(tab.enabled(name), name);
        // Disabling a group disables what it holds.
        QCOMPARE(tab.edit("Edit46")->isEnabled(), levels);
    }
};

QTEST_MAIN(TestKoralKPage)
#include "tst_koralkpage.moc"
