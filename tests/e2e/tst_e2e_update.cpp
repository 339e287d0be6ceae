// "Обновление" through the real window and serial port against the simulator.
#include "link/statustext.h"
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "simfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zent;

// Takes the update panel through a read, an edited write and the start command, in that order
// within one test. The write depends on the read, because the stored block must still contain the
// two texts that only the read filled in.
class TestE2eUpdate : public QObject {
    Q_OBJECT
private slots:
    void readWriteAndStart()
    {
        SimFixture f;
        QVERIFY(f.start());
        f.widget<QPushButton>(QStringLiteral("Button52"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.widget<QLineEdit>(QStringLiteral("Edit81"))->text(),
                                  QStringLiteral("update.example.org"), 5000);
        QCOMPARE(f.widget<QLineEdit>(QStringLiteral("Edit83"))->text(), QStringLiteral("~user/firmware.eep"));

        // The surrounding spaces must be gone from the stored block, while the Cyrillic letters
        // have to survive the way over the port.
        f.widget<QLineEdit>(QStringLiteral("Edit82"))->setText(QStringLiteral(" ~user/новая.hex "));
        f.widget<QCheckBox>(QStringLiteral("CheckBox35"))->setChecked(true);
        int lines = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button53"))->click();
        QVERIFY(f.waitForLog(blockRecord(BlockId::UpdateServer).confirmation, 5000, lines));
        // Four values, each ended by a carriage return, the last one included; the checked box is
        // the closing 1.
        QCOMPARE(f.sim().store.value(QStringLiteral("l")),
                 QStringLiteral("update.example.org\r~user/новая.hex\r~user/firmware.eep\r1\r"));

        // Counted anew, so that only lines logged from the start command onwards can satisfy the
        // wait.
        lines = int(f.logLines().size());
        f.widget<QPushButton>(QStringLiteral("Button54"))->click();
        QVERIFY(f.waitForLog(liveRecord(LiveId::UpdateStart).confirmation, 5000, lines));
        QVERIFY(f.messages.isEmpty());
    }
};

QTEST_MAIN(TestE2eUpdate)
#include "tst_e2e_update.moc"
