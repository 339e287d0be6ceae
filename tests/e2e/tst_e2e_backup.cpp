// Copying a whole configuration through the real window and serial port: read everything from one
// simulated controller, save it, load it into the emptied tab, compare, write it to a second
// controller with other settings, and read that one back.
#include "ui/pagehost.h"
#include "backup/backuppage.h"
#include "backup/backuptexts.h"
#include "backup/rowedit.h"
#include "link/statustext.h"
#include "simfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// Keys of the simulator's store that the data tab's 21 rows carry, then the TCP and update servers'
// blocks.
const QStringList CopiedKeys{"000/a",   "000/u/1", "000/u/2", "000/u/3", "000/u/4", "000/u/5",
                             "000/u/6", "000/u/7", "000/u/8", "000/u/9", "999/u/9", "e",
                             "a",       "c",       "ftp",     "phones",  "r",       "m",
                             "ntp",     "p",       "x",       "tcp",     "l"};

// A second controller whose every copied block differs from the first one's.
void giveOtherSettings(SimController &sim)
{
    sim.store["000/a"] = "002.00002.02000.98702.00000.99902.01102.00000.995";
    for (int ch = 1; ch <= 8; ++ch)
        sim.store[QStringLiteral("000/u/%1").arg(ch)] =
            QString::number(ch) + QStringLiteral("101050.0000.0045.0005.0");
    sim.store["000/u/9"] = "900000000";
    sim.store["999/u/9"] = "911111111";
    sim.store["e"] = "0600300";
    sim.store["a"] = "090";
    sim.store["c"] = "01000121234350002V101";
    sim.store["ftp"] = "<ftp><enable>0\r<host>other.example.org\r<pass>other\r</ftp>";
    QString phones;
    for (int slot = 1; slot <= 5; ++slot)
        phones += QStringLiteral("890300000%1%1%1").arg(slot).left(11) + "11\r";
    sim.store["phones"] = phones;
    sim.store["r"] = "01010010";
    sim.store["m"] = QString(79, QLatin1Char('0'));
    sim.store["ntp"] = "<ntp><server>time.example.org\r<zone>5\r<enable>0\r</ntp>";
    sim.store["p"] = QString(35, QLatin1Char('1'));
    sim.store["x"] = "0";
    sim.store["tcp"] = "<tcp><enable>0\r<host>other.example.org\r<port>6000\r<name>OTHER\r<period>30\r</tcp>";
    sim.store["l"] = "other.example.org\rold/firmware.hex\rold/firmware.eep\r1\r";
}

}  // namespace

class TestE2eBackup : public QObject {
    Q_OBJECT

    SimFixture *f = nullptr;

    RowEdit *edit(int entry) { return f->widget<RowEdit>(rowRecord(entry).editName); }
    void click(const char *name) { f->widget<QAbstractButton>(QLatin1String(name))->click(); }
    // Clicks a button of the tab and waits for the run's "Команда выполнена".
    bool run(const char *button)
    {
        const int from = int(f->logLines().size());
        click(button);
        return f->waitForLog(statusText[StatusId::CommandDone], 40000, from);
    }
    QStringList rowTexts()
    {
        QStringList texts;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            texts << edit(entry)->text();
        for (const char *name : {"TcpBlockEdit", "UpdateBlockEdit"})
            texts << f->widget<RowEdit>(QLatin1String(name))->text();
        return texts;
    }

private slots:
    void wholeConfiguration_copiesFromOneControllerToAnother()
    {
        SimFixture fixture;
        f = &fixture;
        SimController second;
        giveOtherSettings(second);
        for (const QString &key : CopiedKeys)
            QVERIFY2(second.store.value(key) != f->sim().store.value(key), qPrintable(key));
        SimPty secondPty(second);
        QString error;
        QVERIFY2(secondPty.open(&error), qPrintable(error));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("kns7.ini"));
        BackupPage &page = f->window().backupPage();

        // Read everything from the first controller.
        QVERIFY(f->start());
        click("Button43");
        QVERIFY(run("Button41"));
        const QStringList first = rowTexts();
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(!first.at(entry - 1).isEmpty(), qPrintable(rowRecord(entry).caption));
        QCOMPARE(first.at(BulkRowCount), f->sim().store["tcp"]);
        QCOMPARE(first.at(BulkRowCount + 1), f->sim().store["l"]);
        QCOMPARE(edit(12)->text(), f->sim().store["e"]);
        QCOMPARE(edit(15)->text(), f->sim().store["ftp"]);
        QVERIFY(edit(16)->text().endsWith(QChar(13)));

        // Save, empty the tab, load, and compare with the controller: no row turns red.
        page.saveFile(file);
        QVERIFY(f->messages.isEmpty());
        f->window().clearForLinkStart();
        QCOMPARE(edit(15)->text(), QString());
        page.loadFile(file);
        QCOMPARE(rowTexts(), first);
        QVERIFY(run("Button49"));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(!edit(entry)->isMarked(), qPrintable(rowRecord(entry).caption));
        QVERIFY(f->logLines().contains(BackupTexts::BlocksDiffer.arg(0)));

        // Connect to the second controller (the start empties the tab), load the copy, write it.
        click("Button1");
        f->widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(secondPty.slavePath());
        click("Button1");
        QVERIFY(f->window().isStarted());
        QCOMPARE(edit(12)->text(), QString());
        page.loadFile(file);
        const int writeFrom = int(f->logLines().size());
        QVERIFY(run("Button42"));
        QVERIFY(f->messages.isEmpty());
        const QStringList written = f->logLines().mid(writeFrom);
        for (const QString &line :
             {rowRecord(entryOf(BlockId::Calibration)).bulkConfirmation,
              rowRecord(entryOf(BlockId::Channel8)).bulkConfirmation,
              rowRecord(entryOf(BlockId::Discrete999)).bulkConfirmation,
              rowRecord(entryOf(BlockId::Ftp)).bulkConfirmation, statusText[StatusId::PhonesSet],
              rowRecord(entryOf(BlockId::Ntp)).bulkConfirmation,
              rowRecord(entryOf(BlockId::PumpControl)).bulkConfirmation,
              blockRecord(BlockId::Tcp).confirmation, blockRecord(BlockId::UpdateServer).confirmation})
            QVERIFY2(written.contains(line), qPrintable(line));
        for (const QString &key : CopiedKeys)
            QCOMPARE(second.store.value(key), f->sim().store.value(key));

        // Read the second controller back: the same texts as read from the first.
        QVERIFY(run("Button41"));
        QCOMPARE(rowTexts(), first);
        f = nullptr;
    }

    void moduleAbsent_endsTheReadAfterItsFirstRequestAndSaysSo()
    {
        SimFixture fixture;
        f = &fixture;
        fixture.sim().faults.moduleAbsent = true;
        QVERIFY(fixture.start());
        click("Button43");
        const int from = int(fixture.logLines().size());
        click("Button41");
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.window().bulkSession().isRunning(), 5000);
        QVERIFY(fixture.waitUntilIdle());
        QCOMPARE(fixture.sim().commands().size(), 1);
        QCOMPARE(fixture.logLines().mid(from),
                 QStringList{QStringLiteral("Чтение прервано: модуль ввода отсутствует.")});
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().contains(QStringLiteral("Прочитано блоков: 0 из 24.")));
        QVERIFY(edit(1)->text().isEmpty());
        QVERIFY(edit(1)->hasProblem());
        f = nullptr;
    }
};

QTEST_MAIN(TestE2eBackup)
#include "tst_e2e_backup.moc"
