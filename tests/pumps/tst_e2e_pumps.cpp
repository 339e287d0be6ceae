// "КОРАЛ-К" and "КОРАЛ-ПЧ" through the real window and serial port against the simulator.
#include "link/statustext.h"
#include "simfixture.h"
#include "widgets/maskedit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using zent::StatusId;
using zent::statusText;

// These tests change values in the window and then look into the simulator's store, so a block
// must survive the trip both ways. Answers arrive over a serial port and have to be waited for.
class TestE2ePumps : public QObject {
    Q_OBJECT
private slots:
    void koralK_readEditWrite()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        f.widget<QPushButton>(QStringLiteral("Button45"))->click();
        // The answer comes later, so the test polls. Edit84 takes the last two digits of the
        // block; once it is filled, the fields before it can be compared without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit84"))->text(), QStringLiteral("02"),
                                  5000);
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Edit46"))->text(), QStringLiteral("0050"));
        QCOMPARE(f.widget<QComboBox>(QStringLiteral("ComboBox18"))->currentIndex(), 2);

        // A copy of the stored block before the edits. The expected result is built from it, so
        // any digit changed by accident shows up.
        const QString before = f.sim().store.value(QStringLiteral("m"));
        f.widget<QLineEdit>(QStringLiteral("Edit46"))->setText(QStringLiteral("45"));
        f.widget<QLineEdit>(QStringLiteral("Edit62"))->setText(QStringLiteral("7"));
        // Counted before the click, so that waitForLog can be given the place where the new lines
        // begin.
        const int lines = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button46"))->click();
        QVERIFY(f.waitForLog(QStringLiteral("Настройки КОРАЛ-К установлены"), 5000, lines));
        QString expected = before;
        // Offsets count from 0: four digits at 5 take 45 as 0045, and three at 70 take 7 as 007.
        // The rest must stay as it was.
        expected.replace(5, 4, QStringLiteral("0045"));
        expected.replace(70, 3, QStringLiteral("007"));
        QCOMPARE(f.sim().store.value(QStringLiteral("m")), expected);
        QVERIFY(f.messages.isEmpty());
    }

    void koralPc_readEditWriteAndConfirmation()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.widget<QPushButton>(QStringLiteral("Прочитать"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit93"))->text(), QStringLiteral("02"),
                                  5000);
        QCOMPARE(f.widget<MaskEdit>(QStringLiteral("MaskEdit14"))->shownText(), QStringLiteral("03,50"));

        f.widget<QComboBox>(QStringLiteral("ComboBox16"))->setCurrentIndex(5);
        f.widget<QLineEdit>(QStringLiteral("Edit89"))->setText(QStringLiteral("12"));
        const int lines = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Записать"))->click();
        QVERIFY(f.waitForLog(statusText[StatusId::KoralPcSet], 5000, lines));
        // The two edits stand apart here: list index 5 is sent as 6, since the digit counts from
        // 1, and 12 is the text typed. The other digits come back as they were read.
        QCOMPARE(f.sim().store.value(QStringLiteral("p")),
                 QStringLiteral("10160350005002000600"
                                "6"
                                "010"
                                "12"
                                "030"
                                "07"
                                "03"
                                "02"));
        // The confirmation carried the block back into the tab.
        QCOMPARE(f.widget<QComboBox>(QStringLiteral("ComboBox16"))->currentIndex(), 5);
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(TestE2ePumps)
#include "tst_e2e_pumps.moc"
