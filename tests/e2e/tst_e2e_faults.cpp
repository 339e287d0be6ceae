// Faults on the line, through the real window and serial port against the simulator: noise, split
// and garbled answers, bad checksums, silence, an absent module, and a device that vanishes during a
// bulk read or write (the run ends, the retrying is stopped) and comes back on a new port. After each the
// program runs on, the log says what happened, and neither the data tab's rows nor the controller's settings
// are corrupted.
#include "backup/backuppage.h"
#include "blocks/liverecords.h"
#include "backup/backuptexts.h"
#include "backup/rowedit.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "simfixture.h"
#include "widgets/logview.h"
#include "zentlinktestaccess.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// Store keys of the rows that carry one block each, by entry.
const QMap<int, QString> RowKeys{{1, "000/a"}, {3, "000/u/2"}, {11, "999/u/9"}, {12, "e"},
                                 {15, "ftp"},  {17, "r"},      {21, "x"}};
// A few rows of both kinds, so that a run takes seconds: module 000 and 999 blocks, controller
// blocks, one with CRs inside; in the order a run sends them.
const QList<int> SomeRows{1, 3, 11, 12, 15, 21};
// Texts for those rows that differ from the simulator's own.
const QMap<int, QString> OtherTexts{
    {1, "002.00002.02000.98702.00000.99902.01102.00000.995"},
    {3, "2101050.0000.0045.0005.0"},
    {11, "911111111"},
    {12, "0600300"},
    {15,
     "<ftp><enable>0\r<period>30\r<name>KNS-8\r<folder>/other\r<host>other.example.org\r<port>21\r"
     "<profile>access_point=internet\r<user>zent\r<pass>other\r<ctrl_period>600\r</ftp>"},
    {21, "0"},
};

enum class Fault { Noise, SplitShortPauses, SplitLongPause, Garbage, BadChecksum };

}  // namespace

class TestE2eFaults : public QObject {
    Q_OBJECT

    SimFixture *f = nullptr;

    RowEdit *edit(int entry) { return f->widget<RowEdit>(rowRecord(entry).editName); }
    void click(const QString &name) { f->widget<QAbstractButton>(name)->click(); }
    void tickOnly(const QList<int> &rows)
    {
        click(QStringLiteral("Button44"));
        for (int entry : rows)
            f->widget<QCheckBox>(rowRecord(entry).checkBoxName)->setChecked(true);
    }
    QStringList rowTexts()
    {
        QStringList texts;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            texts << edit(entry)->text();
        return texts;
    }
    // Clicks a button of the data tab and waits until its run has stopped, one way or another.
    void runUntilStopped(const QString &button, int timeoutMs = 15000)
    {
        click(button);
        QTRY_VERIFY_WITH_TIMEOUT(!f->window().bulkSession().isRunning(), timeoutMs);
    }
    bool completed(int from) { return f->logLines().mid(from).contains(statusText[StatusId::CommandDone]); }
    // Waits until nothing is on its way: no part of an answer still to come, nothing left to frame.
    void waitForQuiet(SimPty &pty)
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            !pty.busy() && !ZentLinkTestAccess::quietTimer(f->window().link()).isActive(), 5000);
    }
    // Types the path of another pseudo-terminal into the port box and presses "Пуск".
    void reconnect(SimPty &pty)
    {
        f->widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(pty.slavePath());
        click(QStringLiteral("Button1"));
        QVERIFY(f->window().isStarted());
        QCOMPARE(f->logLines().constLast(),
                 statusText[StatusId::PortOpened] + QStringLiteral("  ") + pty.slavePath());
    }
    // Every row of the list holds the simulator's block.
    void verifyRowsAsStored(const QList<int> &rows)
    {
        for (int entry : rows)
            QVERIFY2(edit(entry)->text() == f->sim().store.value(RowKeys.value(entry)),
                     qPrintable(rowRecord(entry).caption));
    }
    // Rows read in a broken run: each is empty or exactly the simulator's block, never anything else.
    void verifyNoWrongRow()
    {
        for (int entry = 1; entry <= BulkRowCount; ++entry) {
            const QString text = edit(entry)->text();
            QVERIFY2(text.isEmpty() || text == f->sim().store.value(RowKeys.value(entry)),
                     qPrintable(rowRecord(entry).caption + QStringLiteral(": ") + text));
        }
    }
    QString lostLine(const QString &path) const
    {
        return QStringLiteral("Связь с портом %1 потеряна").arg(path);
    }

