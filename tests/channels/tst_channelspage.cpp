// The tab "Каналы" in the real window on a fake port: the command waiting for the polling tick,
// the state and output answers, the setpoint buttons with their checks, module answers and the
// calibration.
#include "channels/channelspage.h"
#include "channels/channeltexts.h"
#include "channels/fieldcolor.h"
#include "livestate/stateanswer.h"
#include "link/statustext.h"
#include "link/wiretext.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace zent;

namespace {

// The pieces and module answers built below end in this character, and queuedInner() counts it
// among the three characters it takes off a command. The constants are initialised in the order
// they are written, so one may use another that stands above it.
const QString CR = QStringLiteral("\r");

// A module answer as the controller passes it on: data, the module's checksum and CR.
QString moduleAnswer(const QString &data)
{
    // The checksum covers data alone, without the "$" in front, and is two characters long. For
    // "~000d3" the page receives "$~000d3", the two checksum characters and CR, so callers pass
    // the text from "~" on and nothing more.
    return QLatin1Char('$') + data + checksum(data) + CR;
}

// A module piece of number 000 with the given analog fields and the pairs.
QString piece000(const QStringList &analog, const QString &pairs)
{
    // The fields are found by position: five characters of head, then eight fields of seven, so
    // the pairs begin at offset 5 + 56 = 61. A list with another total length would move the pairs
    // into the wrong place.
    return QStringLiteral("5000N") + analog.join(QString()) + pairs + CR;
}

// One letter and six characters of number per field. The list covers a plain reading, the same
// reading under the letter "A", a channel without a reading and five round values that differ, so
// mixed-up channels show as a wrong number.
const QStringList SomeAnalog{"N012.34", "A012.34", "N---.--", "N001.00",
                             "N002.00", "N003.00", "N004.00", "N005.00"};
const QString SomePairs = QStringLiteral("2112003101010100");
// After "$ZEST" come the digit behind the colour of Edit42 ("2"), the digit behind the colour of
// Edit43 ("1") and the time 204605, which the clock field shows as 20:46:05. The pieces follow
// this head directly.
const QString StateHead = QStringLiteral("$ZEST21204605x");

// Every test builds its own Page, so no queued command, value or log line reaches the next one. f
// must stay declared above page, because the initialiser of page already searches in it.
struct Page {
    WindowFixture f;
    ChannelsPage *page = f.widget<ChannelsPage>(QStringLiteral("TabSheet2"));

    QLineEdit *edit(const QString &name) { return f.widget<QLineEdit>(name); }
    QComboBox *combo(int n) { return f.widget<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }
    MaskEdit *mask(int n) { return f.widget<MaskEdit>(QStringLiteral("MaskEdit%1").arg(n)); }
    // QPushButton::click() does nothing on a disabled button, so a button that has become disabled
    // shows up as a missing command or message in the check after the click, not here.
    void click(const QString &name) { f.widget<QPushButton>(name)->click(); }
    // The index decides what the read and write buttons act on: 0 the analog setpoints, 1 the
    // input modes, 2 the coefficient, 3 the zero offset. Tests that never call this rely on page 0
    // being shown at first.
    void showPage(int index) { f.widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(index); }
    // The inner command waiting for the tick, without "!", its checksum and CR; checks the frame on the way.
    QString queuedInner()
    {
        // A wrong frame comes back as a text in angle brackets, which no command equals, so the
        // caller's QCOMPARE prints the reason. The Qt Test macros cannot be used here, as they
        // leave by a return without a value.
        const QString pending = page->pendingCommand();
        if (!pending.startsWith(QLatin1Char('!')) || !pending.endsWith(CR))
            return QStringLiteral("<no module command: %1>").arg(pending);
        // From "!#VLK000u146\r", mid(1) drops the "!" and chopped(3) drops "46" and CR, which
        // leaves "#VLK000u1". The checksum of that rest must then be the "46" standing just before
        // CR.
        QString inner = pending.mid(1).chopped(3);
        if (checksum(inner) != pending.mid(pending.size() - 3, 2))
            return QStringLiteral("<bad inner checksum>");
        return inner;
    }
};

}  // namespace

