// The tab "Обновление" in the real window on a fake port: the write with its checks, the read of
// the loader's settings block, the update start and the emptying.
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "update/updatetexts.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zent;

namespace {

// The expected strings put this after every field of the block, the last one included, so it ends
// a field and does not separate two.
const QChar CR(0x0D);

// Gives each test, and each data row, a window of its own with the link already running, so no
// text, tick, message or log line carries over from one to the next.
struct Tab {
    WindowFixture f;
    Tab()
    {
        f.start();
        // Discards whatever the start has sent. The tests compare the exact list of commands, so a
        // leftover would make them fail.
        f.sentCommands();
    }
    QLineEdit *edit(const char *name) { return f.widget<QLineEdit>(QString::fromUtf8(name)); }
    QCheckBox *eeprom() { return f.widget<QCheckBox>(QStringLiteral("CheckBox35")); }
    void click(const char *name) { f.widget<QPushButton>(QString::fromUtf8(name))->click(); }
    // The arguments follow the order of the fields in the block. The tick is not touched, so a
    // test that needs it set does that itself.
    void fill(const QString &server, const QString &firmware, const QString &eepromPath)
    {
        edit("Edit81")->setText(server);
        edit("Edit82")->setText(firmware);
        edit("Edit83")->setText(eepromPath);
    }
};

}  // namespace

