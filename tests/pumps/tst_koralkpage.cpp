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
    QString levels;
    for (int i = 1; i <= 14; ++i)
        levels += QStringLiteral("%1").arg(i * 7, 4, 10, QLatin1Char('0'));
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
const char *const Followers[] = {"CheckBox9", "GroupBox1", "GroupBox2",   "GroupBox4",
                                 "GroupBox5", "GroupBox6", "RadioGroup1", "ComboBox18"};
const char *const AlwaysEnabled[] = {"Edit62", "Edit84", "CheckBox8", "Button45", "Button46"};

struct Tab {
    WindowFixture f;
    Tab()
    {
        f.start();
        f.sentCommands();
    }
    void click(const char *name) { f.widget<QAbstractButton>(QString::fromUtf8(name))->click(); }
    QLineEdit *edit(const char *name) { return f.widget<QLineEdit>(QString::fromUtf8(name)); }
    bool checked(const char *name) { return f.widget<QAbstractButton>(QString::fromUtf8(name))->isChecked(); }
    bool enabled(const char *name) { return f.widget<QWidget>(QString::fromUtf8(name))->isEnabled(); }
    int channel() { return f.widget<QComboBox>(QStringLiteral("ComboBox18"))->currentIndex(); }
    // The block of the one write command sent, or a note of what was sent instead.
    QString writtenBlock()
    {
        click("Button46");
        const QStringList sent = f.sentCommands();
        if (sent.size() != 1 || !sent.at(0).startsWith(PumpText::WriteKoralK))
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
        QTest::newRow("controller's block") << FullK;
        QTest::newRow("every choice the other way") << otherWayRound();
    }
    void readThenWrite_sendsTheSameBlock()
    {
        QFETCH(QString, block);
        Tab t;
        t.f.answer(QStringLiteral("$ZESm") + block);
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.writtenBlock(), block);
    }

    void read_fillsTheWidgetsFromTheirPositions()
    {
        Tab t;
        t.f.answer(QStringLiteral("$ZESm") + FullK);
        QVERIFY(t.checked("RadioButton1"));
        QVERIFY(t.checked("CheckBox9"));
        QCOMPARE(t.f.widget<MaskEdit>(QStringLiteral("MaskEdit13"))->shownText(), QStringLiteral("1,60"));
        QCOMPARE(t.edit("Edit46")->text(), QStringLiteral("0050"));
        QCOMPARE(t.edit("Edit47")->text(), QStringLiteral("0080"));
        QCOMPARE(t.edit("Edit58")->text(), QStringLiteral("0020"));
        QVERIFY(t.checked("RadioButton4"));
        QVERIFY(t.checked("CheckBox15") && !t.checked("CheckBox16"));
        QVERIFY(t.checked("RadioButton5"));
        QCOMPARE(t.f.widget<RadioGroup>(QStringLiteral("RadioGroup1"))->ItemIndex(), 0);
        QCOMPARE(t.channel(), 2);
        QVERIFY(t.checked("CheckBox8"));
        QCOMPARE(t.edit("Edit62")->text(), QStringLiteral("030"));
        QVERIFY(t.checked("CheckBox37") && !t.checked("CheckBox38"));
        QCOMPARE(t.edit("Edit84")->text(), QStringLiteral("02"));
    }

    // A shorter block fills what it carries in full; the rest keeps what the emptying gave it.
    void readByLength_leavesUncarriedFieldsEmptied_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("tk1");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<bool>("tk8");
        QTest::addColumn<QString>("pumps");
        QTest::newRow("62") << 62 << false << 0 << "" << false << "";
        QTest::newRow("72: delay cut short") << 72 << true << 2 << "" << false << "";
        QTest::newRow("73") << 73 << true << 2 << "030" << false << "";
        QTest::newRow("79") << 79 << true << 2 << "030" << true << "02";
    }
    void readByLength_leavesUncarriedFieldsEmptied()
    {
        QFETCH(int, length);
        QFETCH(bool, tk1);
        QFETCH(int, channel);
        QFETCH(QString, delay);
        QFETCH(bool, tk8);
        QFETCH(QString, pumps);
        Tab t;
        t.f.answer(QStringLiteral("$ZESm") + otherWayRound());  // state the emptying must undo
        t.click("Button45");
        QCOMPARE(t.f.sentCommands(), QStringList{PumpText::ReadKoralK});
        t.f.answer(QStringLiteral("$ZESm") + FullK.left(length));
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.edit("Edit59")->text(), QStringLiteral("0400"));
        QVERIFY(t.checked("RadioButton4"));
        QCOMPARE(t.checked("CheckBox13"), tk1);
        QCOMPARE(t.channel(), channel);
        QCOMPARE(t.edit("Edit62")->text(), delay);
        QCOMPARE(t.checked("CheckBox39"), tk8);
        QCOMPARE(t.edit("Edit84")->text(), pumps);
    }

    void writeAfterEmptying_sendsZerosAndTheKeptChoices()
    {
        Tab t;
        t.f.answer(QStringLiteral("$ZESm") + otherWayRound());
        t.click("Button45");
        t.f.sentCommands();
        // Reporting, sensor kind and drive mode keep the state the read gave them.
        QCOMPARE(t.writtenBlock(),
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
        QTest::newRow("delay 1234") << "Edit62"
                                    << "1234" << 71 << "234";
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
        Tab t;
        t.f.answer(QStringLiteral("$ZESm") + FullK);
        t.f.widget<QLineEdit>(widget)->setText(text);
        const QString block = t.writtenBlock();
        QCOMPARE(block.size(), 79);
        QCOMPARE(block.mid(position - 1, expected.size()), expected);
    }

    void write_sensorDigitsWithoutComma()
    {
        Tab t;
        auto *sensor = t.f.widget<MaskEdit>(QStringLiteral("MaskEdit13"));
        sensor->setEnteredText(QStringLiteral("250"));
        QCOMPARE(t.writtenBlock().mid(2, 3), QStringLiteral("250"));
        sensor->clearEntry();
        QCOMPARE(t.writtenBlock().mid(2, 3), QStringLiteral("000"));
    }

    void levelTooLong_showsTheMessageOnceAndSendsNothing()
    {
        Tab t;
        t.edit("Edit50")->setText(QStringLiteral("12345"));
        t.edit("Edit52")->setText(QStringLiteral("99999"));
        t.click("Button46");
        QCOMPARE(t.f.messages, QStringList{PumpText::LevelsError});
        QCOMPARE(t.f.beeps, QList<bool>{true});
        QVERIFY(t.f.sentCommands().isEmpty());
    }

    void noChannelChosen_refusesTheWrite()
    {
        Tab t;
        QString block = FullK;
        block[68] = QLatin1Char('0');
        t.f.answer(QStringLiteral("$ZESm") + block);
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.channel(), -1);
        t.click("Button46");
        QCOMPARE(t.f.messages, QStringList{PumpText::NoChannel});
        QCOMPARE(t.f.beeps, QList<bool>{true});
        QVERIFY(t.f.sentCommands().isEmpty());
    }

    void channelNotADigit_reportsAndKeepsWhatWasSet()
    {
        Tab t;
        QString block = FullK;
        block[68] = QLatin1Char('x');
        t.f.answer(QStringLiteral("$ZESm") + block);
        QCOMPARE(t.f.messages, QStringList{PumpText::ReadError});
        QCOMPARE(t.f.beeps, QList<bool>{false});
        QVERIFY(t.checked("CheckBox13"));  // before the digit: set
        QVERIFY(t.edit("Edit62")->text().isEmpty());  // after it: not
        // The enabled state is still recomputed: control stays off, so the groups are disabled.
        QVERIFY(!t.enabled("GroupBox1"));
    }

    void enabledState_followsTheControlSwitch_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("levels");
        QTest::addColumn<bool>("others");
        QTest::newRow("window created") << QStringList{} << false << true;
        QTest::newRow("switch on") << QStringList{"CheckBox8"} << true << true;
        QTest::newRow("switch on and off") << QStringList{"CheckBox8", "CheckBox8"} << false << false;
        QTest::newRow("read with control on") << QStringList{"79"} << true << true;
        QTest::newRow("read with control off") << QStringList{"73 off"} << false << false;
        QTest::newRow("short read: not recomputed") << QStringList{"62"} << false << true;
        QTest::newRow("read empties first") << QStringList{"CheckBox8", "Button45", "62"} << false << false;
    }
    void enabledState_followsTheControlSwitch()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, levels);
        QFETCH(bool, others);
        Tab t;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("CheckBox")) || step.startsWith(QLatin1String("Button"))) {
                t.click(step.toUtf8().constData());
                continue;
            }
            QString block = FullK.left(step.left(2).toInt());
            if (step.endsWith(QLatin1String("off")))
                block[69] = QLatin1Char('0');
            t.f.answer(QStringLiteral("$ZESm") + block);
        }
        QCOMPARE(t.enabled("GroupBox3"), levels);
        for (const char *name : Followers)
            QVERIFY2(t.enabled(name) == others, name);
        for (const char *name : AlwaysEnabled)
            QVERIFY2(t.enabled(name), name);
        // Disabling a group disables what it holds.
        QCOMPARE(t.edit("Edit46")->isEnabled(), levels);
    }
};

QTEST_MAIN(TestKoralKPage)
#include "tst_koralkpage.moc"