class TestChannelsPage : public QObject {
    Q_OBJECT
private slots:
    void pendingCommand_lastClickBeforeATickWins()
    {
        Page p;
        p.f.start();
        // Reading the sent commands also takes them away, so this call throws out whatever the
        // start sent and the comparisons below see the ticks alone.
        p.f.sentCommands();
        p.click(QStringLiteral("Button17"));  // Тк3 on
        p.click(QStringLiteral("Button22"));  // Тк5 off
        // There is one waiting slot, not a queue: the second click replaces the first, and
        // "!ZECW30" or the like never goes out. The output number is sent counted from zero, so
        // Тк5 off is "40". The tick spends the slot, and the next one asks for the state again.
        p.page->onPollTick();
        QCOMPARE(p.f.sentCommands(), QStringList{QStringLiteral("!ZECW40")});
        p.page->onPollTick();
        QCOMPARE(p.f.sentCommands(), QStringList{QStringLiteral("!ZEST")});
    }

    void pendingCommand_portClosedSendsNothingAndEmptiesIt()
    {
        Page p;
        p.click(QStringLiteral("Button11"));
        // The tick empties the slot even though it cannot send. Were the command kept, a click
        // made while the port was closed would switch an output at some later moment, when the
        // port is opened.
        p.page->onPollTick();
        QVERIFY(p.f.port().takeWritten().isEmpty());
        QVERIFY(p.page->pendingCommand().isEmpty());
        p.f.start();
        p.f.sentCommands();
        p.page->onPollTick();
        QCOMPARE(p.f.sentCommands(), QStringList{QStringLiteral("!ZEST")});
    }

    void pendingCommand_moduleCommandGoesOutWithItsInnerChecksum()
    {
        Page p;
        p.f.start();
        p.f.sentCommands();
        p.combo(2)->setCurrentIndex(0);
        p.combo(3)->setCurrentIndex(0);
        p.click(QStringLiteral("Button30"));
        p.page->onPollTick();
        // Two frames lie inside each other: "46" and CR close the module command, then "DE" and
        // the line feed close the whole line for the controller. The raw bytes are compared here
        // because sentCommands() gives the commands without that outer frame.
        QCOMPARE(p.f.port().takeWritten(), QByteArray("!#VLK000u146\rDE\n"));
    }