class TestUpdatePage : public QObject {
    Q_OBJECT
private slots:
    // Blanks and tabs around a field are cut before sending. The tick travels as a fourth field,
    // "1" here, and the whole block leaves as one command.
    void write_sendsTheTrimmedFieldsEachWithCr()
    {
        Tab t;
        t.fill(QStringLiteral("  host.example.net "), QStringLiteral("\t~u/fw.hex  "),
               QStringLiteral("~u/fw.eep"));
        t.eeprom()->setChecked(true);
        t.click("Button53");
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.f.sentCommands(),
                 QStringList{QStringLiteral("!ZESL") + QStringLiteral("host.example.net") + CR
                             + QStringLiteral("~u/fw.hex") + CR + QStringLiteral("~u/fw.eep") + CR
                             + QStringLiteral("1") + CR});
    }

    // The check for a missing box looks at the text before trimming: three blanks are not empty,
    // so the write goes ahead, and the field then shrinks to nothing. That gives the two CRs in a
    // row after "h". The untouched tick goes out as "0".
    void write_boxOfBlanks_passesAndGoesOutEmpty()
    {
        Tab t;
        t.fill(QStringLiteral("h"), QStringLiteral("   "), QStringLiteral("e"));
        t.click("Button53");
        QVERIFY(t.f.messages.isEmpty());
        QCOMPARE(t.f.sentCommands(),
                 QStringList{QStringLiteral("!ZESLh") + CR + CR + QStringLiteral("e") + CR
                             + QStringLiteral("0") + CR});
    }

    // The checks run in the order server, firmware, EEPROM path and stop at the first failure:
    // with all three boxes empty just the server message is expected.
    void write_refusesAMissingBox_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("eepromPath");
        QTest::addColumn<QString>("message");
        QTest::newRow("no server, checked first") << ""
                                                  << ""
                                                  << "" << UpdateText::NoServer;
        QTest::newRow("no firmware path") << "h"
                                          << ""
                                          << "" << UpdateText::NoFirmwarePath;
        // Nothing ticks the box in this test, so the EEPROM path is demanded even when the tick is
        // off.
        QTest::newRow("no eeprom path, box unticked") << "h"
                                                      << "f"
                                                      << "" << UpdateText::NoEepromPath;
    }
    void write_refusesAMissingBox()
    {
        QFETCH(QString, server);
        QFETCH(QString, firmware);
        QFETCH(QString, eepromPath);
        QFETCH(QString, message);
        Tab t;
        t.fill(server, firmware, eepromPath);
        t.click("Button53");
        // A refusal means exactly one message, one beep and no command at all.
        QCOMPARE(t.f.messages, QStringList{message});
        QCOMPARE(t.f.beeps, QList<bool>{true});
        QVERIFY(t.f.sentCommands().isEmpty());
    }

    // The rows show that a field counts once its CR has come. A widget whose field is absent keeps
    // its old content.
    void read_fillsTheWidgetsThatHaveAField_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("eeprom");
        const QString cr(CR);
        QTest::newRow("four fields, 0")
            << "s" + cr + "f" + cr + "e" + cr + "0" + cr << QStringList{"s", "f", "e"} << false;
        // "1x" still ticks the box, so the fourth field is not compared as a whole with "1". The
        // fifth field is ignored.
        QTest::newRow("four fields, 1 and extra")
            << "s" + cr + "f" + cr + "e" + cr + "1x" + cr + "more" + cr << QStringList{"s", "f", "e"} << true;
        // The fourth field is present but empty, which clears the tick. This differs from the next
        // row, where the field is absent and the tick stays.
        QTest::newRow("empty fourth field")
            << "s" + cr + "f" + cr + "e" + cr + cr << QStringList{"s", "f", "e"} << false;
        // "tail" has no CR after it, so it is not taken as the third field: "old e" and the tick
        // remain.
        QTest::newRow("two fields and a tail")
            << "s" + cr + "f" + cr + "tail" << QStringList{"s", "f", "old e"} << true;
        QTest::newRow("no CR at all") << "s" << QStringList{"old s", "old f", "old e"} << true;
    }
    void read_fillsTheWidgetsThatHaveAField()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, edits);
        QFETCH(bool, eeprom);
        Tab t;
        // Old texts and a set tick make a widget that was left alone distinguishable from one that
        // was filled or cleared.
        t.fill(QStringLiteral("old s"), QStringLiteral("old f"), QStringLiteral("old e"));
        t.eeprom()->setChecked(true);
        t.click("Button52");
        // The case of the last letter matters: "l" asks for the block, while "L" writes it.
        QCOMPARE(t.f.sentCommands(), QStringList{QStringLiteral("!ZESl")});
        t.f.answer(QStringLiteral("$ZESl") + block);
        // The outer parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((QStringList{t.edit("Edit81")->text(), t.edit("Edit82")->text(), t.edit("Edit83")->text()}),
                 edits);
        QCOMPARE(t.eeprom()->isChecked(), eeprom);
    }

    // The answer to a write carries the block back and fills the widgets as a read does, with a
    // log line added. No click comes before it here, so the filling does not depend on a pending
    // write.
    void confirmation_refillsAndLogs()
    {
        Tab t;
        t.f.answer(QStringLiteral("$ZESLa") + CR + QStringLiteral("b") + CR + QStringLiteral("c") + CR
                   + QStringLiteral("1") + CR);
        QCOMPARE(t.edit("Edit83")->text(), QStringLiteral("c"));
        QVERIFY(t.eeprom()->isChecked());
        QCOMPARE(t.f.lastLog(), blockRecord(BlockId::UpdateServer).confirmation);
    }

    // The boxes are left empty, yet the command goes out: the start has none of the checks of the
    // write and sends no fields.
    void start_sendsWhateverTheBoxesHold()
    {
        Tab t;
        t.click("Button54");
        QCOMPARE(t.f.sentCommands(), QStringList{QStringLiteral("!ZESJ")});
        t.f.answer(QStringLiteral("$ZESJ"));
        QCOMPARE(t.f.lastLog(), liveRecord(LiveId::UpdateStart).confirmation);
    }

    void startingTheLink_emptiesTheTab()
    {
        Tab t;
        t.fill(QStringLiteral("s"), QStringLiteral("f"), QStringLiteral("e"));
        t.eeprom()->setChecked(true);
        // The link has been running since the constructor of Tab, so it has to be stopped before
        // it can be started anew.
        t.f.widget<QPushButton>(QStringLiteral("Button1"))->click();  // Стоп
        t.f.start();  // Пуск: clearForLinkStart
        QVERIFY(t.edit("Edit81")->text().isEmpty());
        QVERIFY(t.edit("Edit82")->text().isEmpty());
        QVERIFY(t.edit("Edit83")->text().isEmpty());
        QVERIFY(!t.eeprom()->isChecked());
    }
};

QTEST_MAIN(TestUpdatePage)
#include "tst_updatepage.moc"
