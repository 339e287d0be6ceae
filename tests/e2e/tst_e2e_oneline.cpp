// One command on the line at a time, against the simulator: commands clicked in quick succession
// each get their own answer, a bulk run reports what the controller did not take or did not say,
// and a row that does not fit its block never reaches the controller.
#include "backup/backuppage.h"
#include "blocks/liverecords.h"
#include "backup/backuptexts.h"
#include "backup/rowedit.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "simfixture.h"
#include "widgets/maskedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

class TestE2eOneLine : public QObject {
    Q_OBJECT

    SimFixture *f = nullptr;

    RowEdit *edit(int entry) { return f->widget<RowEdit>(rowRecord(entry).editName); }
    void click(const char *name) { f->widget<QAbstractButton>(QLatin1String(name))->click(); }
    // Clicks a data-tab button and waits until its run has ended, one way or another.
    void runToItsEnd(const char *button)
    {
        click(button);
        QTRY_VERIFY_WITH_TIMEOUT(!f->window().backupPage().isRunning(), 20000);
    }

private slots:
    void twoReadsClicked100msApart_bothFill()
    {
        SimFixture fixture;
        f = &fixture;
        QVERIFY(fixture.start());
        click("Button14");  // the device table
        QTest::qWait(100);
        click("Button8");  // the phones
        auto *grid = fixture.widget<QTableWidget>(QStringLiteral("StringGrid1"));
        auto *phone1 = fixture.widget<MaskEdit>(QStringLiteral("MaskEdit1"));
        QTRY_VERIFY_WITH_TIMEOUT(grid->item(0, 0) && !grid->item(0, 0)->text().isEmpty(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!phone1->text().isEmpty(), 5000);
        QVERIFY(!fixture.logLines().contains(checksumMismatchText()));
        f = nullptr;
    }

    void versionThenBulkRead_readsAll21RowsWithoutAChecksumError()
    {
        SimFixture fixture;
        f = &fixture;
        QVERIFY(fixture.start());
        click("Button43");
        click("Button6");
        runToItsEnd("Button41");
        QVERIFY(fixture.logLines().contains(statusText[StatusId::CommandDone]));
        QVERIFY(!fixture.logLines().contains(checksumMismatchText()));
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(!fixture.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty());
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(!edit(entry)->text().isEmpty() && !edit(entry)->hasProblem(),
                     qPrintable(rowRecord(entry).caption));
        QCOMPARE(edit(12)->text(), fixture.sim().store["e"]);
        f = nullptr;
    }

    void bulkWriteThatIsRefused_reportsEveryRefusedBlock()
    {
        SimFixture fixture;
        f = &fixture;
        QVERIFY(fixture.start());
        click("Button43");
        runToItsEnd("Button41");
        const QMap<QString, QString> before = fixture.sim().store;
        fixture.sim().faults.refuseWrites = true;
        const int from = int(fixture.logLines().size());
        runToItsEnd("Button42");
        QCOMPARE(fixture.questions.size(), 1);
        QVERIFY(!fixture.logLines().mid(from).contains(statusText[StatusId::CommandDone]));
        QCOMPARE(fixture.messages.size(), 1);
        // Every block was refused; the phone chain stopped at its first slot.
        QVERIFY(fixture.messages.first().startsWith(QStringLiteral("Записано блоков: 0 из 24.")));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(edit(entry)->hasProblem(), qPrintable(rowRecord(entry).caption));
        QCOMPARE(fixture.sim().store, before);
        f = nullptr;
    }

    void runCutBySilence_endsWithItsMessage()
    {
        SimFixture fixture;
        f = &fixture;
        QVERIFY(fixture.start());
        click("Button43");
        fixture.sim().faults.silentAfter = 3;
        runToItsEnd("Button41");
        QVERIFY(fixture.logLines().contains(statusText[StatusId::NoAnswer]));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().startsWith(
            QStringLiteral("Чтение прервано: нет ответа от ЗЕНТ.\nПрочитано блоков: 3 из 24.")));
        for (int entry = 1; entry <= 3; ++entry)
            QVERIFY(!edit(entry)->hasProblem());
        for (int entry = 4; entry <= BulkRowCount; ++entry)
            QVERIFY(edit(entry)->hasProblem());
        f = nullptr;
    }

    void fileCutShort_isRefusedAtWriteAndNothingIsSent()
    {
        SimFixture fixture;
        f = &fixture;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cut.ini"));
        BackupPage &page = fixture.window().backupPage();
        QVERIFY(fixture.start());
        click("Button43");
        runToItsEnd("Button41");
        page.saveFile(file);
        // An interrupted copy: the file ends in the middle of the КОРАЛ-ПЧ value.
        QFile cut(file);
        // ReadWrite without Truncate keeps the contents, so the same handle can read the file and
        // then shorten it.
        QVERIFY(cut.open(QIODevice::ReadWrite));
        const QByteArray bytes = cut.readAll();
        const qsizetype at = bytes.indexOf("KORAL-PC=");
        // indexOf gives -1 when the key is absent, and the cut would then fall in the wrong place.
        QVERIFY(at > 0);
        // sizeof counts the closing zero of the literal, hence the - 1: the key has 9 characters,
        // so the file ends at + 9 + 20 and leaves 20 characters of the value.
        QVERIFY(cut.resize(at + qsizetype(sizeof("KORAL-PC=")) - 1 + 20));
        cut.close();
        page.loadFile(file);
        // Loading takes the short value as it is; the refusal comes only with the write.
        QCOMPARE(edit(20)->text().size(), 20);

        // The bulk read has already sent commands, so the count is compared with this one and not
        // with zero.
        const int commandsBefore = int(fixture.sim().commands().size());
        // A plain click, because no run may start: everything below is checked without waiting.
        click("Button42");
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().startsWith(QStringLiteral("КОРАЛ-ПЧ")));
        // Nothing went to the link: no command on the line, none waiting.
        QVERIFY(!fixture.window().link().isAwaiting());
        QCOMPARE(fixture.window().link().queued(), 0);
        QCOMPARE(fixture.sim().commands().size(), commandsBefore);
        QVERIFY(!fixture.window().backupPage().isRunning());
        f = nullptr;
    }
};

QTEST_MAIN(TestE2eOneLine)
#include "tst_e2e_oneline.moc"