    void polling_followsTheTabAndTheSlowCheckBox()
    {
        Page p;
        QTimer *timer = p.page->pollTimer();
        auto *tabs = p.f.widget<QTabWidget>(QStringLiteral("PageControl1"));
        auto *slow = p.f.widget<QCheckBox>(QStringLiteral("CheckBox58"));
        // The port stays closed in this test: the timer follows the visible tab alone, and it is
        // the tick itself that finds out whether it can send.
        QVERIFY(!timer->isActive());
        tabs->setCurrentIndex(1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // The interval changes while the timer runs, and it must still be running afterwards. The
        // choice also outlives a change of tab: coming back to tab 1 below starts with 5000 again,
        // not with 1000.
        slow->click();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        tabs->setCurrentIndex(2);
        QVERIFY(!timer->isActive());
        tabs->setCurrentIndex(1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        slow->click();
        QCOMPARE(timer->interval(), 1000);
        tabs->setCurrentIndex(0);
        QVERIFY(!timer->isActive());
    }

    void stateAnswer_fillsInputsClockAndIndicators()
    {
        Page p;
        p.f.start();
        // The 56 filler characters take the place of the eight analog fields, so the pairs stand
        // at the same offset as in a piece of module 000. They also show that this module's analog
        // part is not read into the channel values.
        const QString piece999 =
            QStringLiteral("5999N") + QString(56, QLatin1Char('x')) + QStringLiteral("0011223300000000") + CR;
        p.f.answer(StateHead + piece000(SomeAnalog, SomePairs) + piece999 + QStringLiteral("D160326") + CR);

        QCOMPARE(p.edit("Edit10")->text(), QStringLiteral("N012.34"));
        QVERIFY(!fieldColor(p.edit("Edit10")));
        QCOMPARE(p.edit("Edit26")->text(), QStringLiteral("A012.34"));
        QCOMPARE(fieldColor(p.edit("Edit26")), std::optional<ColorRef>(Colors::Red));
        QCOMPARE(p.edit("Edit27")->text(), QStringLiteral("N---.--"));
        // The list is indexed by the channel number itself, from 1. The letter is left out of the
        // number, so "A012.34" gives 12.34 as well, and a field of dashes gives -999, the mark for
        // no value.
        QCOMPARE(p.page->channelValues()[1].live, 12.34);
        QCOMPARE(p.page->channelValues()[2].live, 12.34);
        QCOMPARE(p.page->channelValues()[3].live, -999.0);
        QCOMPARE(p.page->channelValues()[8].live, 5.0);
        // Pairs "21", "12", "00", "31": only the first character counts.
        QCOMPARE(p.edit("Edit9")->text(), ChannelTexts::InputClosed);
        QCOMPARE(p.edit("Edit11")->text(), ChannelTexts::InputOpen);
        QCOMPARE(p.edit("Edit12")->text(), ChannelTexts::InputClosed);
        QCOMPARE(p.edit("Edit13")->text(), ChannelTexts::InputOpen);
        // These four come from the piece of module 999 with the pairs "00", "11", "22", "33".
        // Module 000 cannot have filled them, since its last four pairs all begin with "0" and
        // would show four closed inputs.
        QCOMPARE(p.edit("Edit18")->text(), ChannelTexts::InputClosed);
        QCOMPARE(p.edit("Edit19")->text(), ChannelTexts::InputOpen);
        QCOMPARE(p.edit("Edit20")->text(), ChannelTexts::InputClosed);
        QCOMPARE(p.edit("Edit21")->text(), ChannelTexts::InputOpen);
        QCOMPARE(p.edit("Edit41")->text(), QStringLiteral("26.03.16 20:46:05"));
        QCOMPARE(fieldColor(p.edit("Edit42")), std::optional<ColorRef>(Colors::Lime));
        QCOMPARE(fieldColor(p.edit("Edit43")), std::optional<ColorRef>(Colors::Red));

        // Guard "4" keeps the colour; a piece of module 999 leaves module 000 alone; no date piece
        // keeps the clock.
        p.f.answer(QStringLiteral("$ZEST40204700x") + piece999);
        QCOMPARE(fieldColor(p.edit("Edit42")), std::optional<ColorRef>(Colors::Lime));
        QCOMPARE(fieldColor(p.edit("Edit43")), std::optional<ColorRef>(Colors::Lime));
        QCOMPARE(p.edit("Edit10")->text(), QStringLiteral("N012.34"));
        QCOMPARE(p.page->channelValues()[1].live, 12.34);
        QCOMPARE(p.edit("Edit41")->text(), QStringLiteral("26.03.16 20:46:05"));
    }

    void stateAnswer_moduleErrorLogsAndKeepsTheLiveValues()
    {
        Page p;
        p.f.start();
        p.f.answer(StateHead + piece000(SomeAnalog, SomePairs));
        p.f.answer(StateHead + QStringLiteral("5000S") + CR);
        // The "S" where a good piece has "N" reports a lost link. The fields are emptied so that
        // nobody reads old numbers as current, while the values behind them stay, unlike after a
        // piece that is merely too short.
        QCOMPARE(p.f.lastLog(), QStringLiteral("000 ") + ChannelTexts::PieceLinkError);
        QCOMPARE(p.f.lastLogColor(), Colors::Red);
        for (const char *name : {"Edit9", "Edit10", "Edit17", "Edit32"})
            QVERIFY2(p.edit(QLatin1String(name))->text().isEmpty(), name);
        QCOMPARE(p.page->channelValues()[1].live, 12.34);
    }

    void stateAnswer_shortPieceUsesWhatItCarries()
    {
        Page p;
        p.f.start();
        // A whole answer goes first so that there are older values to clear. Channels 4 to 8 carry
        // the proof, since channel 3 has no reading in either answer.
        p.f.answer(StateHead + piece000(SomeAnalog, SomePairs));
        // Channel 3 is cut after four of its seven characters.
        const QString cut = piece000(SomeAnalog, SomePairs).left(5 + 14 + 4) + CR;
        // The cut keeps 5 + 14 + 4 = 23 characters: the head, channels 1 and 2 whole, and "N---"
        // of channel 3. The pairs are gone too, which is why Edit9 must be empty.
        p.f.answer(StateHead + cut);
        QCOMPARE(p.edit("Edit26")->text(), QStringLiteral("A012.34"));
        QVERIFY(p.edit("Edit27")->text().isEmpty());
        QVERIFY(p.edit("Edit9")->text().isEmpty());
        QCOMPARE(p.page->channelValues()[2].live, 12.34);
        // The channels the piece does not carry whole have no value, as their empty fields show,
        // not the value of the answer before.
        for (int channel = 3; channel <= 8; ++channel)
            QCOMPARE(p.page->channelValues()[channel].live, -999.0);
    }

    void outputAnswer_paintsItsField_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ColorRef>("color");
        // The digit after "$ZECW" counts outputs from zero and picks the field 33 + digit, so "5"
        // is Тк6 in Edit38. Of the state characters used here, "0" means open, while "1" and a
        // blank mean closed. The character after it does not change the result.
        QTest::newRow("Тк6 closed") << "$ZECW51Y"
                                    << "Edit38" << ChannelTexts::OutputClosed << Colors::Lime;
        QTest::newRow("blank state is closed") << "$ZECW5 Y"
                                               << "Edit38" << ChannelTexts::OutputClosed << Colors::Lime;
        QTest::newRow("open without Y") << "$ZECW50N"
                                        << "Edit38" << ChannelTexts::OutputOpen << Colors::Red;
        QTest::newRow("Тк1") << "$ZECW01Y"
                             << "Edit33" << ChannelTexts::OutputClosed << Colors::Lime;
        QTest::newRow("Тк8 open, no position 8") << "$ZECW70"
                                                 << "Edit40" << ChannelTexts::OutputOpen << Colors::Red;
    }
    void outputAnswer_paintsItsField()
    {
        QFETCH(QString, answer);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(ColorRef, color);
        Page p;
        p.f.start();
        p.f.answer(answer);
        QCOMPARE(p.edit(field)->text(), text);
        QCOMPARE(fieldColor(p.edit(field)), std::optional<ColorRef>(color));
    }

    void outputAnswer_outsideTheLayoutChangesNothing()
    {
        Page p;
        p.f.start();
        // The digit 8 would lead to a ninth output, and "$ZECW3" ends before its state. The fields
        // are empty from the start, so an answer taken by mistake would leave a text in one of
        // them.
        p.f.answer(QStringLiteral("$ZECW81Y"));
        p.f.answer(QStringLiteral("$ZECW3"));
        for (int i = 33; i <= 40; ++i)
            QVERIFY(p.edit(QStringLiteral("Edit%1").arg(i))->text().isEmpty());
    }

    void clockButton_queuesThePcTimeOfTheClick()
    {
        Page p;
        // The clock is read before and after the click, as the second may change in between.
        // Comparing the texts works because all three have the same prefix and length, which needs
        // the digits to run from the largest unit to the smallest.
        const QString before =
            QStringLiteral("!ZECD") + controllerDateTimeText(QDateTime::currentDateTime(), false);
        p.click(QStringLiteral("Button29"));
        const QString after =
            QStringLiteral("!ZECD") + controllerDateTimeText(QDateTime::currentDateTime(), false);
        const QString pending = p.page->pendingCommand();
        QVERIFY(QRegularExpression(QStringLiteral("^!ZECD\\d{12}$")).match(pending).hasMatch());
        QVERIFY(before <= pending && pending <= after);
    }

    void readButton_asksTheSubFormShown_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inner");
        // module and channel are list positions, with -1 for nothing chosen: module 0 is "000" and
        // 1 is "999", and channel 3 is the fourth one, hence "u4". Rows with a message expect no
        // command, and the others expect no message.
        QTest::newRow("no module") << -1 << 3 << 0 << ChannelTexts::NoModuleSelected << "";
        QTest::newRow("no channel") << 1 << -1 << 0 << ChannelTexts::NoChannelSelected << "";
        QTest::newRow("analog of 999") << 1 << 3 << 0 << ""
                                       << "#VLK999u4";
        QTest::newRow("discrete needs no channel") << 1 << -1 << 1 << ""
                                                   << "#VLK999u9";
        QTest::newRow("coefficient without channel") << 0 << -1 << 2 << ChannelTexts::NoChannelSelected << "";
        QTest::newRow("coefficient of 999") << 1 << 1 << 2 << ""
                                            << "#VLK999d2";
        // The command names module 000 although 999 is chosen. A choice must still have been made,
        // as the last row shows.
        QTest::newRow("zero offset of 000 only") << 1 << -1 << 3 << ""
                                                 << "#VLK000z0";
        QTest::newRow("zero offset needs a module") << -1 << -1 << 3 << ChannelTexts::NoModuleSelected << "";
    }
    void readButton_asksTheSubFormShown()
    {
        QFETCH(int, module);
        QFETCH(int, channel);
        QFETCH(int, page);
        QFETCH(QString, message);
        QFETCH(QString, inner);
        Page p;
        p.combo(2)->setCurrentIndex(module);
        p.combo(3)->setCurrentIndex(channel);
        p.showPage(page);
        p.click(QStringLiteral("Button30"));
        QCOMPARE(p.f.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        // A refusal beeps exactly once, and a command that is queued makes no sound.
        QCOMPARE(p.f.beeps, message.isEmpty() ? QList<bool>{} : QList<bool>{true});
        if (inner.isEmpty())
            QVERIFY(p.page->pendingCommand().isEmpty());
        else
            QCOMPARE(p.queuedInner(), inner);
    }

    void typedModule_countsOnlyWhenItIsAnItem()
    {
        Page p;
        p.combo(2)->setCurrentIndex(0);
        // Typing does not move the current index, which stays at 0, so the page has to compare the
        // text with the items. Taken as it is, this text would put a CR into the middle of the
        // module command.
        p.combo(2)->setEditText(QStringLiteral("00\r1"));
        p.showPage(1);
        p.click(QStringLiteral("Button30"));
        QCOMPARE(p.f.messages, QStringList{ChannelTexts::NoModuleSelected});
        QVERIFY(p.page->pendingCommand().isEmpty());
        p.combo(2)->setEditText(QStringLiteral("999"));
        p.click(QStringLiteral("Button30"));
        QCOMPARE(p.queuedInner(), QStringLiteral("#VLK999u9"));
    }

    void analogWrite_checksInOrder_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inner");
        // Every limit has five characters with the point in the fourth place. In the command a
        // leading "+" becomes "0" and a "-" stays: "+12.5" is sent as "012.5" and "-02.5" as
        // "-02.5".
        const QStringList good{"+12.5", "-02.5", "+10.0", "+00.5"};
        QTest::newRow("no module") << -1 << -1 << -1 << -1 << QStringList{"", "", "", ""}
                                   << ChannelTexts::NoModuleSelected << "";
        QTest::newRow("no channel") << 0 << -1 << -1 << -1 << QStringList{"", "", "", ""}
                                    << ChannelTexts::NoChannelSelected << "";
        QTest::newRow("no type") << 0 << 1 << -1 << 2 << good << ChannelTexts::NoSensorType << "";
        // The command reads: channel 2, type 2, unit "02", then the four limits with nothing
        // between them. Channel 2 comes from list position 1, while type and unit are sent as
        // their positions.
        QTest::newRow("example") << 0 << 1 << 2 << 2 << good << ""
                                 << "#VLK000U2202012.5-02.5010.0000.5";
        QTest::newRow("999 writes to 000, no unit is 19") << 1 << 0 << 1 << -1 << good << ""
                                                          << "#VLK000U1119012.5-02.5010.0000.5";
        QTest::newRow("unit F") << 0 << 0 << 0 << 5 << good << ""
                                << "#VLK000U1005012.5-02.5010.0000.5";
        // Each bad row passes the checks before its own. "+1.5" is too short and has its point
        // elsewhere too, so the length must be tested first. "-2.50" has five characters but its
        // point in the third place. "+1a.5" fails as a number alone.
        QTest::newRow("short limit") << 0 << 0 << 2 << 2 << QStringList{"+12.5", "+1.5", "+10.0", "+00.5"}
                                     << ChannelTexts::LimitNotFiveCharacters << "";
        QTest::newRow("points apart") << 0 << 0 << 2 << 2 << QStringList{"+12.5", "-2.50", "+10.0", "+00.5"}
                                      << ChannelTexts::PointsNotAligned << "";
        QTest::newRow("not a number") << 0 << 0 << 2 << 2 << QStringList{"+1a.5", "+12.5", "+10.0", "+00.5"}
                                      << ChannelTexts::LimitNotANumber << "";
    }
    void analogWrite_checksInOrder()
    {
        QFETCH(int, module);
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(int, unit);
        QFETCH(QStringList, limits);
        QFETCH(QString, message);
        QFETCH(QString, inner);
        Page p;
        p.combo(2)->setCurrentIndex(module);
        p.combo(3)->setCurrentIndex(channel);
        p.combo(4)->setCurrentIndex(type);
        p.combo(5)->setCurrentIndex(unit);
        for (int i = 0; i < 4; ++i)
            p.mask(6 + i)->setEnteredText(limits.at(i));
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.f.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        if (inner.isEmpty())
            QVERIFY(p.page->pendingCommand().isEmpty());
        else
            QCOMPARE(p.queuedInner(), inner);
    }

