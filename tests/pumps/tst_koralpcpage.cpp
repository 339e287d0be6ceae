// The tab "КОРАЛ-ПЧ" in the real window on a fake port: read, write, padding and the channel.
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "pumps/pumptexts.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"
#include "pumpsamples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zent;

namespace {

// Drives one pump tab through its widgets and checks both directions of traffic. An answer of
// "$ZESp" plus a 35-character block, put on the fixture's fake port, fills the tab, and a click on
// the write button must send "!ZESP" plus a block built back from the widgets. The Tab helper
// opens a fresh window for a test or data row and turns the sent command into a bare block, so
// that fields can be compared by their position.
struct Tab {
    WindowFixture fixture;
    Tab()
    {
        fixture.start();
        // The list is dropped here: writtenBlock accepts exactly one command, so whatever start-up
        // sent has to be off the list before a test clicks.
        fixture.sentCommands();
    }
    QLineEdit *edit(const char *name) { return fixture.widget<QLineEdit>(QString::fromUtf8(name)); }
    MaskEdit *mask(const char *name) { return fixture.widget<MaskEdit>(QString::fromUtf8(name)); }
    int channel() { return fixture.widget<QComboBox>(QStringLiteral("ComboBox16"))->currentIndex(); }
    // Clicks the write button and returns the block without its five-character command. If
    // anything but one write command went out, the result is a text such as "<sent: >" that lists
    // it, so the caller's comparison fails and shows why.
    QString writtenBlock()
    {
        fixture.widget<QPushButton>(QStringLiteral("Записать"))->click();
        const QStringList sent = fixture.sentCommands();
        if (sent.size() != 1 || !sent.at(0).startsWith(QStringLiteral("!ZESP")))
            return QStringLiteral("<sent: %1>").arg(sent.join(QLatin1Char('|')));
        return sent.at(0).mid(5);
    }
};

}  // namespace

class TestKoralPcPage : public QObject {
    Q_OBJECT
private slots:
    void readThenWrite_sendsTheSame35Characters_data()
    {
        QTest::addColumn<QString>("block");
        QTest::newRow("controller's block") << SimulatorKoralPcBlock;
        // By field this is 0, 600, the pressures 9950 1234 0000 9999, channel 8, then 123 45 998
        // 87 76 65. Neighbouring fields differ, so a misplaced one changes the block.
        QTest::newRow("other values") << QStringLiteral("06009950123400009999812345998877665");
    }
    void readThenWrite_sendsTheSame35Characters()
    {
        QFETCH(QString, block);
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESp") + block);
        QVERIFY(tab.fixture.messages.isEmpty());
        QCOMPARE(tab.writtenBlock(), block);
    }

    void read_fillsTheWidgets()
    {
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESp") + SimulatorKoralPcBlock);
        QVERIFY(tab.fixture.widget<QCheckBox>(QStringLiteral("CheckBox49"))->isChecked());
        QCOMPARE(tab.mask("MaskEdit12")->shownText(), QStringLiteral("0,16"));
        QCOMPARE(tab.mask("MaskEdit14")->shownText(), QStringLiteral("03,50"));
        QCOMPARE(tab.mask("MaskEdit17")->shownText(), QStringLiteral("06,00"));
        QCOMPARE(tab.channel(), 1);
        QCOMPARE(tab.edit("Edit88")->text(), QStringLiteral("010"));
        QCOMPARE(tab.edit("Edit93")->text(), QStringLiteral("02"));
    }