private slots:
    void faultyAnswers_leaveNoWrongRowAndTheNextReadWorks_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("completes");
        QTest::newRow("noise between answers") << Fault::Noise << true;
        QTest::newRow("split, short pauses frame as one") << Fault::SplitShortPauses << true;
        QTest::newRow("split, pause beyond 500 ms") << Fault::SplitLongPause << false;
        QTest::newRow("garbage inside an answer") << Fault::Garbage << false;
        QTest::newRow("bad checksum") << Fault::BadChecksum << false;
    }
    void faultyAnswers_leaveNoWrongRowAndTheNextReadWorks()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, completes);
        SimFixture fixture;
        f = &fixture;
        SimFaults &faults = fixture.sim().faults;
        QVERIFY(fixture.start());
        tickOnly(SomeRows);
        switch (fault) {
        case Fault::Noise:
            // Noise also while nothing is asked: dropped when the framing time has passed.
            fixture.pty().sendRaw(QByteArray("\x01\xff~#VLK\r\x80garbage"));
            faults.noise = true;
            break;
        case Fault::SplitShortPauses:
        case Fault::SplitLongPause:
            faults.split = faults.splitRandom = true;
            faults.splitPauseMs = fault == Fault::SplitShortPauses ? 100 : 700;
            break;
        case Fault::Garbage: faults.garbage = true; break;
        case Fault::BadChecksum: faults.badChecksum = true; break;
        }

        const int from = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button41"));
        waitForQuiet(fixture.pty());
        if (completes) {
            QVERIFY(completed(from));
            verifyRowsAsStored(SomeRows);
        } else {
            // The run ends on the first bad answer and says so in red (a part cut so short that it
            // shows no answer head is dropped, and then the no-answer warning tells); no row takes
            // a wrong text.
            QVERIFY(!completed(from));
            const QStringList log = fixture.logLines().mid(from);
            QVERIFY(log.contains(checksumMismatchText()) || log.contains(statusText[StatusId::NoAnswer]));
            QCOMPARE(fixture.log().lineColor(), Colors::Red);
            QVERIFY(edit(SomeRows.constLast())->text().isEmpty());
            verifyNoWrongRow();
        }

        // The line is clean again: the same read goes through.
        faults = SimFaults{};
        const int again = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button41"));
        QVERIFY(completed(again));
        verifyRowsAsStored(SomeRows);
        f = nullptr;
    }

    void noAnswer_warnsEndsTheRunWithItsMessageAndTheLineGoesOn()
    {
        SimFixture fixture;
        f = &fixture;
        QVERIFY(fixture.start());
        tickOnly(SomeRows);
        fixture.sim().faults.noAnswer = true;
        const int from = int(fixture.logLines().size());
        click(QStringLiteral("Button41"));
        QVERIFY(fixture.waitForLog(statusText[StatusId::NoAnswer], 10000, from));
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.window().bulkSession().isRunning(), 2000);
        QVERIFY(!completed(from));
        QVERIFY(
            fixture.logLines().mid(from).contains(QStringLiteral("Чтение прервано: нет ответа от ЗЕНТ.")));
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().contains(
            QStringLiteral("Прочитано блоков: 0 из %1.").arg(SomeRows.size())));
        for (int entry : SomeRows)
            QVERIFY(edit(entry)->hasProblem());
        // Only the first request went out; the rest of the run was never sent.
        QCOMPARE(fixture.sim().commands().size(), 1);

        // The controller is back: the next command is answered and goes to its own handler.
        fixture.sim().faults.noAnswer = false;
        click(QStringLiteral("Button6"));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.widget<QLabel>(QStringLiteral("Label44"))->text().isEmpty(), false,
                                  5000);
        verifyNoWrongRow();
        f = nullptr;
    }

    void module999Absent_endsTheReadThereAndTheOtherRowsStillRead()
    {
        SimFixture fixture;
        f = &fixture;
        fixture.sim().faults.absentModule = QStringLiteral("999");
        QVERIFY(fixture.start());
        tickOnly(SomeRows);
        const int from = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button41"));
        waitForQuiet(fixture.pty());
        // Rows before module 999's are read; the run ends at it without "Команда выполнена".
        QVERIFY(!completed(from));
        verifyRowsAsStored({1, 3});
        for (int entry : {11, 12, 15, 21})
            QVERIFY(edit(entry)->text().isEmpty());

        // Without module 999's row the read goes through.
        fixture.widget<QCheckBox>(rowRecord(11).checkBoxName)->setChecked(false);
        const int again = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button41"));
        QVERIFY(completed(again));
        verifyRowsAsStored({1, 3, 12, 15, 21});
        f = nullptr;
    }

    void deviceVanishingDuringARead_keepsWhatWasReadAndReadsOnANewPort()
    {
        SimFixture fixture;
        f = &fixture;
        const QMap<QString, QString> before = fixture.sim().store;
        QVERIFY(fixture.start());
        const QString oldPath = fixture.pty().portPath();
        tickOnly(SomeRows);
        fixture.sim().faults.vanishAfter = 2;
        const int from = int(fixture.logLines().size());
        click(QStringLiteral("Button41"));
        // The run ends with the loss; the window retries the port until «Стоп».
        QVERIFY(fixture.waitForLog(LinkText::Retrying.arg(oldPath), 10000, from));
        click(QStringLiteral("Button1"));
        QVERIFY(!fixture.window().isStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ZentLinkTestAccess::quietTimer(fixture.window().link()).isActive(), 5000);
        const QStringList log = fixture.logLines().mid(from);
        QVERIFY(std::any_of(log.begin(), log.end(),
                            [&](const QString &line) { return line.startsWith(lostLine(oldPath)); }));
        QVERIFY(log.contains(statusText[StatusId::PortClosed]));
        QVERIFY(!completed(from));
        QCOMPARE(fixture.widget<QAbstractButton>(QStringLiteral("Button1"))->text(), QStringLiteral("Пуск"));
        // The two blocks that came whole are in their rows; the one cut off and the rest are not.
        verifyRowsAsStored({1, 3});
        for (int entry : {11, 12, 15, 21})
            QVERIFY(edit(entry)->text().isEmpty());
        verifyNoWrongRow();
        QCOMPARE(fixture.sim().store, before);

        // The same controller on a new port: connect again and read everything.
        SimPty newPort(fixture.sim());
        QString error;
        QVERIFY2(newPort.open(&error), qPrintable(error));
        reconnect(newPort);
        const int again = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button41"));
        QVERIFY(completed(again));
        verifyRowsAsStored(SomeRows);
        f = nullptr;
    }

    void deviceVanishingDuringAWrite_leavesEachSettingOldOrWrittenAndWritesOnANewPort()
    {
        SimFixture fixture;
        f = &fixture;
        const QMap<QString, QString> before = fixture.sim().store;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("other.ini"));
        BackupPage &page = fixture.window().backupPage();
        QVERIFY(fixture.start());
        for (auto it = OtherTexts.begin(); it != OtherTexts.end(); ++it) {
            QVERIFY(before.value(RowKeys.value(it.key())) != it.value());
            edit(it.key())->setText(it.value());
        }
        page.saveFile(file);
        page.loadFile(file);
        const QStringList rows = rowTexts();
        tickOnly(SomeRows);

        // Two blocks are confirmed; the third is carried out, its confirmation cut off by the loss.
        fixture.sim().faults.vanishAfter = 2;
        const int from = int(fixture.logLines().size());
        click(QStringLiteral("Button42"));
        QVERIFY(fixture.waitForLog(LinkText::Retrying.arg(fixture.pty().portPath()), 10000, from));
        click(QStringLiteral("Button1"));
        QVERIFY(!fixture.window().isStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ZentLinkTestAccess::quietTimer(fixture.window().link()).isActive(), 5000);
        const QStringList log = fixture.logLines().mid(from);
        QVERIFY(log.contains(rowRecord(entryOf(BlockId::Calibration)).bulkConfirmation));
        QVERIFY(log.contains(rowRecord(entryOf(BlockId::Channel2)).bulkConfirmation));
        QVERIFY(!log.contains(rowRecord(entryOf(BlockId::Discrete999)).bulkConfirmation));
        QVERIFY(std::any_of(log.begin(), log.end(), [&](const QString &line) {
            return line.startsWith(lostLine(fixture.pty().portPath()));
        }));
        QVERIFY(!completed(from));
        // The write says how far it got: two blocks confirmed, the rest not written.
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY(fixture.messages.first().contains(
            QStringLiteral("Записано блоков: 2 из %1.").arg(SomeRows.size())));
        QCOMPARE(rowTexts(), rows);
        for (int entry : SomeRows) {
            const QString key = RowKeys.value(entry);
            const QString expected = entry <= 11 ? OtherTexts.value(entry) : before.value(key);
            QVERIFY2(fixture.sim().store.value(key) == expected, qPrintable(key));
        }
        for (auto it = before.begin(); it != before.end(); ++it)
            if (!QList<QString>{"000/a", "000/u/2", "999/u/9"}.contains(it.key()))
                QVERIFY2(fixture.sim().store.value(it.key()) == it.value(), qPrintable(it.key()));

        // On a new port the start empties the tab; the file brings the rows back and the write
        // goes through.
        SimPty newPort(fixture.sim());
        QString error;
        QVERIFY2(newPort.open(&error), qPrintable(error));
        reconnect(newPort);
        page.loadFile(file);
        QCOMPARE(rowTexts(), rows);
        const int again = int(fixture.logLines().size());
        runUntilStopped(QStringLiteral("Button42"));
        QVERIFY(completed(again));
        for (int entry : SomeRows)
            QVERIFY2(fixture.sim().store.value(RowKeys.value(entry)) == OtherTexts.value(entry),
                     qPrintable(RowKeys.value(entry)));
        f = nullptr;
    }
};

QTEST_MAIN(TestE2eFaults)
#include "tst_e2e_faults.moc"
