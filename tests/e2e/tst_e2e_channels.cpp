// The tab "Каналы" against the simulated controller with real timers and the real serial port.
#include "channels/channelspage.h"
#include "blocks/liverecords.h"
#include "channels/channeltexts.h"
#include "channels/fieldcolor.h"
#include "link/statustext.h"
#include "simfixture.h"
#include "widgets/maskedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace zent;

namespace {

// Takes the fields' texts in the order of the names, so two snapshots of a group can be compared
// with a single operator.
QStringList texts(SimFixture &f, const QStringList &names)
{
    QStringList out;
    for (const QString &name : names)
        out << f.widget<QLineEdit>(name)->text();
    return out;
}

// Counts the state requests the simulator has received since it was created, whatever follows the
// command's letters.
int stateRequests(SimFixture &f)
{
    int n = 0;
    for (const QString &command : f.sim().commands())
        if (command.startsWith(QLatin1String("!ZEST")))
            ++n;
    return n;
}

}  // namespace

class TestE2eChannels : public QObject {
    Q_OBJECT
private slots:
    void liveState_changesWhileShownAndStopsWhenHidden()
    {
        SimFixture f;
        QVERIFY(f.start());
        auto *tabs = f.widget<QTabWidget>(QStringLiteral("PageControl1"));
        auto *clock = f.widget<QLineEdit>(QStringLiteral("Edit41"));
        const QStringList analog{"Edit10", "Edit26", "Edit27", "Edit28",
                                 "Edit29", "Edit30", "Edit31", "Edit32"};
        // No polling while another tab is shown (the channels page polls by its timer alone).
        const auto *poll = f.window().findChild<QTimer *>(QStringLiteral("Timer3"));
        // The timer may not exist before the tab is first shown, and findChild then gives null;
        // that counts as not polling.
        QVERIFY(!poll || !poll->isActive());
        QCOMPARE(stateRequests(f), 0);

        tabs->setCurrentIndex(1);
        // The clock is empty until the first state answer. The fields checked next are not waited
        // for, so they have to be filled by the time the clock is.
        QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 5000);
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Edit9"))->text().isEmpty());
        QVERIFY(!f.widget<QLineEdit>(QStringLiteral("Edit25"))->text().isEmpty());
        QVERIFY(fieldColor(f.widget<QLineEdit>(QStringLiteral("Edit42"))).has_value());
        QCOMPARE(fieldColor(f.widget<QLineEdit>(QStringLiteral("Edit43"))),
                 std::optional<ColorRef>(Colors::Lime));
        const QString firstClock = clock->text();
        const QStringList firstValues = texts(f, analog);
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != firstClock, 5000);
        // One changed value among the eight is enough, as the lists are compared whole.
        QTRY_VERIFY_WITH_TIMEOUT(texts(f, analog) != firstValues, 5000);

        // Looked up again because the first search may have given null. From here on the timer
        // must exist.
        poll = f.window().findChild<QTimer *>(QStringLiteral("Timer3"));
        QVERIFY(poll && poll->isActive());
        tabs->setCurrentIndex(0);
        // An answer already on its way may still arrive; after it nothing more is asked.
        QVERIFY(!poll->isActive());
        QVERIFY(f.waitUntilIdle());
        // Checked a second time because a late answer, handled after the tab was hidden, must not
        // start the polling again.
        QVERIFY(!poll->isActive());
    }

    void commands_switchOutputsSetClockAndWriteSetpoints()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        const auto click = [&](const char *name) { f.widget<QPushButton>(QLatin1String(name))->click(); };
        auto *pages = f.widget<QTabWidget>(QStringLiteral("PageControl2"));

        click("Button11");
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit33"))->text(),
                                  ChannelTexts::OutputClosed, 5000);
        // The field shows what came back from the controller; the store shows that the output
        // itself was switched.
        QCOMPARE(f.sim().store.value(QStringLiteral("out0")), QStringLiteral("1"));

        click("Button29");
        QVERIFY(f.waitForLog(liveRecord(LiveId::Clock).confirmation));

        // The first items of both boxes select module 000 and its channel 1, whose setpoints the
        // simulator keeps under 000/u/1.
        f.widget<QComboBox>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
        f.widget<QComboBox>(QStringLiteral("ComboBox3"))->setCurrentIndex(0);
        auto *upper = f.widget<MaskEdit>(QStringLiteral("MaskEdit6"));
        click("Button30");
        // Waits for the read to fill the field before typing, or the arriving answer could replace
        // the new value.
        QTRY_COMPARE_WITH_TIMEOUT(upper->shownText(), QStringLiteral("+20.0"), 5000);
        upper->setEnteredText(QStringLiteral("+25.0"));
        click("Button31");
        QVERIFY(f.waitForLog(ChannelTexts::SetpointsWritten));
        // The entered +25.0 is stored as 025.0. Comparing the whole block also shows that the
        // other setpoints went back unchanged.
        QCOMPARE(f.sim().store.value(QStringLiteral("000/u/1")), QStringLiteral("1202025.0000.0018.0002.0"));

        pages->setCurrentIndex(2);
        click("Button30");
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit44"))->text(),
                                  QStringLiteral("01.000"), 5000);
        // The module choice emptied the live values; the next state answer brings them back.
        const ChannelsPage *page = f.widget<ChannelsPage>(QStringLiteral("TabSheet2"));
        // Button32 works from the live value, so clicking it before one has arrived would not test
        // the calculation.
        QTRY_VERIFY_WITH_TIMEOUT(page->channelValues()[1].live != NoValue, 5000);
        click("Button32");
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('|'))));
        auto *coefficient = f.widget<MaskEdit>(QStringLiteral("MaskEdit10"));
        QCOMPARE(coefficient->enteredText().size(), 4);
        click("Button31");
        // The expected text is taken from the field and not written as a constant, since the
        // coefficient depends on a live value that keeps changing.
        QTRY_COMPARE_WITH_TIMEOUT(f.sim().store.value(QStringLiteral("000/d/1")), coefficient->shownText(),
                                  5000);
        // Edit44 showed 01.000 before the write, so it has to follow the stored coefficient
        // without another click on Button30.
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit44"))->text(),
                                  coefficient->shownText(), 5000);

        pages->setCurrentIndex(3);
        click("Button33");
        QVERIFY(f.waitForLog(ChannelTexts::CalibrationWritten));
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Edit45"))->text(), QStringLiteral("0007"));

        // Module 999 has no analog channels: the controller answers with the status letter.
        pages->setCurrentIndex(0);
        // The second item is module 999. The first inner page is selected beforehand, so Button30
        // asks for that page's data.
        f.widget<QComboBox>(QStringLiteral("ComboBox2"))->setCurrentIndex(1);
        click("Button30");
        QVERIFY(f.waitForLog(ChannelTexts::ModuleCommandRejected));
    }

    void moduleAbsent_isLoggedFromStateAndModuleAnswers()
    {
        SimFixture f;
        // Set before the start, so no good answer can fill the fields first.
        f.sim().faults.moduleAbsent = true;
        QVERIFY(f.start());
        f.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // The state answer's line begins with the module number, here 000.
        QVERIFY(f.waitForLog(QStringLiteral("000 ") + ChannelTexts::PieceLinkError));
        QVERIFY(f.widget<QLineEdit>(QStringLiteral("Edit10"))->text().isEmpty());
        f.widget<QComboBox>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
        f.widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(1);
        f.widget<QPushButton>(QStringLiteral("Button30"))->click();
        // This line comes from the module's own request, sent by Button30, and is separate from
        // the one the polling logged above.
        QVERIFY(f.waitForLog(ChannelTexts::ModuleAbsent));
    }
};

QTEST_MAIN(TestE2eChannels)
#include "tst_e2e_channels.moc"
