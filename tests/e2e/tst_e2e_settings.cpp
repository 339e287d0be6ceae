// The tab "Настройка" end to end: the real window and serial port against the simulator; every
// panel is read from the controller, changed, written, and the controller's store checked.
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "link/zentlink.h"
#include "settings/settingstexts.h"
#include "simfixture.h"
#include "widgets/maskedit.h"
#include "zentlinktestaccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace zent;

namespace {

// Drives the settings panels against the simulator: click a read button, poll a field until the
// answer has filled it, change something, write, and look into the simulator's store. The tests
// share no state; each builds a fixture and a driver that looks up widgets in that fixture's
// window by object name. Writes that log a confirmation go through the driver's write; the others
// are followed by polling the store, and where another command comes next the line has to settle
// first. Wait is the limit in milliseconds for each such step.
const int Wait = 5000;
// Separates the phone records in the store and ends each value inside the tagged server blocks.
const QChar CR(13);

// Clicks, reads and waits on the real window the fixture runs.
class PanelDriver {
public:
    // Only a reference is kept, so the fixture has to be declared before the driver and outlive
    // it.
    explicit PanelDriver(SimFixture &fixture) : m_fixture(fixture) {}

    // Returns without waiting for the controller's answer; the caller has to poll for the effect.
    void click(const char *name) { m_fixture.widget<QPushButton>(QLatin1String(name))->click(); }
    // Clicks a write button and waits for the confirmation's log line written after the click.
    bool write(const char *name, const QString &logLine)
    {
        // Taken before the click: an equal line left by an earlier write must not count as this
        // one's confirmation.
        const int from = int(m_fixture.logLines().size());
        click(name);
        // Handed back instead of checked here, because a failing QVERIFY only leaves the function
        // it stands in; the test has to wrap the call in its own QVERIFY.
        return m_fixture.waitForLog(logLine, Wait, from);
    }
    QLineEdit *edit(const char *name) { return m_fixture.widget<QLineEdit>(QLatin1String(name)); }
    QCheckBox *box(const char *name) { return m_fixture.widget<QCheckBox>(QLatin1String(name)); }
    QSpinBox *spin(const char *name) { return m_fixture.widget<QSpinBox>(QLatin1String(name)); }
    // Waits until the last answer has been framed and routed, so that the next one stays apart.
    bool settle()
    {
        // Waiting this way keeps the event loop running, which the port and the timer itself need
        // in order to make progress. False means the timer was still active when the limit ran
        // out.
        return QTest::qWaitFor(
            [this] { return !ZentLinkTestAccess::answerTimer(m_fixture.window().link()).isActive(); }, Wait);
    }

private:
    SimFixture &m_fixture;
};

}  // namespace

