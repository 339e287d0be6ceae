// "КОРАЛ-К" and "КОРАЛ-ПЧ" through the real window and serial port against the simulator.
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "simfixture.h"
#include "widgets/maskedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zent;

// Reads two pump blocks from the simulated controller into their tabs, edits a few fields, writes
// them back and compares what the simulator then stores. Each test starts its own fixture, so no
// edit carries over from one to the other. A read has to fill the tab before anything is edited,
// because the block written also contains the fields the test leaves alone. The stored block is
// compared as a whole string, so a shifted or damaged neighbour field fails the test too.
class TestE2ePumps : public QObject {
    Q_OBJECT
private slots:
    void koralK_readEditAndWrite_changesOnlyTheEditedFields()
    {
        SimFixture fixture;
        QVERIFY(fixture.start());
        fixture.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        fixture.widget<QPushButton>(QStringLiteral("Button45"))->click();
        // The answer arrives through the event loop, so one field is polled; the checks after it
        // run at once and rely on the same answer having filled them.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.widget<QLineEdit>(QStringLiteral("Edit84"))->text(),
                                  QStringLiteral("02"), 5000);
        QCOMPARE(fixture.widget<QLineEdit>(QStringLiteral("Edit46"))->text(), QStringLiteral("0050"));
        QCOMPARE(fixture.widget<QComboBox>(QStringLiteral("ComboBox18"))->currentIndex(), 2);

        const QString before = fixture.sim().store.value(QStringLiteral("m"));
        fixture.widget<QLineEdit>(QStringLiteral("Edit46"))->setText(QStringLiteral("45"));
        fixture.widget<QLineEdit>(QStringLiteral("Edit62"))->setText(QStringLiteral("7"));
        // Counted before the click, so that the wait starts at the lines this write adds.
        const int lines = int(fixture.logLines().size());
        fixture.widget<QPushButton>(QStringLiteral("Button46"))->click();
        QVERIFY(fixture.waitForLog(QStringLiteral("Настройки КОРАЛ-К установлены"), 5000, lines));
        QString expected = before;
        // Both replacements keep the block's length: 45 is padded to the four characters at offset
        // 5, and 7 to the three at offset 70. Everything else must equal the block as it was read.
        expected.replace(5, 4, QStringLiteral("0045"));
        expected.replace(70, 3, QStringLiteral("007"));
        QCOMPARE(fixture.sim().store.value(QStringLiteral("m")), expected);
        QVERIFY(fixture.messages.isEmpty());
    }

    void koralPc_readEditAndWrite_confirmationRefillsTheTab()
    {
        SimFixture fixture;
        QVERIFY(fixture.start());
        fixture.widget<QPushButton>(QStringLiteral("Прочитать"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.widget<QLineEdit>(QStringLiteral("Edit93"))->text(),
                                  QStringLiteral("02"), 5000);
        QCOMPARE(fixture.widget<MaskEdit>(QStringLiteral("MaskEdit14"))->shownText(),
                 QStringLiteral("03,50"));

        // The block holds this choice as index plus one: index 5 becomes the lone "6" in the
        // string expected below.
        fixture.widget<QComboBox>(QStringLiteral("ComboBox16"))->setCurrentIndex(5);
        fixture.widget<QLineEdit>(QStringLiteral("Edit89"))->setText(QStringLiteral("12"));
        const int lines = int(fixture.logLines().size());
        fixture.widget<QPushButton>(QStringLiteral("Записать"))->click();
        QVERIFY(fixture.waitForLog(blockRecord(BlockId::KoralPc).confirmation, 5000, lines));
        QCOMPARE(fixture.sim().store.value(QStringLiteral("p")),
                 QStringLiteral("10160350005002000600"
                                "6"
                                "010"
                                "12"
                                "030"
                                "07"
                                "03"
                                "02"));
        // The confirmation carried the block back into the tab.
        QCOMPARE(fixture.widget<QComboBox>(QStringLiteral("ComboBox16"))->currentIndex(), 5);
        QVERIFY(fixture.messages.isEmpty());
    }
};

QTEST_MAIN(TestE2ePumps)
#include "tst_e2e_pumps.moc"