    void write_padsAndCutsFields_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        // Positions count from 1, hence the position - 1 below. The channel digit is character 21,
        // so the period takes 22 to 24, the step 25 and 26, the hammer 27 to 29 and the last field
        // 34 and 35.
        QTest::newRow("step 7") << "Edit89"
                                << "7" << 25 << "07";
        // The edit takes no more than the field's two digits.
        QTest::newRow("step 123") << "Edit89"
                                  << "123" << 25 << "12";
        QTest::newRow("period empty") << "Edit88"
                                      << "" << 22 << "000";
        QTest::newRow("hammer 5") << "Edit90"
                                  << "5" << 27 << "005";
        QTest::newRow("most pumps 3") << "Edit93"
                                      << "3" << 34 << "03";
    }
    void write_padsAndCutsFields()
    {
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        Tab tab;
        tab.fixture.answer(QStringLiteral("$ZESp") + SimulatorKoralPcBlock);
        // setText keeps the first characters up to the edit's maximum length, so 123 becomes 12;
        // the block builder's own cut would keep the last digits, 23.
        tab.fixture.widget<QLineEdit>(widget)->setText(text);
        const QString block = tab.writtenBlock();
        QCOMPARE(block.size(), 35);
        QCOMPARE(block.mid(position - 1, expected.size()), expected);
    }

    // The setpoint edits take their limits from their fields: digits only, no more than the block
    // keeps.
    void valueEdits_takeOnlyTheirFieldsDigits_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("period without a letter") << "Edit88"
                                                 << "1a0"
                                                 << "10";
        QTest::newRow("step of two digits") << "Edit89"
                                            << "155"
                                            << "15";
        QTest::newRow("most pumps without a minus") << "Edit93"
                                                    << "-3"
                                                    << "3";
    }
    void valueEdits_takeOnlyTheirFieldsDigits()
    {
        QFETCH(QString, widget);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Tab tab;
        auto *edit = tab.fixture.widget<QLineEdit>(widget);
        // Start from an empty edit so that the shown text comes from the keys alone, and send real
        // key presses, because setText does not ask a validator.
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void write_typedPressureGoesAsItsFourDigits()
    {
        Tab tab;
        MaskEdit *pressure = tab.mask("MaskEdit14");
        pressure->setFocus();
        pressure->setCursorPosition(0);
        QTest::keyClicks(pressure, QStringLiteral("0350"));
        QCOMPARE(pressure->shownText(), QStringLiteral("03,50"));
        QCOMPARE(tab.writtenBlock().mid(4, 4), QStringLiteral("0350"));
    }

    void channelDigit_choosesTheItem_data()
    {
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<int>("index");
        QTest::newRow("8") << QChar('8') << 7;
        // 0 is a digit but names no item: the box is left without a choice and no error message
        // appears.
        QTest::newRow("0: none") << QChar('0') << -1;
    }
    void channelDigit_choosesTheItem()
    {
        QFETCH(QChar, digit);
        QFETCH(int, index);
        Tab tab;
        QString block = SimulatorKoralPcBlock;
        // One rotation character, three sensor digits and four pressures of four digits put the
        // channel digit at index 20.
        block[20] = digit;
        tab.fixture.answer(QStringLiteral("$ZESp") + block);
        QCOMPARE(tab.channel(), index);
        QVERIFY(tab.fixture.messages.isEmpty());
    }

    void noChannelChosen_refusesTheWrite()
    {
        Tab tab;
        tab.fixture.widget<QComboBox>(QStringLiteral("ComboBox16"))->setCurrentIndex(-1);
        tab.fixture.widget<QPushButton>(QStringLiteral("Записать"))->click();
        QCOMPARE(tab.fixture.messages, QStringList{PumpText::NoChannelSelected});
        QCOMPARE(tab.fixture.beeps, QList<bool>{true});
        QVERIFY(tab.fixture.sentCommands().isEmpty());
    }

    void shortBlock_keepsUncarriedFieldsEmptied_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("readError");
        // The last field is characters 34 and 35, so 34 characters carry half of it and it is left
        // out without an error. With 20 the block ends just before the channel digit, and the read
        // fails.
        QTest::newRow("34: last field cut short") << 34 << false;
        QTest::newRow("20: no channel digit") << 20 << true;
    }
    void shortBlock_keepsUncarriedFieldsEmptied()
    {
        QFETCH(int, length);
        QFETCH(bool, readError);
        Tab tab;
        // Fill the tab once, otherwise an empty Edit93 could simply never have been filled.
        tab.fixture.answer(QStringLiteral("$ZESp") + SimulatorKoralPcBlock);
        tab.fixture.widget<QPushButton>(QStringLiteral("Прочитать"))->click();
        QCOMPARE(tab.fixture.sentCommands(), QStringList{QStringLiteral("!ZESp")});
        QVERIFY(tab.edit("Edit93")->text().isEmpty());  // the read emptied the tab first
        tab.fixture.answer(QStringLiteral("$ZESp") + SimulatorKoralPcBlock.left(length));
        QCOMPARE(tab.fixture.messages, readError ? QStringList{PumpText::ReadError} : QStringList{});
        // The fourth pressure ends at character 20, so both lengths still carry it whole, and it
        // stays even when the read then fails.
        QCOMPARE(tab.mask("MaskEdit17")->shownText(), QStringLiteral("06,00"));
        QVERIFY(tab.edit("Edit93")->text().isEmpty());
        QCOMPARE(tab.edit("Edit92")->text(), readError ? QString() : QStringLiteral("03"));
        // The first answer had set index 1, so 0 shows that the failed read did not leave the old
        // channel standing.
        QCOMPARE(tab.channel(), readError ? 0 : 1);
    }

    void confirmation_refillsAndLogs()
    {
        Tab tab;
        // Capital P marks the answer to a write. It carries the block as well, and the tab is
        // filled from it just as from a read.
        tab.fixture.answer(QStringLiteral("$ZESP") + SimulatorKoralPcBlock);
        QCOMPARE(tab.edit("Edit91")->text(), QStringLiteral("07"));
        QCOMPARE(tab.fixture.lastLog(), blockRecord(BlockId::KoralPc).confirmation);
        QCOMPARE(tab.fixture.lastLogColor(), Colors::Blue);
    }
};

QTEST_MAIN(TestKoralPcPage)
#include "tst_koralpcpage.moc"