class TestE2eSettings : public QObject {
    Q_OBJECT
private slots:
    void deviceTableAndPhones_areReadChangedAndWrittenBack()
    {
        SimFixture f;
        QVERIFY(f.start());
        PanelDriver driver(f);
        auto *grid = f.widget<QTableWidget>(QStringLiteral("StringGrid1"));
        // A cell has no item until something fills it. An empty string for that case lets the
        // polling below go on until the answer arrives, where a null item would crash it.
        const auto cell = [grid](int row, int column) {
            const QTableWidgetItem *item = grid->item(row, column);
            return item ? item->text() : QString();
        };

        driver.click("Button14");
        QTRY_COMPARE_WITH_TIMEOUT(cell(2, 0), QStringLiteral("ВИЛКОР"), Wait);
        QCOMPARE(cell(0, 2), QStringLiteral("001"));
        grid->setCurrentCell(0, 0);
        driver.click("Button3");
        QVERIFY(driver.write("Button5", blockRecord(BlockId::DeviceTable).confirmation));
        QCOMPARE(f.sim().store.value(QStringLiteral("c")), QStringLiteral("021234350002V01"));

        driver.click("Button8");
        auto *first = f.widget<MaskEdit>(QStringLiteral("MaskEdit1"));
        // The field gives the ten digits without the leading 8 that a stored record starts with.
        QTRY_COMPARE_WITH_TIMEOUT(first->enteredText(), QStringLiteral("9161234567"), Wait);
        QVERIFY(driver.box("CheckBox43")->isChecked());
        f.widget<MaskEdit>(QStringLiteral("MaskEdit3"))->setEnteredText(QStringLiteral("3512223344"));
        driver.box("CheckBox45")->setChecked(true);
        f.widget<MaskEdit>(QStringLiteral("MaskEdit4"))->clearEntry();
        QVERIFY(driver.write("Button2", SettingsText::PhonesStored));
        // Records are counted from 0, so MaskEdit3 is record 2 and MaskEdit4 is record 3. A
        // missing record reads as an empty string and fails the comparison.
        const QStringList records = f.sim().store.value(QStringLiteral("phones")).split(CR);
        // Thirteen characters: the 8, the ten digits entered, and two closing digits, here 8 +
        // 3512223344 + 01.
        QCOMPARE(records.value(2), QStringLiteral("8351222334401"));
        // A cleared number is stored as thirteen zeros, the leading 8 included, so the slot keeps
        // its place and length. Read back, it shows as ten zeros and not as an empty field.
        QCOMPARE(records.value(3), QStringLiteral("0000000000000"));
        // The chain ends by reading the numbers back.
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<MaskEdit>(QStringLiteral("MaskEdit4"))->enteredText(),
                                  QStringLiteral("0000000000"), Wait);
        QVERIFY(f.messages.isEmpty());
    }

    void switchesAndServers_areReadChangedAndWrittenBack()
    {
        SimFixture f;
        QVERIFY(f.start());
        PanelDriver driver(f);

        driver.click("Button10");
        QTRY_VERIFY_WITH_TIMEOUT(driver.box("CheckBox56")->isChecked(), Wait);
        driver.box("CheckBox4")->setChecked(false);
        QVERIFY(driver.write("Button9", blockRecord(BlockId::AlarmModes).confirmation));
        QCOMPARE(f.sim().store.value(QStringLiteral("r")), QStringLiteral("00100101"));

        driver.click("Button13");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit3")->text(), QStringLiteral("ftp.example.org"), Wait);
        QCOMPARE(driver.edit("Edit7")->text(), QStringLiteral("/upload"));
        QCOMPARE(driver.edit("Edit97")->text(), QStringLiteral("600"));
        // Fourteen characters are entered, and the store is to hold the first ten. The CR straight
        // after PUMPSTATIO in the check below shows that nothing follows them.
        driver.edit("Edit2")->setText(QStringLiteral("PUMPSTATION-12"));
        driver.click("Button35");
        QVERIFY(driver.write("Button7", blockRecord(BlockId::Ftp).confirmation));
        const QString ftp = f.sim().store.value(QStringLiteral("ftp"));
        QVERIFY(ftp.contains("<name>PUMPSTATIO" + QString(CR)));
        QVERIFY(ftp.contains(QLatin1String("<profile>bearer_type=gprs;")));
        QVERIFY(ftp.contains("<pass>zent-pass" + QString(CR)));
        // The password has to reach the store complete, yet no log line so far, from the read or
        // the write, may show it.
        for (const QString &line : f.logLines())
            QVERIFY(!line.contains(QLatin1String("zent-pass")));

        driver.click("Button55");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit86")->text(), QStringLiteral("pool.ntp.org"), Wait);
        QVERIFY(driver.box("CheckBox55")->isChecked());
        driver.edit("Edit87")->setText(QStringLiteral("5"));
        QVERIFY(driver.write("Button56", blockRecord(BlockId::Ntp).confirmation));
        // The whole block is compared: only the zone was edited, so the server and the enable mark
        // must come back as they were read.
        QCOMPARE(f.sim().store.value(QStringLiteral("ntp")),
                 "<ntp><server>pool.ntp.org" + QString(CR) + "<zone>5" + CR + "<enable>1" + CR + "</ntp>");

        driver.click("Button63");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit100")->text(), QStringLiteral("tcp.example.org"), Wait);
        QCOMPARE(driver.spin("SpinEdit6")->value(), 60);
        QVERIFY(driver.box("CheckBox57")->isChecked());
        driver.spin("SpinEdit6")->setValue(30);
        QVERIFY(driver.write("Button64", blockRecord(BlockId::Tcp).confirmation));
        QVERIFY(f.sim().store.value(QStringLiteral("tcp")).contains("<period>30" + QString(CR)));
        // This line is expected in addition to the confirmation that the write has just waited
        // for.
        QVERIFY(f.logLines().contains(SettingsText::TcpWritten));
        QVERIFY(f.messages.isEmpty());
    }

    void singleValues_areReadChangedAndWrittenBack()
    {
        SimFixture f;
        QVERIFY(f.start());
        PanelDriver driver(f);

        driver.click("Button39");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit61")->text(), QStringLiteral("150"), Wait);
        QCOMPARE(driver.edit("Edit60")->text(), QStringLiteral("30"));
        driver.edit("Edit60")->setText(QStringLiteral("5"));
        QVERIFY(driver.write("Button40", blockRecord(BlockId::Period).confirmation));
        // The two fields are stored side by side with fixed widths: 5 becomes 005 and the
        // untouched 150 becomes 0150.
        QCOMPARE(f.sim().store.value(QStringLiteral("e")), QStringLiteral("0050150"));

        driver.click("Button50");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit80")->text(), QStringLiteral("45"), Wait);
        driver.edit("Edit80")->setText(QStringLiteral("7"));
        QVERIFY(driver.write("Button51", blockRecord(BlockId::LevelTimeout).confirmation));
        QCOMPARE(f.sim().store.value(QStringLiteral("a")), QStringLiteral("007"));

        auto *pumps = f.widget<QComboBox>(QStringLiteral("ComboBox17"));
        driver.click("Button57");
        QTRY_COMPARE_WITH_TIMEOUT(pumps->currentIndex(), 1, Wait);
        pumps->setCurrentIndex(2);
        QVERIFY(driver.write("Button58", blockRecord(BlockId::PumpControl).confirmation));
        // Here the list index is stored as it is, 2 for index 2.
        QCOMPARE(f.sim().store.value(QStringLiteral("x")), QStringLiteral("2"));

        driver.box("CheckBox11")->setChecked(true);
        driver.click("Button47");
        // The checked box is stored as 0. The store is polled here instead of a confirmation line
        // in the log.
        QTRY_COMPARE_WITH_TIMEOUT(f.sim().store.value(QStringLiteral("guard")), QStringLiteral("0"), Wait);
        // The store changes as soon as the simulator takes the command, while its answer may still
        // be on the way. Without this pause the answer to the next read could run into it.
        QVERIFY(driver.settle());

        driver.click("Button59");
        QTRY_COMPARE_WITH_TIMEOUT(driver.spin("SpinEdit1")->value(), 3, Wait);
        driver.spin("SpinEdit1")->setValue(16);
        driver.click("Button60");
        QTRY_COMPARE_WITH_TIMEOUT(f.sim().store.value(QStringLiteral("X257")), QStringLiteral("16"), Wait);
        // Checked without waiting, so the line has to be in the log by the time the store has
        // changed.
        QVERIFY(f.logLines().contains(SettingsText::LimitedModeWritten));
        QVERIFY(driver.settle());
        // The number picks the parameter for both the read and the write that follow; 12 is padded
        // to three digits in the store's key, X012.
        driver.spin("SpinEdit2")->setValue(12);
        driver.click("Button61");
        QTRY_COMPARE_WITH_TIMEOUT(driver.edit("Edit98")->text(), QStringLiteral("abc 12"), Wait);
        driver.edit("Edit98")->setText(QStringLiteral("xyz"));
        driver.click("Button62");
        QTRY_COMPARE_WITH_TIMEOUT(f.sim().store.value(QStringLiteral("X012")), QStringLiteral("xyz"), Wait);
        QVERIFY(f.logLines().contains(SettingsText::ParameterWritten));
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(TestE2eSettings)
#include "tst_e2e_settings.moc"
