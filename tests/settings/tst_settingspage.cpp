// The tab "Настройка" in the real window on a fake port: start-up state, phones and their write
// chain, switches, FTP/NTP/TCP and the single values: what is sent, what is shown, the checks.
#include "link/linktexts.h"
#include "blocks/blockcatalogue.h"
#include "link/statustext.h"
#include "settings/phonepanel.h"
#include "settings/settingspage.h"
#include "fields/fieldtexts.h"
#include "settings/settingstexts.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace zent;

namespace {

// Separates the records and tag values in the answers fed to the window and in the commands
// expected from it.
const QChar CR(13);

// Goes through the button's own click(), so the connected slots have run when this returns and the
// sent commands can be compared at once. Qt ignores the call on a disabled button.
void click(WindowFixture &w, const char *button)
{
    w.widget<QPushButton>(QLatin1String(button))->click();
}

QLineEdit *edit(WindowFixture &w, const char *name)
{
    return w.widget<QLineEdit>(QLatin1String(name));
}
QCheckBox *box(WindowFixture &w, const char *name)
{
    return w.widget<QCheckBox>(QLatin1String(name));
}
// Rows count from 1, like the slot numbers in the phone commands, so row 3 is the edit whose
// number goes out as slot 3.
MaskEdit *phone(WindowFixture &w, int row)
{
    return w.widget<MaskEdit>(QStringLiteral("MaskEdit%1").arg(row));
}

}  // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT
private slots:
    void startUp_showsGridHeadingsAndEmptyPanels()
    {
        // The link is not started here, so these are the values that the window has right after it
        // is built.
        WindowFixture w;
        auto *grid = w.widget<QTableWidget>(QStringLiteral("StringGrid1"));
        QCOMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->columnCount(), 4);
        const QStringList headings{"Устройство", " Скорость", "  Номер", " Упр."};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(grid->horizontalHeaderItem(c)->text(), headings[c]);
        QCOMPARE(grid->columnWidth(0), 90);
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox14"))->count(), 8);
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox15"))->count(), 4);
        // isVisibleTo asks whether the panel would show if the window did. A plain isVisible would
        // be false for any child of a window that is not on screen, and the check would prove
        // nothing.
        QVERIFY(!w.widget<QWidget>(QStringLiteral("Panel24"))->isVisibleTo(&w.window()));
        // No item is chosen until an answer or the user selects one. The pump control write relies
        // on this to refuse a write without a choice.
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox17"))->currentIndex(), -1);
        QCOMPARE(w.widget<QSpinBox>(QStringLiteral("SpinEdit6"))->value(), 15);
        QCOMPARE(edit(w, "Edit6")->echoMode(), QLineEdit::Password);
        // Slot 0 means that no phone write has begun, since real slots start at 1.
        QCOMPARE(w.window().phoneChain().lastSentSlot(), 0);
    }

    void phones_writeChainSendsFiveSlotsThenReadsBack()
    {
        WindowFixture w;
        w.start();
        // Rows 2 and 4 stay untouched, so the chain also has to send empty slots between the
        // filled ones.
        phone(w, 1)->setEnteredText(QStringLiteral("9161234567"));
        phone(w, 3)->setEnteredText(QStringLiteral("4957654321"));
        phone(w, 5)->setEnteredText(QStringLiteral("8002003004"));
        // CheckBox43 is the SMS flag of row 1 and CheckBox45 the CSD flag of row 3. CheckBox42 and
        // CheckBox47 are the SMS and CSD flags of row 5, which is why its record ends in 11.
        box(w, "CheckBox43")->setChecked(true);
        box(w, "CheckBox45")->setChecked(true);
        box(w, "CheckBox42")->setChecked(true);
        box(w, "CheckBox47")->setChecked(true);
        click(w, "Button2");
        // The click sends slot 1 alone. The other four wait, each for the confirmation of the slot
        // before it.
        QCOMPARE(w.sentCommands(),
                 QStringList{"!ZESF1891612345671"
                             "0"});
        const QStringList rest{"!ZESF20000000000000", "!ZESF38495765432101", "!ZESF40000000000000",
                               "!ZESF58800200300411"};
        // In each round the confirmation of slot s - 1 must release slot s and nothing more. For s
        // = 2 the answer is $ZESF1 and the expected command is rest[0].
        for (int s = 2; s <= 5; ++s) {
            w.answer(QStringLiteral("$ZESF%1").arg(s - 1));
            QCOMPARE(w.sentCommands(), QStringList{rest[s - 2]});
        }
        // The fifth confirmation ends the chain. No sixth slot follows; instead the success is
        // logged and the phones are read back from the controller.
        w.answer(QStringLiteral("$ZESF5"));
        QCOMPARE(w.lastLog(), SettingsText::PhonesStored);
        QCOMPARE(w.lastLogColor(), Colors::Green);
        QCOMPARE(w.sentCommands(), QStringList{"!ZESf"});
    }

    // The tab's own phone write logs what each confirmed slot changed in the row read before, once.
    void phones_writeLogsTheChangedSlotOnItsConfirmation()
    {
        WindowFixture w;
        w.start();
        const QString empty = QStringLiteral("0000000000000");
        // This answer sets the values that the write is compared with. Without a read before it
        // there would be no old number for the log line.
        w.answer(QStringLiteral("$ZESf8916123456710") + CR + empty + CR + empty + CR
                 + QStringLiteral("8800200300401") + CR + empty + CR);
        phone(w, 2)->setEnteredText(QStringLiteral("9031112233"));
        click(w, "Button2");
        const QString line =
            QStringLiteral("Номер телефона 2 (phones.2.number): «0000000000» → «9031112233»");
        // Slot 1 is confirmed without a change, and slot 2 has just been sent. Its change must not
        // be logged yet, because the controller has not accepted it.
        w.answer(QStringLiteral("$ZESF1"));
        QVERIFY(!w.logLines().contains(line));
        for (int slot = 2; slot <= 5; ++slot)
            w.answer(QStringLiteral("$ZESF%1").arg(slot));
        QCOMPARE(w.lastLog(), SettingsText::PhonesStored);
        // The arrow marks the change lines, and exactly one is expected. Slots 3 and 5 were read
        // as thirteen zeros and go out with a leading 8, yet that does not count as a change of
        // the number.
        const QStringList changes = w.logLines().filter(QStringLiteral(" → "));
        QCOMPARE(changes, QStringList{line});
    }

    void phones_readDuringTheChainDoesNotChangeWhatIsSent()
    {
        WindowFixture w;
        w.start();
        // Each row gets a number that ends in its own digit, so a command that carries the wrong
        // row's number would be noticed.
        for (int row = 1; row <= 5; ++row)
            phone(w, row)->setEnteredText(QStringLiteral("900000000%1").arg(row));
        click(w, "Button2");
        w.answer(QStringLiteral("$ZESF1"));
        // Two commands are out by now, slot 1 from the click and slot 2 from its confirmation.
        // Taking the list also empties it for the last comparison.
        QCOMPARE(w.sentCommands().size(), 2);
        // A read answer arrives in the middle of the chain.
        const QString record = QStringLiteral("8111111111111");
        w.answer(QStringLiteral("$ZESf") + record + CR + record + CR + record + CR + record + CR + record
                 + CR);
        // The answer does overwrite the edits, including those not sent yet. The chain therefore
        // has to send the numbers as they were at the click: slot 4 goes out as 9000000004
        // although its edit shows ones.
        QCOMPARE(phone(w, 4)->enteredText(), QStringLiteral("1111111111"));
        w.answer(QStringLiteral("$ZESF2"));
        w.answer(QStringLiteral("$ZESF3"));
        w.answer(QStringLiteral("$ZESF4"));
        QCOMPARE(w.sentCommands(),
                 (QStringList{"!ZESF38900000000300", "!ZESF48900000000400", "!ZESF58900000000500"}));
    }

    void phones_readShowsTheRecordsAndTakesFiveAtMost()
    {
        WindowFixture w;
        w.start();
        const QString a = QStringLiteral("8916123456710"), empty = QStringLiteral("0000000000000");
        // Seven records arrive for five rows. The fifth differs from the two after it, so a
        // surplus record that overwrote the last row would be seen.
        w.answer(QStringLiteral("$ZESf") + a + CR + empty + CR + a + CR + empty + CR
                 + QStringLiteral("8495765432101") + CR + a + CR + a + CR);
        QCOMPARE(phone(w, 1)->shownText(), QStringLiteral("8(916)123-45-67"));
        QCOMPARE(phone(w, 2)->shownText(), QStringLiteral("8(000)000-00-00"));
        QCOMPARE(phone(w, 5)->enteredText(), QStringLiteral("4957654321"));
        // The first record ends in 10 and the fifth in 01, so row 1 has the SMS box on and the CSD
        // box off, and row 5 has them the other way round.
        QVERIFY(box(w, "CheckBox43")->isChecked());
        QVERIFY(!box(w, "CheckBox2")->isChecked());
        QVERIFY(!box(w, "CheckBox42")->isChecked());
        QVERIFY(box(w, "CheckBox47")->isChecked());
        QCOMPARE(w.window().settingsPage().phones().readRecords().size(), 5);
        // A slot read back as empty writes "8" and ten zeros.
        w.sentCommands();
        click(w, "Button2");
        QCOMPARE(w.sentCommands(),
                 QStringList{"!ZESF1891612345671"
                             "0"});
        // Slot 2 now shows ten zeros, which count as an entered number, so the command has the
        // leading 8. An edit that was never filled sends thirteen zeros instead.
        w.answer(QStringLiteral("$ZESF1"));
        QCOMPARE(w.sentCommands(), QStringList{"!ZESF28000000000000"});
    }

    void phones_shortRecordIsAReadError()
    {
        WindowFixture w;
        // The second record has six characters instead of thirteen. The first one is already shown
        // when the reading fails, and it stays, so a failed answer can leave the rows partly
        // updated.
        w.answer(QStringLiteral("$ZESf") + QStringLiteral("8916123456710") + CR + QStringLiteral("891612")
                 + CR);
        QCOMPARE(phone(w, 1)->enteredText(), QStringLiteral("9161234567"));
        QVERIFY(phone(w, 2)->enteredText().isEmpty());
        QCOMPARE(w.lastLog(), SettingsText::PhonesReadError);
        QCOMPARE(w.lastLogColor(), Colors::Red);
    }

    void phones_partlyTypedNumberIsRefusedAndNothingSent()
    {
        WindowFixture w;
        w.start();
        phone(w, 1)->setEnteredText(QStringLiteral("9161234567"));
        // Five of ten digits are entered. An untouched row would be sent as an empty slot, but a
        // partly filled one stops the whole write, and its row number goes into the message.
        phone(w, 3)->setEnteredText(QStringLiteral("91612"));
        click(w, "Button2");
        QCOMPARE(w.messages, QStringList{SettingsText::PhoneIncomplete.arg(3)});
        QCOMPARE(w.beeps, QList<bool>{true});
        // Slot 1 is complete and would come first, yet it is not sent either: all rows are checked
        // before the chain begins, so the controller never gets half a list.
        QVERIFY(w.sentCommands().isEmpty());
        QCOMPARE(w.window().phoneChain().lastSentSlot(), 0);
    }

    void switches_readShowsTheAnswerAndWriteSendsTheBoxes()
    {
        WindowFixture w;
        w.start();
        click(w, "Button10");
        QCOMPARE(w.sentCommands(), QStringList{"!ZECr"});
        // The eight characters fill the boxes in order: CheckBox4 on, CheckBox5 off, CheckBox6 on,
        // and CheckBox56 as the last one on. Switching on the second box turns 10100101 into
        // 11100101.
        w.answer(QStringLiteral("$ZECr10100101"));
        QVERIFY(box(w, "CheckBox4")->isChecked());
        QVERIFY(!box(w, "CheckBox5")->isChecked());
        QVERIFY(box(w, "CheckBox6")->isChecked());
        QVERIFY(box(w, "CheckBox56")->isChecked());
        box(w, "CheckBox5")->setChecked(true);
        click(w, "Button9");
        QCOMPARE(w.sentCommands(), QStringList{"!ZECR11100101"});
        // The confirmation fills the boxes again as a read does. It carries just three switches,
        // so the last box, which was on, goes off.
        w.answer(QStringLiteral("$ZECR111"));
        QVERIFY(!box(w, "CheckBox56")->isChecked());
        QCOMPARE(w.lastLog(), blockRecord(BlockId::AlarmModes).confirmation);
    }

    void ftp_readFillsWhatTheAnswerHolds()
    {
        WindowFixture w;
        // The answer below has no folder tag, so this text must survive. An entry is overwritten
        // when its tag is present, not cleared when it is missing.
        edit(w, "Edit7")->setText(QStringLiteral("/kept"));
        // The tags come in a different order from the one that the write uses, and the command
        // period stands before the period. An enable value of 2 switches FTP on, since here
        // anything but 0 counts; NTP is stricter.
        w.answer("$ZECf<ftp><ctrl_period>600" + QString(CR) + "<pass>p4ss" + CR + "<enable>2" + CR
                 + "<period>30" + CR + "<name>KNS-7" + CR + "<host>ftp.example.org" + CR + "<port>21" + CR
                 + "<profile>access_point=internet" + CR + "<user>zent" + CR + "</ftp>");
        QVERIFY(box(w, "CheckBox1")->isChecked());
        QCOMPARE(edit(w, "Edit1")->text(), QStringLiteral("30"));
        QCOMPARE(edit(w, "Edit97")->text(), QStringLiteral("600"));
        QCOMPARE(edit(w, "Edit6")->text(), QStringLiteral("p4ss"));
        QCOMPARE(edit(w, "Edit7")->text(), QStringLiteral("/kept"));
        QCOMPARE(edit(w, "Edit8")->text(), QStringLiteral("access_point=internet"));
        QCOMPARE(edit(w, "Edit3")->text(), QStringLiteral("ftp.example.org"));
        QCOMPARE(edit(w, "Edit5")->text(), QStringLiteral("zent"));
        // The password reaches its edit but must not appear in any line of the log, although the
        // answer that held it is logged.
        for (const QString &line : w.logLines())
            QVERIFY(!line.contains(QLatin1String("p4ss")));
    }

    void ftp_writeChecksCutsTheNameAndSends()
    {
        WindowFixture w;
        w.start();
        // The form is empty at this point, so the period, which is checked first, is the one
        // reported.
        click(w, "Button7");
        QCOMPARE(w.messages, QStringList{SettingsText::NoFtpPeriod});
        edit(w, "Edit1")->setText(QStringLiteral("30"));
        edit(w, "Edit2")->setText(QStringLiteral("ABCDEFGHIJKL"));
        edit(w, "Edit3")->setText(QStringLiteral("h"));
        edit(w, "Edit4")->setText(QStringLiteral("21"));
        edit(w, "Edit5")->setText(QStringLiteral("u"));
        edit(w, "Edit6")->setText(QStringLiteral("s3cret"));
        // All entries but the profile are filled, so the check gets to its last step. The name is
        // shown with ten characters although the write was refused.
        click(w, "Button7");
        QCOMPARE(w.messages.last(), SettingsText::NoFtpProfile);
        QCOMPARE(edit(w, "Edit2")->text(), QStringLiteral("ABCDEFGHIJ"));
        QVERIFY(w.sentCommands().isEmpty());
        // Each of the two buttons puts a ready-made profile into the edit and replaces what was
        // there, so nothing of the first text is left after the second click.
        click(w, "Button36");
        QCOMPARE(edit(w, "Edit8")->text(),
                 QStringLiteral("access_point=internet;username=gdata;password=gdata"));
        click(w, "Button35");
        QCOMPARE(
            edit(w, "Edit8")->text(),
            QStringLiteral("bearer_type=gprs; access_point=internet.mts.ru; username=mts; password=mts"));
        click(w, "Button7");
        const QStringList sent = w.sentCommands();
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].startsWith("!ZECF<ftp><enable>0" + QString(CR) + "<period>30" + CR
                                   + "<name>ABCDEFGHIJ" + CR));
        QVERIFY(sent[0].contains("<pass>s3cret" + QString(CR) + "<ctrl_period>" + CR + "</ftp>"));
        // mid(5) drops the !ZECF of the command, so the answer echoes the block under its own
        // head. The echo contains the password too, which makes this the second place where it
        // must be kept out of the log.
        w.answer(QStringLiteral("$ZECF") + sent[0].mid(5));
        QCOMPARE(w.lastLog(), blockRecord(BlockId::Ftp).confirmation);
        for (const QString &line : w.logLines())
            QVERIFY(!line.contains(QLatin1String("s3cret")));
    }

    // A value the tagged block cannot carry as typed (a character the controller's code page lacks,
    // "<" or ">" that would start or end a tag) is refused with its field named, and nothing is sent.
    void taggedPanels_refuseWhatTheBlockCannotCarry_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("writeButton");
        QTest::addColumn<QString>("message");
        const QString tag = SettingsText::TagCharacter;
        // The text contains a whole tag, but the message names just the first character that
        // cannot be carried, the "<".
        QTest::newRow("FTP server carrying the password's tag")
            << "Edit3"
            << "host<pass>evil"
            << "Button7"
            << SettingsText::FieldCharacter.arg(SettingsText::FtpHostLabel, tag.arg(QLatin1Char('<')));
        // This entry may be empty and has no check of its own in checkFtp, but it goes into the
        // block like the others, so its text has to be looked at as well.
        QTest::newRow("FTP command period, which is not checked otherwise")
            << "Edit97"
            << "60</ftp>"
            << "Button7"
            << SettingsText::FieldCharacter.arg(SettingsText::FtpCommandPeriodLabel,
                                                tag.arg(QLatin1Char('<')));
        // The first letter passes, so the message has to name the second. That character takes two
        // units in a QString, and it must be reported whole, with its code point 1F600, not as one
        // of its halves.
        QTest::newRow("FTP name beyond the code page")
            << "Edit2" << QStringLiteral("Ж😀") << "Button7"
            << SettingsText::FieldCharacter.arg(
                   SettingsText::DeviceNameLabel,
                   zent::LinkText::NotInCodePage.arg(QStringLiteral("😀"), QStringLiteral("1F600")));
        QTest::newRow("NTP server ending a tag")
            << "Edit86"
            << "pool>"
            << "Button56"
            << SettingsText::FieldCharacter.arg(SettingsText::NtpServerLabel, tag.arg(QLatin1Char('>')));
        // A number entry holding something else (as an answer may fill it) names its field.
        const QString notNumber = zent::FieldText::NotNumber;
        QTest::newRow("FTP period of letters")
            << "Edit1"
            << "abc"
            << "Button7" << SettingsText::FieldCharacter.arg(SettingsText::FtpPeriodLabel, notNumber);
        QTest::newRow("FTP port with a letter")
            << "Edit4"
            << "21x"
            << "Button7" << SettingsText::FieldCharacter.arg(SettingsText::FtpPortLabel, notNumber);
        QTest::newRow("NTP zone in words")
            << "Edit87" << QStringLiteral("три") << "Button56"
            << SettingsText::FieldCharacter.arg(SettingsText::NtpZoneLabel, notNumber);
        // The text has eleven characters, one more than the name may have, and the bracket is
        // still what gets reported.
        QTest::newRow("TCP name carrying a tag")
            << "Edit99"
            << "K7<enable>0"
            << "Button64"
            << SettingsText::FieldCharacter.arg(QStringLiteral("Название устройства (макс. 10 символов)"),
                                                tag.arg(QLatin1Char('<')));
    }
    void taggedPanels_refuseWhatTheBlockCannotCarry()
    {
        QFETCH(QString, editName);
        QFETCH(QString, value);
        QFETCH(QString, writeButton);
        QFETCH(QString, message);
        WindowFixture w;
        w.start();
        // Every entry the panels check filled in, then the one value.
        const QMap<const char *, const char *> valid{
            {"Edit1", "30"}, {"Edit2", "KNS-7"}, {"Edit3", "h"},         {"Edit4", "21"},
            {"Edit5", "u"},  {"Edit6", "p"},     {"Edit8", "apn"},       {"Edit86", "pool"},
            {"Edit87", "3"}, {"Edit99", "K7"},   {"Edit100", "1.2.3.4"}, {"Edit101", "5000"}};
        for (auto it = valid.begin(); it != valid.end(); ++it)
            edit(w, it.key())->setText(QLatin1String(it.value()));
        w.sentCommands();
        // setText does not pass through the validator, unlike typing. That is how a text that the
        // keyboard could not enter gets to the write, just as one filled in from an answer would.
        w.widget<QLineEdit>(editName)->setText(value);
        w.widget<QPushButton>(writeButton)->click();
        // Exactly one message is expected, which also shows that the valid entries around the
        // changed one raise none.
        QCOMPARE(w.messages, QStringList{message});
        QVERIFY(w.sentCommands().isEmpty());
    }

    // The FTP, NTP and TCP edits take their limits from their fields: a key that could never fit is
    // not taken, so what stays is what the write can send.
    void boundEdits_takeOnlyWhatTheirFieldTakes_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("FTP period without its letter") << "Edit1"
                                                       << "3a0"
                                                       << "30";
        // After 7000 another zero would make 70000, which is above the limit, so it is refused,
        // and so is the last one. The limit is on the value: a fifth digit that kept the number in
        // range would be taken.
        QTest::newRow("FTP port up to its maximum") << "Edit4"
                                                    << "700000"
                                                    << "7000";
        QTest::newRow("FTP command period without the tag") << "Edit97"
                                                            << "60</ftp>"
                                                            << "60";
        QTest::newRow("FTP name at its ten characters") << "Edit2"
                                                        << "ABCDEFGHIJKL"
                                                        << "ABCDEFGHIJ";
        // The brackets alone are dropped and the letters between them stay, so what is left cannot
        // form a tag.
        QTest::newRow("FTP server without a tag's brackets") << "Edit3"
                                                             << "host<pass>x"
                                                             << "hostpassx";
        // The minus and the 5 are taken, but -50 lies below the minimum, so the zero is refused
        // and -5 remains.
        QTest::newRow("NTP zone down to its minimum") << "Edit87"
                                                      << "-50"
                                                      << "-5";
        QTest::newRow("NTP zone without a plus") << "Edit87"
                                                 << "+3"
                                                 << "3";
        QTest::newRow("NTP server without a closing bracket") << "Edit86"
                                                              << "pool>"
                                                              << "pool";
        QTest::newRow("TCP port without its letters") << "Edit101"
                                                      << "50x20"
                                                      << "5020";
        QTest::newRow("TCP port up to its maximum") << "Edit101"
                                                    << "70000"
                                                    << "7000";
        QTest::newRow("TCP name at its ten characters") << "Edit99"
                                                        << "ABCDEFGHIJKL"
                                                        << "ABCDEFGHIJ";
        QTest::newRow("TCP host without a tag's brackets") << "Edit100"
                                                           << "h<port>1"
                                                           << "hport1";
        // The x is dropped, 1, 2 and 3 are taken, and the 4 would make 1234, which is above 999.
        // The 5 fails for the same reason.
        QTest::newRow("polling period up to 999 seconds") << "Edit60"
                                                          << "1x2345"
                                                          << "123";
        QTest::newRow("polling wait up to 9999 ms") << "Edit61"
                                                    << "99999"
                                                    << "9999";
        QTest::newRow("level timeout without its unit") << "Edit80"
                                                        << "45s"
                                                        << "45";
    }
    void boundEdits_takeOnlyWhatTheirFieldTakes()
    {
        QFETCH(QString, editName);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowFixture w;
        QLineEdit *typedInto = w.widget<QLineEdit>(editName);
        // Typed key by key, because setText would skip the limits that this test is about. The
        // link is not started, so the limits must be in place from the building of the window.
        QTest::keyClicks(typedInto, typed);
        QCOMPARE(typedInto->text(), shown);
    }

    void ntp_readSwitchesOnOnlyForOneAndWriteChecksTheZone()
    {
        WindowFixture w;
        w.start();
        // Switched on first so that the answer has something to change. With the box off from the
        // start, an enable value of 2 that was simply ignored would look the same.
        box(w, "CheckBox55")->setChecked(true);
        w.answer("$ZECf<ntp><zone>-3" + QString(CR) + "<enable>2" + CR + "<server>pool.ntp.org" + CR
                 + "</ntp>");
        QVERIFY(!box(w, "CheckBox55")->isChecked());
        QCOMPARE(edit(w, "Edit87")->text(), QStringLiteral("-3"));
        // The answer has filled the server, so an empty zone is the one thing left to refuse. The
        // server is then sent back as it was read.
        edit(w, "Edit87")->clear();
        click(w, "Button56");
        QCOMPARE(w.messages, QStringList{SettingsText::NoNtpZone});
        edit(w, "Edit87")->setText(QStringLiteral("12"));
        box(w, "CheckBox55")->setChecked(true);
        click(w, "Button56");
        QCOMPARE(w.sentCommands(),
                 QStringList{"!ZECF<ntp><server>pool.ntp.org" + QString(CR) + "<zone>12" + CR + "<enable>1"
                             + CR + "</ntp>"});
    }

    void tcp_readFillsTheFieldsAndWriteSendsAndLogs()
    {
        WindowFixture w;
        w.start();
        // This box belongs to the switches, not to TCP. It is set so that a TCP answer writing its
        // enable value to the wrong box would be caught.
        box(w, "CheckBox56")->setChecked(true);
        auto *period = w.widget<QSpinBox>(QStringLiteral("SpinEdit6"));
        w.answer("$ZECf<tcp><enable>0" + QString(CR) + "<period>x5" + CR + "<host>1.2.3.4" + CR + "<port>5000"
                 + CR + "<name>K7" + CR + "</tcp>");
        QVERIFY(!box(w, "CheckBox57")->isChecked());
        QVERIFY(box(w, "CheckBox56")->isChecked());
        // A period that is not a number becomes 0; the 15 from the start is not kept.
        QCOMPARE(period->value(), 0);
        // This answer stops after the period and has no host, port or name. Those edits keep what
        // the first answer put there, as the command further down shows, and 250000 is limited to
        // the 100000 that the box allows.
        w.answer("$ZECf<tcp><enable>1" + QString(CR) + "<period>250000");
        QVERIFY(box(w, "CheckBox57")->isChecked());
        QCOMPARE(period->value(), 100000);
        edit(w, "Edit101")->clear();
        click(w, "Button64");
        QCOMPARE(w.messages, QStringList{SettingsText::NoTcpPort});
        QVERIFY(w.sentCommands().isEmpty());
        edit(w, "Edit101")->setText(QStringLiteral("5000"));
        period->setValue(60);
        click(w, "Button64");
        QCOMPARE(w.sentCommands(),
                 QStringList{"!ZECF<tcp><enable>1" + QString(CR) + "<host>1.2.3.4" + CR + "<port>5000" + CR
                             + "<name>K7" + CR + "<period>60" + CR + "</tcp>"});
        // TCP logs its write as soon as it is sent, in blue and without waiting for an answer. The
        // FTP write above is logged on its confirmation.
        QCOMPARE(w.lastLog(), SettingsText::TcpWritten);
        QCOMPARE(w.lastLogColor(), Colors::Blue);
    }

    void period_readShowsTheNumbersAndWriteRefusesWideEntries()
    {
        WindowFixture w;
        w.start();
        w.answer(QStringLiteral("$ZESe0300150"));
        QCOMPARE(edit(w, "Edit60")->text(), QStringLiteral("30"));
        QCOMPARE(edit(w, "Edit61")->text(), QStringLiteral("150"));
        // The edits show 30 and 150, and the write pads them again, so what was read goes back
        // unchanged as 0300150.
        click(w, "Button40");
        QCOMPARE(w.sentCommands(), QStringList{"!ZESE0300150"});
        // The seconds cannot be read in this answer. The wait edit still shows 150 afterwards.
        w.answer(QStringLiteral("$ZESex300150"));
        QCOMPARE(edit(w, "Edit61")->text(), QStringLiteral("150"));
        edit(w, "Edit60")->setText(QStringLiteral("1000"));
        click(w, "Button40");
        // The seconds are made valid again before the wait is broken, since a bad period would be
        // reported first and the wait would never be reached.
        edit(w, "Edit60")->setText(QStringLiteral("5"));
        edit(w, "Edit61")->setText(QStringLiteral("-200"));
        click(w, "Button40");
        QCOMPARE(w.messages, (QStringList{SettingsText::BadPeriod, SettingsText::BadWait}));
        QVERIFY(w.sentCommands().isEmpty());
    }

    void timeout_readShowsTheSecondsAndWriteRefusesWideEntries()
    {
        WindowFixture w;
        w.start();
        // The three digits 045 are shown as 45, and the write below pads 30 back to 030.
        w.answer(QStringLiteral("$ZESa045"));
        QCOMPARE(edit(w, "Edit80")->text(), QStringLiteral("45"));
        edit(w, "Edit80")->setText(QStringLiteral("30"));
        click(w, "Button51");
        QCOMPARE(w.sentCommands(), QStringList{"!ZESA030"});
        w.answer(QStringLiteral("$ZESA030"));
        QCOMPARE(w.lastLog(), blockRecord(BlockId::LevelTimeout).confirmation);
        // Set directly, because the edit would not take a fourth digit from the keyboard. The
        // write has its own check and must refuse the value too.
        edit(w, "Edit80")->setText(QStringLiteral("1000"));
        click(w, "Button51");
        QCOMPARE(w.messages, QStringList{SettingsText::BadTimeout});
        QVERIFY(w.sentCommands().isEmpty());
    }

    void pumpControl_readSelectsTheItemAndWriteNeedsAChoice()
    {
        WindowFixture w;
        w.start();
        auto *selector = w.widget<QComboBox>(QStringLiteral("ComboBox17"));
        // Nothing is selected yet, so there is no index to send, and the user gets a message
        // instead.
        click(w, "Button58");
        QCOMPARE(w.messages, QStringList{SettingsText::NoPumpControl});
        QVERIFY(w.sentCommands().isEmpty());
        w.answer(QStringLiteral("$ZESx1"));
        QCOMPARE(selector->currentText(), QStringLiteral("Управление ВАРТО 3м"));
        // There is no item 7. The selection from the answer before stays at index 1 and an error
        // is shown, with a different beep from the one for a refused phone number.
        w.answer(QStringLiteral("$ZESx7"));
        QCOMPARE(selector->currentIndex(), 1);
        QCOMPARE(w.messages.last(), SettingsText::ReadError);
        QCOMPARE(w.beeps.last(), false);
        selector->setCurrentIndex(2);
        click(w, "Button58");
        QCOMPARE(w.sentCommands(), QStringList{"!ZESX2"});
    }

    void guard_sendsZeroWhenActive()
    {
        WindowFixture w;
        w.start();
        // The value sent is the reverse of the box: with the box off the command carries 1, with
        // it on 0.
        click(w, "Button47");
        box(w, "CheckBox11")->setChecked(true);
        click(w, "Button47");
        QCOMPARE(w.sentCommands(), (QStringList{"!ZESO1", "!ZESO0"}));
    }

    void limitedModeAndParameter_areReadAndWrittenByCode()
    {
        WindowFixture w;
        w.start();
        auto *channel = w.widget<QSpinBox>(QStringLiteral("SpinEdit1"));
        auto *code = w.widget<QSpinBox>(QStringLiteral("SpinEdit2"));
        click(w, "Button59");
        w.answer(QStringLiteral("$ZEX25720"));
        // The answer says 20, but the spin box limits what it is given to its maximum of 16. The
        // write that follows sends the value shown, so it is 16 that goes back to the controller.
        QCOMPARE(channel->value(), 16);
        click(w, "Button60");
        QCOMPARE(w.lastLog(), SettingsText::LimitedModeWritten);
        // The answer has the code 257 and no channel after it, which is a read error.
        w.answer(QStringLiteral("$ZEX257"));
        QCOMPARE(w.messages, QStringList{SettingsText::ReadError});
        code->setValue(7);
        click(w, "Button61");
        // Everything after the three digits of the code is the value, with the space inside it
        // kept.
        w.answer(QStringLiteral("$ZEX007abc 12"));
        QCOMPARE(edit(w, "Edit98")->text(), QStringLiteral("abc 12"));
        edit(w, "Edit98")->clear();
        // With an empty value the write command is the bare code, the same text as the read
        // command. The two can be told apart by the log line, and the list below ends with !ZEX007
        // twice.
        click(w, "Button62");
        QCOMPARE(w.lastLog(), SettingsText::ParameterWritten);
        QCOMPARE(w.sentCommands(), (QStringList{"!ZEX257", "!ZEX25716", "!ZEX007", "!ZEX007"}));
    }

    // A spin edit whose number was deleted reads as 0, not as the value it showed before.
    void spinEdit_clearedTextReadsAsZero_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        // The channel follows the code 257 without padding, so a zero makes 2570.
        QTest::newRow("limited mode channel") << "SpinEdit1"
                                              << "Button60"
                                              << "!ZEX2570";
        // The code is padded to three digits, so a cleared box asks for parameter 000.
        QTest::newRow("parameter code") << "SpinEdit2"
                                        << "Button61"
                                        << "!ZEX000";
        QTest::newRow("TCP period") << "SpinEdit6"
                                    << "Button64"
                                    << "!ZECF<tcp><enable>0" + QString(CR) + "<host>1.2.3.4" + CR
                + "<port>5000" + CR + "<name>K7" + CR + "<period>0" + CR + "</tcp>";
    }
    void spinEdit_clearedTextReadsAsZero()
    {
        QFETCH(QString, spin);
        QFETCH(QString, button);
        QFETCH(QString, command);
        WindowFixture w;
        w.start();
        // The TCP row needs a name, host and port, or its write would be refused. The other two
        // rows do not use them.
        edit(w, "Edit99")->setText(QStringLiteral("K7"));
        edit(w, "Edit100")->setText(QStringLiteral("1.2.3.4"));
        edit(w, "Edit101")->setText(QStringLiteral("5000"));
        // This local name hides the helper box() for the rest of the function.
        auto *box = w.widget<QSpinBox>(spin);
        // A value other than 0 comes first, since a QSpinBox normally keeps its last number while
        // its text is empty. If that happened here, the command would carry 12.
        box->setValue(12);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        // Pressed by keyboard, without leaving the box.
        click(w, qPrintable(button));
        QCOMPARE(w.sentCommands(), QStringList{command});
        // Leaving the box shows the number it was read as.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        // The event is sent straight to the box, so the test does not depend on which window has
        // the focus. sendEvent returns once it is handled and does not take ownership, so an event
        // on the stack will do.
        QCoreApplication::sendEvent(box, &leave);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(box->value(), 0);
    }

    void startOfTheLink_resetsTheDataTabsFields()
    {
        WindowFixture w;
        // The fields are filled before the link starts, because the start itself is what resets
        // them. The values differ from the defaults, so a field that was left alone would be
        // noticed.
        w.widget<QSpinBox>(QStringLiteral("SpinEdit1"))->setValue(5);
        w.widget<QSpinBox>(QStringLiteral("SpinEdit2"))->setValue(12);
        w.widget<QSpinBox>(QStringLiteral("SpinEdit6"))->setValue(60);
        edit(w, "Edit98")->setText(QStringLiteral("x"));
        box(w, "CheckBox57")->setChecked(true);
        for (const char *name : {"Edit99", "Edit100", "Edit101"})
            edit(w, name)->setText(QStringLiteral("x"));
        edit(w, "Edit60")->setText(QStringLiteral("5"));
        w.start();
        QCOMPARE(w.widget<QSpinBox>(QStringLiteral("SpinEdit1"))->value(), 0);
        QCOMPARE(w.widget<QSpinBox>(QStringLiteral("SpinEdit2"))->value(), 0);
        // The TCP period goes back to 15, the value that it has when the window is built, while
        // the other two boxes go to 0.
        QCOMPARE(w.widget<QSpinBox>(QStringLiteral("SpinEdit6"))->value(), 15);
        QVERIFY(!box(w, "CheckBox57")->isChecked());
        for (const char *name : {"Edit98", "Edit99", "Edit100", "Edit101"})
            QVERIFY(edit(w, name)->text().isEmpty());
        // The polling period is not part of the reset and keeps what was typed before the start.
        QCOMPARE(edit(w, "Edit60")->text(), QStringLiteral("5"));
    }
};

// These tests build the real window, so they need the main that creates a widget application. The
// moc file is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