    void discreteWrite_needsEveryMode()
    {
        Page p;
        p.combo(2)->setCurrentIndex(1);
        p.showPage(1);
        // Seven of the eight modes are set and ComboBox13 is left without one, which is enough to
        // refuse the write. Positions 0 and 1 are sent as digits, so the lists 6 to 13 give
        // "01010100" after the "9".
        for (int i = 6; i <= 12; ++i)
            p.combo(i)->setCurrentIndex(i % 2);
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.f.messages, QStringList{ChannelTexts::NotAllFieldsFilled});
        QVERIFY(p.page->pendingCommand().isEmpty());
        p.combo(13)->setCurrentIndex(0);
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.queuedInner(), QStringLiteral("#VLK999U901010100"));
    }

    void coefficientAndOffsetWrites_needFourDigits()
    {
        Page p;
        p.combo(2)->setCurrentIndex(1);
        p.combo(3)->setCurrentIndex(2);
        p.showPage(2);
        p.mask(10)->setEnteredText(QStringLiteral("102"));
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.f.messages, QStringList{ChannelTexts::CoefficientInvalid});
        QVERIFY(p.page->pendingCommand().isEmpty());
        // Four digits fill the mask "0*.***" to "01.023", and the command carries that shown text
        // with its point. It goes to module 000 as channel 3, although 999 is the module chosen.
        p.mask(10)->setEnteredText(QStringLiteral("1023"));
        QCOMPARE(p.mask(10)->shownText(), QStringLiteral("01.023"));
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.queuedInner(), QStringLiteral("#VLK000D301.023"));

        p.showPage(3);
        // Five digits are refused just as three are; "0012" is then sent after "Z0". The message
        // count of 2 also shows that the good coefficient write in between raised no message.
        p.edit("Edit45")->setText(QStringLiteral("00123"));
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.f.messages.size(), 2);
        QCOMPARE(p.f.messages.last(), ChannelTexts::CoefficientInvalid);
        p.edit("Edit45")->setText(QStringLiteral("0012"));
        p.click(QStringLiteral("Button31"));
        QCOMPARE(p.queuedInner(), QStringLiteral("#VLK000Z00012"));

        // Button33 needs no module, unlike the read and write buttons.
        p.combo(2)->setCurrentIndex(-1);
        p.click(QStringLiteral("Button33"));
        QCOMPARE(p.queuedInner(), QStringLiteral("#VLK000ZA"));
    }

    void setpointAnswers_fillTheWidgetsAndTheRange()
    {
        Page p;
        p.f.start();
        // The answer itself selects the channel: "3" moves the list to position 2, then come type
        // 2, unit 05 and the limits. The leading "0" of "012.5" is shown as "+", the reverse of
        // what a write does.
        p.f.answer(moduleAnswer(QStringLiteral("~000u3205012.5-02.5010.0000.5")));
        QCOMPARE(p.combo(3)->currentIndex(), 2);
        QCOMPARE(p.combo(4)->currentIndex(), 2);
        QCOMPARE(p.combo(5)->currentText(), QStringLiteral("F"));
        QCOMPARE(p.mask(6)->shownText(), QStringLiteral("+12.5"));
        QCOMPARE(p.mask(7)->shownText(), QStringLiteral("-02.5"));
        QCOMPARE(p.mask(9)->shownText(), QStringLiteral("+00.5"));
        QCOMPARE(p.page->channelValues()[3].sensorMax, 12.5);
        QCOMPARE(p.page->channelValues()[3].sensorMin, -2.5);

        // Each digit after "9" is the list position of one input's mode, with 1 for "Активный" and
        // 0 for "Пассивный", so "10100000" makes the first and third active.
        p.f.answer(moduleAnswer(QStringLiteral("~000u910100000")));
        QStringList modes;
        for (int i = 6; i <= 13; ++i)
            modes << p.combo(i)->currentText();
        QCOMPARE(modes.join(QLatin1Char(',')),
                 QStringLiteral("Активный,Пассивный,Активный,Пассивный,Пассивный,"
                                "Пассивный,Пассивный,Пассивный"));
        // A short mode answer sets the modes it carries and leaves the others.
        p.f.answer(moduleAnswer(QStringLiteral("~000u9010")));
        QCOMPARE(p.combo(6)->currentIndex(), 0);
        QCOMPARE(p.combo(7)->currentIndex(), 1);
        QCOMPARE(p.combo(9)->currentIndex(), 0);

        // A capital "U" confirms a write, where "u" answers a read. The values are taken over in
        // both cases, but this one also logs the success.
        p.f.answer(moduleAnswer(QStringLiteral("~000U1101020.0000.0018.0002.0")));
        QCOMPARE(p.f.lastLog(), ChannelTexts::SetpointsWritten);
        QCOMPARE(p.f.lastLogColor(), Colors::Blue);
        QCOMPARE(p.page->channelValues()[1].sensorMax, 20.0);

        // Another module: the shared values are gone until read again.
        p.combo(2)->setCurrentIndex(1);
        QCOMPARE(p.page->channelValues()[1].sensorMax, -999.0);
        QCOMPARE(p.page->channelValues()[3].sensorMin, -999.0);
    }

    // A channel written from the tab logs, when the module confirms it and just before the tab's own
    // line, the limit it changed from the channel as read earlier.
    void setpointWrite_logsTheFieldItChanged_onItsConfirmation()
    {
        Page p;
        p.f.start();
        // This read supplies the old value: its third limit is 9.0, and the write below sends 10.0
        // with everything else equal, so a single field has changed.
        p.f.answer(moduleAnswer(QStringLiteral("~000u2202012.5-02.5009.0000.5")));
        p.combo(2)->setCurrentIndex(0);
        p.combo(3)->setCurrentIndex(1);
        p.combo(4)->setCurrentIndex(2);
        p.combo(5)->setCurrentIndex(2);
        const QStringList limits{"+12.5", "-02.5", "+10.0", "+00.5"};
        for (int i = 0; i < 4; ++i)
            p.mask(6 + i)->setEnteredText(limits.at(i));
        p.click(QStringLiteral("Button31"));
        p.page->onPollTick();
        const QString line =
            QStringLiteral("Верхнее аварийное значение (channel2.upperAlarm): «+09.0» → «+10.0»");
        // The command has gone out by now, yet nothing may be logged before the module confirms
        // it, since a write that is never confirmed has changed nothing as far as the log can
        // tell.
        QVERIFY(!p.f.logLines().contains(line));
        p.f.answer(moduleAnswer(QStringLiteral("~000U2202012.5-02.5010.0000.5")));
        const QStringList log = p.f.logLines();
        QCOMPARE(log.at(log.size() - 2), line);
        QCOMPARE(log.last(), ChannelTexts::SetpointsWritten);
        QCOMPARE(log.count(line), 1);
    }

    void setpointAnswer_notANumberEndsItsHandling()
    {
        Page p;
        p.f.start();
        p.combo(4)->setCurrentIndex(1);
        const int lines = int(p.f.logLines().size());
        // The fields are taken one after the other, and the "x" in the place of the type stops
        // that. The channel has already moved to 5, the type keeps its old position, the limits
        // stay empty, and the error is the one line logged despite the capital "U".
        p.f.answer(moduleAnswer(QStringLiteral("~000U5x05012.5-02.5010.0000.5")));
        QCOMPARE(p.combo(3)->currentIndex(), 4);
        QCOMPARE(p.combo(4)->currentIndex(), 1);
        QVERIFY(p.mask(6)->enteredText().isEmpty());
        QCOMPARE(p.f.logLines().mid(lines).size(), 1);
        QCOMPARE(p.f.lastLog(), ChannelTexts::SetpointsReadError);
        QCOMPARE(p.page->channelValues()[5].sensorMax, -999.0);
    }

    void moduleAnswers_statusAndCalibration()
    {
        Page p;
        p.f.start();
        const int lines = int(p.f.logLines().size());
        p.f.answer(QStringLiteral("$~N"));
        QCOMPARE(p.f.logLines().mid(lines).size(), 1);
        QCOMPARE(p.f.lastLog(), ChannelTexts::ModuleAbsent);
        QCOMPARE(p.f.lastLogColor(), Colors::Red);

        p.f.answer(moduleAnswer(QStringLiteral("~000d301.023")));
        QCOMPARE(p.edit("Edit44")->text(), QStringLiteral("01.023"));
        // An answer that ends before its value leaves the field as it was and does not empty it.
        p.f.answer(moduleAnswer(QStringLiteral("~000d3")));
        QCOMPARE(p.edit("Edit44")->text(), QStringLiteral("01.023"));

        p.f.answer(moduleAnswer(QStringLiteral("~000ZA0007")));
        QCOMPARE(p.edit("Edit45")->text(), QStringLiteral("0007"));
        QCOMPARE(p.f.lastLog(), ChannelTexts::CalibrationWritten);
    }

    void calculate_fromTheReadValues_data()
    {
        QTest::addColumn<QString>("setpoints");  // the "u" answer data of channel 1
        QTest::addColumn<QString>("live");  // channel 1 of the state answer
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The reading 5.20 between the limits 0.0 and 10.0 raises the coefficient 1.000, and
        // further decimals are cut off, not rounded. In the next row the reading lies exactly
        // halfway between the same limits and the coefficient stays at 1.000.
        QTest::newRow("4-20, cut to 01.026") << "~000u1205010.0000.0018.0002.0"
                                             << "N005.20"
                                             << ""
                                             << "01.026";
        QTest::newRow("0-5") << "~000u1105010.0000.0018.0002.0"
                             << "N005.00"
                             << ""
                             << "01.000";
        QTest::newRow("no live value") << "~000u1205010.0000.0018.0002.0"
                                       << "N---.--" << ChannelTexts::NoLiveValue << "0*.***";
        // Both sensor limits are 10.0, which leaves no span to place the reading in. The mask then
        // shows its unfilled form.
        QTest::newRow("equal limits") << "~000u1205010.0010.0018.0002.0"
                                      << "N005.00" << ChannelTexts::EqualSensorLimits << "0*.***";
    }
    void calculate_fromTheReadValues()
    {
        QFETCH(QString, setpoints);
        QFETCH(QString, live);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        Page p;
        p.f.start();
        // The calculation draws on three answers: the live value from the state, the limits from
        // "u1" and the old coefficient from "d1". All three must have come in before the button is
        // pressed.
        p.f.answer(StateHead + piece000(QStringList{live} + SomeAnalog.mid(1), SomePairs));
        p.f.answer(moduleAnswer(setpoints));
        p.f.answer(moduleAnswer(QStringLiteral("~000d101.000")));
        p.click(QStringLiteral("Button32"));
        QCOMPARE(p.f.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(p.mask(10)->shownText(), shown);
        // The result is put into the mask and nothing more; sending it takes the write button.
        QVERIFY(p.page->pendingCommand().isEmpty());
    }

    // A piece that stops before channel 1 empties its field: the calculation has no live value,
    // not the one of the answer before.
    void calculate_afterAPieceWithoutTheChannelHasNoLiveValue()
    {
        Page p;
        p.f.start();
        p.f.answer(StateHead + piece000(SomeAnalog, SomePairs));
        p.f.answer(moduleAnswer(QStringLiteral("~000u1205010.0000.0018.0002.0")));
        p.f.answer(moduleAnswer(QStringLiteral("~000d101.000")));
        p.f.answer(StateHead + QStringLiteral("5000N") + CR);
        QVERIFY(p.edit("Edit10")->text().isEmpty());
        p.click(QStringLiteral("Button32"));
        QCOMPARE(p.f.messages, QStringList{ChannelTexts::NoLiveValue});
    }

    void calculate_checksChannelThenCoefficient()
    {
        Page p;
        // With neither a channel nor a coefficient there, the message about the channel must come
        // first.
        p.combo(2)->setCurrentIndex(0);
        p.click(QStringLiteral("Button32"));
        QCOMPARE(p.f.messages, QStringList{ChannelTexts::NoChannelSelected});
        p.combo(3)->setCurrentIndex(0);
        p.click(QStringLiteral("Button32"));
        QCOMPARE(p.f.messages.last(), ChannelTexts::CoefficientNotRead);
    }
};

// QTEST_MAIN creates the application object that the widgets need before the first slot runs. The
// .moc file must be included after it because the class with Q_OBJECT stands in this source file
// and not in a header.
QTEST_MAIN(TestChannelsPage)
#include "tst_channelspage.moc"
