// The data tab in the real window on a fake port: bulk read, compare, early ends, bulk write and
// the file buttons.
#include "backup/backuptexts.h"
#include "backup/bulkprogress.h"
#include "blocks/liverecords.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"
#include "blocks/blockcatalogue.h"
#include "files/filetexts.h"
#include "filestate.h"
#include "samplerows.h"
#include "link/statustext.h"
#include "link/wiretext.h"
#include "settings/settingstexts.h"
#include "widgets/logview.h"
#include "windowfixture.h"
#include "zentlinktestaccess.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zent;

namespace {

// The carriage return that ends each field of a tagged block and each phone record.
const QChar CR(13);
// Whole pump blocks: КОРАЛ-К of 79 characters, КОРАЛ-ПЧ of 35 (digits where their readers want them).
const QString KoralK = QString(79, QLatin1Char('0'));
// Whole tagged blocks, every field once, as the row check before a write wants them.
const QString Ftp =
    QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r<host>h\r<port>21\r"
                   "<profile>p\r<user>zent\r<pass>p\r<ctrl_period>600\r</ftp>");
const QString Ntp = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
const QString KoralPc = QString(35, QLatin1Char('1'));
// Five records of 13 digits and a CR, 14 characters each and 70 in all. In the first,
// 8916123456710, the number the log shows is 9161234567, the ten digits after the leading 8.
const QString Phones = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r"
                                      "0000000000000\r");

// One row as the controller fills it: the answer to its read request and the block filed.
struct RowCase {
    // Row number, counted from 1 as in the list on the tab.
    int entry;
    QString answer;  // answer text without the outer checksum
    QString block;
};

// Gives the 21 rows in the order a bulk run asks for them. Tests walk the list answering request
// after request and take at(0) and at(1) for the first two rows, so the order must stay that of
// the entries.
QList<RowCase> rowCases()
{
    QList<RowCase> cases;
    // The module's answer ends in two characters of its own checksum and a CR, which do not belong
    // to the block: 001.00001.0207F and CR is filed as 001.00001.020.
    cases << RowCase{1, QStringLiteral("$~000a001.00001.0207F\r"), QStringLiteral("001.00001.020")};
    // Channels 1 to 8 are rows 2 to 9, and the block begins with the channel's digit: channel 3 is
    // row 4 with 3202020.0000.0018.0002.0.
    for (int ch = 1; ch <= 8; ++ch) {
        const QString block = QString::number(ch) + QStringLiteral("202020.0000.0018.0002.0");
        cases << RowCase{1 + ch, QStringLiteral("$~000u") + block + QStringLiteral("7F\r"), block};
    }
    // Row 10's answer has no CR after its two checksum characters while row 11's has one; both
    // must be filed alike. From row 12 on the answers carry no inner checksum, and the block is
    // all that follows the command's letters.
    cases << RowCase{10, QStringLiteral("$~000u9101000003A"), QStringLiteral("910100000")}
          << RowCase{11, QStringLiteral("$~999u9000011113B\r"), QStringLiteral("900001111")}
          << RowCase{12, QStringLiteral("$ZESe0300150"), QStringLiteral("0300150")}
          << RowCase{13, QStringLiteral("$ZESa045"), QStringLiteral("045")}
          << RowCase{14, QStringLiteral("$ZESc03000121234350002V101"),
                     QStringLiteral("03000121234350002V101")}
          << RowCase{15, QStringLiteral("$ZECf") + Ftp, Ftp}
          << RowCase{16, QStringLiteral("$ZESf") + Phones, Phones}
          << RowCase{17, QStringLiteral("$ZECr10100101"), QStringLiteral("10100101")}
          << RowCase{18, QStringLiteral("$ZESm") + KoralK, KoralK}
          << RowCase{19, QStringLiteral("$ZECf") + Ntp, Ntp}
          << RowCase{20, QStringLiteral("$ZESp") + KoralPc, KoralPc}
          << RowCase{21, QStringLiteral("$ZESx1"), QStringLiteral("1")};
    return cases;
}

// The extra blocks as the controller gives them: the read's command, its answer and the block.
struct ExtraCase {
    BlockId id;
    QString read;
    QString answer;
};

// The samples come from the block catalogue, in the order a run reads them after the rows. The
// limited mode's sample is the channel alone, 3, so its answer is $ZEX2573: the code 257 and then
// the channel.
QList<ExtraCase> extraCases()
{
    const QString &tcp = blockRecord(BlockId::Tcp).sample;
    const QString &update = blockRecord(BlockId::UpdateServer).sample;
    const QString &limited = blockRecord(BlockId::LimitedMode).sample;
    return {{BlockId::Tcp, QStringLiteral("!ZECf<tcp>"), QStringLiteral("$ZECf") + tcp},
            {BlockId::UpdateServer, QStringLiteral("!ZESl"), QStringLiteral("$ZESl") + update},
            {BlockId::LimitedMode, QStringLiteral("!ZEX257"), QStringLiteral("$ZEX257") + limited}};
}

// The objectName stem of an extra block's check box and edit.
QString extraStem(BlockId id)
{
    // Any id without a case of its own gets the limited mode's widgets, so a further extra block
    // needs a case here before Tab can find its edit and check box.
    switch (id) {
    case BlockId::Tcp: return QStringLiteral("TcpBlock");
    case BlockId::UpdateServer: return QStringLiteral("UpdateBlock");
    default: return QStringLiteral("LimitedModeBlock");
    }
}

// Short ways to the data tab's widgets by row number or block id. It keeps a reference to the
// fixture, so it is declared after the fixture and must not outlive it. Widgets are looked up on
// every call and none is stored.
class Tab {
public:
    explicit Tab(WindowFixture &w) : m_w(w) {}
    // The object name comes from the row's record, so entry has to lie between 1 and BulkRowCount.
    RowEdit *edit(int entry) { return m_w.widget<RowEdit>(rowRecord(entry).editName); }
    QCheckBox *check(int entry) { return m_w.widget<QCheckBox>(rowRecord(entry).checkBoxName); }
    RowEdit *extraEdit(BlockId id) { return m_w.widget<RowEdit>(extraStem(id) + QLatin1String("Edit")); }
    QCheckBox *extraCheck(BlockId id)
    {
        return m_w.widget<QCheckBox>(extraStem(id) + QLatin1String("Check"));
    }
    // Answers every read of a run of all blocks: the rows', then the extra blocks'.
    void answerAll()
    {
        // The commands are not looked at here. The answers fit only when every block is ticked and
        // the run has just begun, since each answer lets the next request go out.
        for (const RowCase &row : rowCases())
            m_w.answer(row.answer);
        for (const ExtraCase &extra : extraCases())
            m_w.answer(extra.answer);
    }
    // Looked up as QAbstractButton, so push buttons and tool buttons are both found. As in Qt,
    // click() on a disabled button does nothing, which matters while a run has the buttons
    // switched off.
    void click(const char *name) { m_w.widget<QAbstractButton>(QLatin1String(name))->click(); }
    bool isRunning() { return m_w.window().bulkSession().isRunning(); }
    // Fills the 21 rows only; the extra blocks' edits keep what they held, so tests that need them
    // set them by hand.
    void fillAll()
    {
        for (const RowCase &row : rowCases())
            edit(row.entry)->setText(row.block);
    }
    QStringList texts()
    {
        QStringList all;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            all << edit(entry)->text();
        return all;
    }

private:
    WindowFixture &m_w;
};

}  // namespace

// Drives the tab by its buttons: Button43 ticks every block and Button44 unticks them, Button41
// reads, Button42 writes, Button49 compares, SpeedButton5 saves and SpeedButton6 opens a file. A
// run goes step by step: sentCommands() takes the request just sent, answer() gives the
// controller's reply, and that reply brings the next request. A test that does not call start()
// works with the port closed.
class TestBackupPage : public QObject {
    Q_OBJECT
private slots:
    // A read with no block ticked still clears the rows and ends as done, without a request. The
    // text put into row 21 beforehand makes the clearing visible.
    void read_withNothingTicked_endsAtOnce()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        // Takes whatever start() may have sent, so that the check after the click sees only the
        // read's own commands.
        w.sentCommands();
        tab.edit(21)->setText(QStringLiteral("x"));
        tab.click("Button41");
        QVERIFY(w.sentCommands().isEmpty());
        QCOMPARE(w.lastLog(), statusText[StatusId::CommandDone]);
        QCOMPARE(w.lastLogColor(), Colors::Blue);
        QVERIFY(tab.edit(21)->text().isEmpty());
        QVERIFY(!tab.isRunning());
        // The next answer is the dispatcher's, not filed into a row.
        w.answer(QStringLiteral("$ZESe0300150"));
        QVERIFY(tab.edit(12)->text().isEmpty());
    }

    void read_allTicked_sendsEachRequestAfterTheAnswerBeforeAndFilesEveryRow()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        w.sentCommands();
        // The rows are filled and one is marked so that the start of the read has something to
        // clear; on an empty tab that check would pass by itself.
        tab.fillAll();
        tab.edit(5)->setMarked(true);
        tab.click("Button43");
        tab.click("Button41");
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(tab.edit(entry)->text().isEmpty() && !tab.edit(entry)->isMarked(),
                     qPrintable(QString::number(entry)));
        // Unticking during the run changes nothing until the next start.
        tab.click("Button44");
        // Indexed by entry − 1. The heads beginning with !# are for the input modules and go out
        // with a checksum and a CR; the others are sent as they stand here.
        const QStringList expectedHeads{
            "!#VLK000a0", "!#VLK000u1", "!#VLK000u2", "!#VLK000u3", "!#VLK000u4", "!#VLK000u5", "!#VLK000u6",
            "!#VLK000u7", "!#VLK000u8", "!#VLK000u9", "!#VLK999u9", "!ZESe",      "!ZESa",      "!ZESc",
            "!ZECf<ftp>", "!ZESf",      "!ZECr",      "!ZESm",      "!ZECf<ntp>", "!ZESp",      "!ZESx"};
        for (const RowCase &row : rowCases()) {
            // Exactly one command each time: a request sent before the previous answer would show
            // up here as a second one.
            const QStringList sent = w.sentCommands();
            QCOMPARE(sent.size(), 1);
            const QString &head = expectedHeads.at(row.entry - 1);
            // The leading ! is not part of the checksum, so it is cut off, the checksum is formed
            // over the rest and the ! is put back in front.
            QCOMPARE(sent.first(),
                     head.startsWith(QLatin1String("!#")) ? QLatin1Char('!') + withChecksumAndCr(head.mid(1))
                                                          : head);
            QVERIFY(tab.isRunning());
            w.answer(row.answer);
            QCOMPARE(tab.edit(row.entry)->text(), row.block);
        }
        // Then the TCP and update servers' blocks, each with its tab's read.
        for (const ExtraCase &extra : extraCases()) {
            QCOMPARE(w.sentCommands(), QStringList{extra.read});
            w.answer(extra.answer);
            QCOMPARE(tab.extraEdit(extra.id)->text(), blockRecord(extra.id).sample);
        }
        // The last extra block ends the run: no further request, the closing log line, and the
        // session no longer running.
        QVERIFY(w.sentCommands().isEmpty());
        QCOMPARE(w.lastLog(), statusText[StatusId::CommandDone]);
        QVERIFY(!tab.isRunning());
    }

    // Five of the 24 blocks are made to differ: rows 1, 3 and 19, the TCP block and the limited
    // mode. The test then follows that result through the marks, the log line, the list of
    // differences and its fields, and last through a second comparison that finds nothing.
    void compare_marksExactlyTheRowsThatDiffer()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        // Some rows differ: by a character, by a missing inner CR, by being empty. A final CR or
        // blank that the write would trim away is no difference (a row loaded from a file has none).
        tab.edit(1)->setText(QStringLiteral("001.00001.021"));
        tab.edit(3)->clear();
        // Without its final CR the phone row still counts as equal, which is why 16 is missing
        // from the differing rows below.
        tab.edit(16)->setText(Phones.chopped(1));
        // This CR stands inside the block, before the closing tag, so trimming the ends does not
        // hide it and row 19 differs.
        tab.edit(19)->setText(QString(Ntp).replace(QStringLiteral("\r</ntp>"), QStringLiteral("</ntp>")));
        tab.edit(21)->setText(QStringLiteral("1 "));
        // The TCP server's block differs by its host, the limited mode's by its channel; the update
        // server's is the controller's.
        const QString tcpHere =
            QString(blockRecord(BlockId::Tcp).sample)
                .replace(QStringLiteral("tcp.example.org"), QStringLiteral("other.example.org"));
        tab.extraEdit(BlockId::Tcp)->setText(tcpHere);
        tab.extraEdit(BlockId::UpdateServer)->setText(blockRecord(BlockId::UpdateServer).sample);
        // The controller answers with the sample channel 3, so 5 is a difference.
        tab.extraEdit(BlockId::LimitedMode)->setText(QStringLiteral("5"));
        const QSet<int> differing{1, 3, 19};
        // Kept to show later that a comparison leaves the rows' own texts in place, unlike a read,
        // which clears and refills them.
        QMap<int, QString> before;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            before[entry] = tab.edit(entry)->text();
        tab.click("Button43");
        tab.click("Button49");
        QVERIFY(w.window().bulk().comparing);
        tab.answerAll();
        QCOMPARE(w.lastLog(), statusText[StatusId::CommandDone]);
        QCOMPARE(tab.extraEdit(BlockId::Tcp)->text(), tcpHere);
        QVERIFY(tab.extraEdit(BlockId::Tcp)->isMarked());
        QVERIFY(!tab.extraEdit(BlockId::UpdateServer)->isMarked());
        QVERIFY(tab.extraEdit(BlockId::LimitedMode)->isMarked());
        QCOMPARE(tab.extraEdit(BlockId::LimitedMode)->text(), QStringLiteral("5"));
        for (int entry = 1; entry <= BulkRowCount; ++entry) {
            QCOMPARE(tab.edit(entry)->text(), before[entry]);
            QCOMPARE(tab.edit(entry)->isMarked(), differing.contains(entry));
            // The red background is compared as well as the mark, in both directions: a row that
            // agrees must not be red.
            QCOMPARE(tab.edit(entry)->palette().color(QPalette::Base) == QColor(Qt::red),
                     differing.contains(entry));
        }
        // The log says how many blocks differ; the view lists exactly those, with both values.
        const QStringList log = w.logLines();
        // The count stands just before the closing «done» line, hence the last but one. Five is
        // the three rows and the two extra blocks.
        QCOMPARE(log.at(log.size() - 2), BackupTexts::BlocksDiffer.arg(5));
        QCOMPARE(w.shownDifferences.size(), 1);
        QMap<int, QString> controller;
        for (const RowCase &row : rowCases())
            controller[row.entry] = row.block;
        QList<int> shown;
        for (const BlockDifference &block : w.shownDifferences.constFirst()) {
            // Extra blocks have entry numbers too, given by entryOf, but no row record; only real
            // rows are compared with the maps below.
            shown << block.entry;
            if (!isRowEntry(block.entry))
                continue;
            QCOMPARE(block.caption, rowRecord(block.entry).caption.trimmed());
            // Both sides are shown trimmed. For row 3, which was emptied, the row's side is an
            // empty string.
            QCOMPARE(block.row, before[block.entry].trimmed());
            QCOMPARE(block.controller, controller[block.entry].trimmed());
        }
        QCOMPARE(shown, (QList<int>{1, 3, 19, entryOf(BlockId::Tcp), entryOf(BlockId::LimitedMode)}));
        // The limited mode's one field, the channel.
        const BlockDifference &limited = w.shownDifferences.constFirst().constLast();
        QCOMPARE(limited.caption, QStringLiteral("Режим ограниченной передачи аварий"));
        QCOMPARE(limited.fields.size(), 1);
        QCOMPARE(limited.fields.at(0).name, QStringLiteral("Канал"));
        QCOMPARE(limited.fields.at(0).key + QLatin1Char(' ') + limited.fields.at(0).row + QLatin1Char(' ')
                     + limited.fields.at(0).controller,
                 QStringLiteral("limited-mode.channel 5 3"));
        // The TCP server's block by its fields, the host differing and nothing else.
        const BlockDifference &tcp = w.shownDifferences.constFirst().at(3);
        QCOMPARE(tcp.caption, blockRecord(BlockId::Tcp).caption);
        QStringList tcpDiffering;
        // The block's fields are listed with a flag, those that agree included, so the differing
        // ones are picked out before comparing.
        for (const FieldDifference &field : tcp.fields)
            if (field.differs)
                tcpDiffering << field.key + QLatin1Char(' ') + field.row + QLatin1Char(' ')
                        + field.controller;
        QCOMPARE(tcpDiffering, QStringList{QStringLiteral("tcp.host other.example.org tcp.example.org")});
        // The channel row is split into its fields, the calibration row (layout unknown) is one raw field.
        QCOMPARE(w.shownDifferences.constFirst().at(0).fields.size(), 1);
        QCOMPARE(w.shownDifferences.constFirst().at(0).fields.at(0).key, QStringLiteral("calibration.raw"));
        // Index 1 is row 3. Its edit is empty, yet the block is still split into all six fields of
        // a channel.
        QCOMPARE(w.shownDifferences.constFirst().at(1).fields.size(), 6);

        // Once the rows hold the controller's blocks, a new comparison clears the red.
        tab.fillAll();
        // fillAll() does not touch the extra blocks, so the two that differed are put right by
        // hand; the update server's already agrees. The ticks from the first run still stand.
        tab.extraEdit(BlockId::Tcp)->setText(blockRecord(BlockId::Tcp).sample);
        tab.extraEdit(BlockId::LimitedMode)->setText(blockRecord(BlockId::LimitedMode).sample);
        tab.click("Button49");
        tab.answerAll();
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY(!tab.edit(entry)->isMarked());
        QVERIFY(!tab.extraEdit(BlockId::Tcp)->isMarked());
        QVERIFY(w.logLines().contains(BackupTexts::BlocksDiffer.arg(0)));
        // Still the one list from the first comparison: the view is not opened again when nothing
        // differs.
        QCOMPARE(w.shownDifferences.size(), 1);
    }

    void earlyEnd_stopsTheRunWithItsLogLinesAndSaysHowFarItGot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("logLines");
        // The bytes end in a checksum that does not fit, so the run stops and the message itself
        // is logged. It holds a password, and the log must show three stars in its place.
        QTest::newRow("checksum failure, password hidden")
            << QByteArray("$ZECf<ftp><user>zent\r<pass>s3cret\r</ftp>00\n")
            << QStringList{checksumMismatchText(),
                           QStringLiteral("$ZECf<ftp><user>zent\r<pass>***\r</ftp>00"),
                           QStringLiteral("Чтение прервано: несовпадение контрольной суммы.")};
        QTest::newRow("module absent")
            << toWire(withChecksumAndLf(QStringLiteral("$~N")))
            << QStringList{QStringLiteral("Чтение прервано: модуль ввода отсутствует.")};
        // A well-formed answer can end a run too: a confirmation that the clock was set, arriving
        // in the middle of a read, stops it and is logged with its own line first.
        QTest::newRow("date and time set")
            << toWire(withChecksumAndLf(QStringLiteral("$ZECD")))
            << QStringList{zent::liveRecord(zent::LiveId::Clock).bulkConfirmation,
                           QStringLiteral("Чтение прервано: пришло подтверждение установки времени.")};
    }
    // A read of all blocks is cut short while its first request is waiting. Each row of data names
    // the bytes that end it and the exact log lines that follow; the message and the marks are the
    // same for all three.
    void earlyEnd_stopsTheRunWithItsLogLinesAndSaysHowFarItGot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, logLines);
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.click("Button43");
        tab.click("Button41");
        w.sentCommands();
        const int linesBefore = int(w.logLines().size());
        // receive() passes the bytes as they are, so the data can carry a wrong checksum; answer()
        // takes only the text of a reply.
        w.receive(bytes);
        QStringList logged = w.logLines().mid(linesBefore);
        // The log keeps a CR inside a line as a line separator character; it is turned back to
        // compare with the text received.
        for (QString &line : logged)
            line.replace(QChar::LineSeparator, CR);
        QCOMPARE(logged, logLines);
        QCOMPARE(w.lastLogColor(), Colors::Red);
        QCOMPARE(w.messages.size(), 1);
        // The 24 are the 21 rows and the three extra blocks; none had been read when the run
        // ended.
        QVERIFY(w.messages.first().contains(QStringLiteral("Прочитано блоков: 0 из 24.")));
        QVERIFY(w.messages.first().contains(QStringLiteral("«Юстировка»")));
        // Every row the run did not read is marked and says so.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY(tab.edit(entry)->hasProblem());
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
        // A later answer goes to the dispatcher, not into a row.
        w.answer(QStringLiteral("$ZESe0300150"));
        QVERIFY(tab.edit(12)->text().isEmpty());
    }

    void write_tickedEmptyRow_showsItsMessageAndSendsNothing_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("empty");
        QTest::addColumn<QString>("message");
        QTest::newRow("configuration and empty FTP")
            << QList<int>{14, 15} << QList<int>{15} << QStringLiteral("Нет данных \"FTP\"");
        // Rows 2, 12 and 21 are all ticked and empty, and were emptied in reverse; the message
        // names channel 1, the first in list order, and not the row emptied first.
        QTest::newRow("first empty row in list order")
            << QList<int>{2, 12, 21} << QList<int>{21, 12, 2} << QStringLiteral("Нет данных \"Канал 1\"");
        QTest::newRow("period") << QList<int>{12} << QList<int>{12} << QStringLiteral("Период опроса");
        QTest::newRow("timeout") << QList<int>{13} << QList<int>{13}
                                 << QStringLiteral("Нет данных \"Таймаут передачи по уровням\"");
        QTest::newRow("discrete 999")
            << QList<int>{11} << QList<int>{11} << QStringLiteral("Нет данных \"Дискретные Каналы\" №999");
        QTest::newRow("empty phones")
            << QList<int>{16, 17} << QList<int>{16, 17} << QStringLiteral("Нет данных \"Телефоны\"");
        // A filled phone row does not end the check: the empty row 19 after it is still found.
        QTest::newRow("after the phones")
            << QList<int>{16, 19} << QList<int>{19} << QStringLiteral("Нет данных \"синхронизации времени\"");
        // An empty message stands for a write that goes through: only row 20 is ticked, so the
        // empty rows 1, 2, 16 and 21 do not matter.
        QTest::newRow("unticked empty rows say nothing")
            << QList<int>{20} << QList<int>{1, 2, 16, 21} << QString();
    }
    // Ticked rows are checked for emptiness before anything is sent, so a filled row ahead of the
    // empty one is not written either.
    void write_tickedEmptyRow_showsItsMessageAndSendsNothing()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, empty);
        QFETCH(QString, message);
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        // The rows are filled first and emptied after ticking, so that the rows under test are the
        // only empty ones.
        for (int entry : ticked)
            tab.check(entry)->setChecked(true);
        for (int entry : empty)
            tab.edit(entry)->clear();
        w.sentCommands();
        tab.click("Button42");
        // No answer to the confirming question is set here, yet the write is expected to go on:
        // the fixture says yes unless a test tells it otherwise.
        if (message.isEmpty()) {
            QVERIFY(w.messages.isEmpty());
            QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESP") + KoralPc});
            return;
        }
        QCOMPARE(w.messages, QStringList{message});
        // One sound, and the error one.
        QCOMPARE(w.beeps, QList<bool>{true});
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
    }

    void write_phoneRowWithoutFiveWholeRecords_isRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The first 56 of 70 characters: four whole records and nothing for the fifth slot.
        QTest::newRow("four records") << Phones.left(qsizetype(14) * 4);
        QTest::newRow("a lone CR") << QString(CR);
        // Position 20 lies in the second record, which begins at 14; it is left with 12 digits
        // before its CR while the other four stay whole.
        QTest::newRow("a cut number") << QString(Phones).remove(20, 1);
    }
    // A phone row that is filled but broken gets the same message as an empty one. The whole row
    // is checked first because it goes out as five commands, and a fault found at the fifth would
    // leave four already written.
    void write_phoneRowWithoutFiveWholeRecords_isRefused()
    {
        QFETCH(QString, text);
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        tab.click("Button43");
        tab.edit(16)->setText(text);
        w.sentCommands();
        tab.click("Button42");
        QCOMPARE(w.messages, QStringList{QStringLiteral("Нет данных \"Телефоны\"")});
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
        // A confirmation arriving now starts nothing.
        w.answer(QStringLiteral("$ZESF1"));
        QVERIFY(w.sentCommands().isEmpty());
    }

    // A bulk write of the phone row logs what it changed once its fifth slot is confirmed, and only
    // once: its slots are the run's, not the tab's own write the window's watch logs.
    void write_phoneRow_logsItsChangesOnce()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        // Given outside any run, this answer is taken by the window as the phones read, and it is
        // what the changes are later measured against.
        w.answer(QStringLiteral("$ZESf") + Phones);
        const int phones = zent::PhoneEntry;
        tab.check(phones)->setChecked(true);
        tab.edit(phones)->setText(
            QString(Phones).replace(QStringLiteral("8916123456710"), QStringLiteral("8903111223310")));
        w.sentCommands();
        tab.click("Button42");
        // Five confirmations for one row: the change is logged when the last is in, and the run
        // ends with it.
        for (int slot = 1; slot <= 5; ++slot)
            w.answer(QStringLiteral("$ZESF%1").arg(slot));
        QVERIFY(!tab.isRunning());
        // Lines about changed fields are told apart by their arrow. A second such line would mean
        // that the same write was logged by two watchers.
        QCOMPARE(
            w.logLines().filter(QStringLiteral(" → ")),
            QStringList{QStringLiteral("Номер телефона 1 (phones.1.number): «9161234567» → «9031112233»")});
    }

    void write_extraBlock_logsTheFieldsItChangedFromTheBlockRead()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        const QString &tcp = blockRecord(BlockId::Tcp).sample;
        tab.extraCheck(BlockId::Tcp)->setChecked(true);
        tab.click("Button41");
        // The read gives the window the controller's present block. The write later compares with
        // it, so the log can name the port's old value 5020 beside the new 6001.
        w.answer(QStringLiteral("$ZECf") + tcp);
        const QString changed = QString(tcp).replace(QStringLiteral("5020"), QStringLiteral("6001"));
        tab.extraEdit(BlockId::Tcp)->setText(changed);
        w.confirmAnswer = true;
        w.sentCommands();
        tab.click("Button42");
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZECF") + changed});
        // The tagged block's confirmation repeats the block written, under the capital-letter
        // head.
        w.answer(QStringLiteral("$ZECF") + changed);
        QVERIFY(!tab.isRunning());
        QCOMPARE(w.logLines().filter(QStringLiteral(" → ")),
                 QStringList{QStringLiteral("Порт (5000) (tcp.port): «5020» → «6001»")});
    }

    // The limited mode's write is answered as its read: the channel written given back confirms it,
    // another channel or a refusal leaves it unconfirmed, and the edit keeps what was to be written.
    void write_limitedMode_isConfirmedOnlyByTheChannelWritten_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("confirmed");
        // The answer is the code 257 followed by the channel: $ZEX2577 gives channel 7 back and
        // $ZEX2573 channel 3. An answer of the right kind is therefore not enough; its value has
        // to agree too.
        QTest::newRow("channel given back") << "$ZEX2577" << true;
        QTest::newRow("another channel") << "$ZEX2573" << false;
        QTest::newRow("refused") << "$ZEXZ" << false;
    }
    // First reads channel 3 so that there is an old value, then writes 7 and gives each of the
    // three answers. Confirmed means the closing log line and one logged change; otherwise the
    // edit is marked and the message counts 0 of 1.
    void write_limitedMode_isConfirmedOnlyByTheChannelWritten()
    {
        QFETCH(QString, answer);
        QFETCH(bool, confirmed);
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.extraCheck(BlockId::LimitedMode)->setChecked(true);
        tab.click("Button41");
        w.answer(QStringLiteral("$ZEX2573"));
        tab.extraEdit(BlockId::LimitedMode)->setText(QStringLiteral("7"));
        w.confirmAnswer = true;
        w.sentCommands();
        // The read before has already logged its own «done» line, so only the lines from here on
        // are searched.
        const qsizetype from = w.logLines().size();
        tab.click("Button42");
        QCOMPARE(w.questions.constLast(), BackupTexts::ConfirmWrite.arg(QStringLiteral("1 блок")));
        // Code and channel run together without a separator: 257 and 7.
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZEX2577")});
        w.answer(answer);
        QVERIFY(!tab.isRunning());
        QCOMPARE(tab.extraEdit(BlockId::LimitedMode)->text(), QStringLiteral("7"));
        QCOMPARE(tab.extraEdit(BlockId::LimitedMode)->hasProblem(), !confirmed);
        QCOMPARE(w.logLines().mid(from).contains(statusText[StatusId::CommandDone]), confirmed);
        QCOMPARE(w.logLines().mid(from).filter(QStringLiteral(" → ")),
                 confirmed ? QStringList{QStringLiteral("Канал (limited-mode.channel): «3» → «7»")}
                           : QStringList{});
        if (!confirmed)
            QCOMPARE(w.messages,
                     QStringList{QStringLiteral("Записано блоков: 0 из 1.\nКонтроллер не принял: "
                                                "«Режим ограниченной передачи аварий».")});
    }

    // Spells out the whole conversation of a bulk write, pair by pair, and then the log it leaves.
    // Each command must wait for the confirmation of the one before it.
    void write_allRows_sendsEveryCommandAfterTheConfirmationBefore()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        const QString &tcp = blockRecord(BlockId::Tcp).sample;
        const QString &update = blockRecord(BlockId::UpdateServer).sample;
        tab.extraEdit(BlockId::Tcp)->setText(tcp);
        tab.extraEdit(BlockId::UpdateServer)->setText(update);
        // 7 and not the sample's 3, so the last command shows that the edit's text is what is
        // sent.
        tab.extraEdit(BlockId::LimitedMode)->setText(QStringLiteral("7"));
        tab.click("Button43");
        tab.click("Button42");
        // The commands in list order, each with the confirmation the controller gives.
        QList<QPair<QString, QString>> steps;
        // Module commands carry a checksum over the text after the ! and a closing CR, so they are
        // built with the same helper as in the read test.
        const auto module = [](const QString &inner) { return QLatin1Char('!') + withChecksumAndCr(inner); };
        steps << qMakePair(module(QStringLiteral("#VLK000A001.00001.020")),
                           QStringLiteral("$~000A001.00001.0207F\r"));
        for (int ch = 1; ch <= 8; ++ch) {
            const QString block = QString::number(ch) + QStringLiteral("202020.0000.0018.0002.0");
            steps << qMakePair(module(QStringLiteral("#VLK000U") + block),
                               QStringLiteral("$~000U") + block + QStringLiteral("7F\r"));
        }
        // The module's confirmation is accepted with or without a CR after its checksum, as these
        // two rows show.
        steps << qMakePair(module(QStringLiteral("#VLK000U910100000")), QStringLiteral("$~000U9101000007F\r"))
              << qMakePair(module(QStringLiteral("#VLK999U900001111")), QStringLiteral("$~999U9000011117F"))
              << qMakePair(QStringLiteral("!ZESE0300150"), QStringLiteral("$ZESE0300150"))
              << qMakePair(QStringLiteral("!ZESA045"), QStringLiteral("$ZESA045"))
              << qMakePair(QStringLiteral("!ZESC03000121234350002V101"),
                           QStringLiteral("$ZESC03000121234350002V101"))
              << qMakePair(QStringLiteral("!ZECF") + Ftp, QStringLiteral("$ZECF") + Ftp);
        // Splitting at the CRs leaves an empty piece after the last record, which SkipEmptyParts
        // drops; five pieces remain, one for each slot.
        const QStringList records = Phones.split(CR, Qt::SkipEmptyParts);
        // One command for each phone slot: the slot's digit and then the record without its CR, so
        // slot 1 is !ZESF18916123456710.
        for (int slot = 1; slot <= 5; ++slot)
            steps << qMakePair(QStringLiteral("!ZESF%1").arg(slot) + records.at(slot - 1),
                               QStringLiteral("$ZESF%1").arg(slot));
        // The NTP command is the head !ZECF<ntp> and then the block, which begins with its own
        // <ntp>, so the tag stands twice; the FTP and TCP commands have it once.
        steps << qMakePair(QStringLiteral("!ZECR10100101"), QStringLiteral("$ZECR10100101"))
              << qMakePair(QStringLiteral("!ZESM") + KoralK, QStringLiteral("$ZESM"))
              << qMakePair(QStringLiteral("!ZECF<ntp>") + Ntp, QStringLiteral("$ZECF") + Ntp)
              << qMakePair(QStringLiteral("!ZESP") + KoralPc, QStringLiteral("$ZESP"))
              << qMakePair(QStringLiteral("!ZESX1"), QStringLiteral("$ZESX1"))
              // The extra blocks after the rows, as their tabs send them: the update block with its
              // final CR.
              << qMakePair(QStringLiteral("!ZECF") + tcp, QStringLiteral("$ZECF") + tcp)
              << qMakePair(QStringLiteral("!ZESL") + update, QStringLiteral("$ZESL"))
              // The limited mode's channel in decimal, given back as a read gives it.
              << qMakePair(QStringLiteral("!ZEX2577"), QStringLiteral("$ZEX2577"));
        // The 21 rows take 25 commands, as the phones need five instead of one, and the three
        // extra blocks bring it to 28.
        QCOMPARE(steps.size(), 28);

        const int linesBefore = int(w.logLines().size());
        // The session has to be still running before each confirmation, the last one included.
        for (const auto &[command, confirmation] : steps) {
            QCOMPARE(w.sentCommands(), QStringList{command});
            QVERIFY(tab.isRunning());
            w.answer(confirmation);
        }
        QVERIFY(w.sentCommands().isEmpty());
        // Each row's confirmation in the order of the rows, the phones' once their fifth slot is in.
        QStringList expected;
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            expected << (entry == zent::PhoneEntry ? statusText[StatusId::PhonesSet]
                                                   : rowRecord(entry).bulkConfirmation);
        // 25 lines for 28 commands: one for each row and each extra block, and the closing one.
        // The phones' five confirmations share a single line.
        expected << blockRecord(BlockId::Tcp).confirmation << blockRecord(BlockId::UpdateServer).confirmation
                 << QStringLiteral("Режим ограниченной передачи аварий установлен")
                 << statusText[StatusId::CommandDone];
        QCOMPARE(w.logLines().mid(linesBefore), expected);
        QVERIFY(!tab.isRunning());
        QVERIFY(!w.window().bulk().comparing);
    }

    // A refusal costs its own block only. Of five blocks the period and the pumps' mode are
    // written; the timeout, the configuration and the phones are marked, and the message counts 2
    // of 5.
    void write_refusedBlocks_areMarkedAndListed_andTheRunGoesOn()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        for (int entry : {12, 13, 14, 16, 21})
            tab.check(entry)->setChecked(true);
        tab.click("Button42");
        const QStringList records = Phones.split(CR, Qt::SkipEmptyParts);
        // After the refusal of phone slot 2 the next command is row 21's: slots 3 to 5 are not
        // sent, since the row can no longer be written whole.
        const QList<QPair<QString, QString>> steps{
            {QStringLiteral("!ZESE0300150"), QStringLiteral("$ZESE0300150")},
            {QStringLiteral("!ZESA045"), QStringLiteral("$ZESZ")},  // refused
            {QStringLiteral("!ZESC03000121234350002V101"), QStringLiteral("$ZESK")},  // bad checksum report
            {QStringLiteral("!ZESF1") + records.at(0), QStringLiteral("$ZESF1")},
            {QStringLiteral("!ZESF2") + records.at(1), QStringLiteral("$ZESZ")},  // the chain stops here
            {QStringLiteral("!ZESX1"), QStringLiteral("$ZESX1")}};
        for (const auto &[command, answer] : steps) {
            QCOMPARE(w.sentCommands(), QStringList{command});
            w.answer(answer);
        }
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
        // The closing «done» line is left out when a block was refused; the message takes its
        // place.
        QVERIFY(!w.logLines().contains(statusText[StatusId::CommandDone]));
        QVERIFY(w.logLines().contains(SettingsText::PhoneChainRefused.arg(2)));
        QCOMPARE(w.messages.size(), 1);
        QCOMPARE(w.messages.first(),
                 QStringLiteral("Записано блоков: 2 из 5.\nКонтроллер не принял: "
                                "«Таймаут передачи по уровням», «Конфигурация», «Телефоны»."));
        // The controller's refusal is a warning, not an error.
        QCOMPARE(w.boxKinds, QList<BoxKind>{BoxKind::Refusal});
        for (int entry : {13, 14, 16})
            QVERIFY(tab.edit(entry)->hasProblem()
                    && tab.edit(entry)->palette().color(QPalette::Base) == QColor(Qt::red));
        for (int entry : {12, 21})
            QVERIFY(!tab.edit(entry)->hasProblem());
    }

    // The same rule for reading: $ZESZ leaves the period's row empty and marked, and the run goes
    // on to the timeout, which is filed as usual.
    void read_blockTheControllerDoesNotGive_isMarkedAndListed()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        for (int entry : {12, 13})
            tab.check(entry)->setChecked(true);
        tab.click("Button41");
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESe")});
        w.answer(QStringLiteral("$ZESZ"));
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESa")});
        w.answer(QStringLiteral("$ZESa045"));
        QCOMPARE(tab.edit(13)->text(), QStringLiteral("045"));
        QVERIFY(tab.edit(12)->hasProblem());
        QCOMPARE(
            w.messages,
            QStringList{QStringLiteral("Прочитано блоков: 1 из 2.\nКонтроллер не выдал: «Период опроса».")});
    }

    // Row 14 is whole and comes before the short row 20, but neither is sent: all ticked rows are
    // checked before the first command.
    void write_rowThatDoesNotFitItsBlock_isRefusedBeforeAnythingIsSent()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.fillAll();
        // A file cut short: the КОРАЛ-ПЧ row holds 20 of its 35 characters.
        tab.edit(20)->setText(KoralPc.left(20));
        for (int entry : {14, 20})
            tab.check(entry)->setChecked(true);
        w.sentCommands();
        tab.click("Button42");
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.first().startsWith(QStringLiteral("КОРАЛ-ПЧ")));
        QCOMPARE(w.beeps, QList<bool>{true});
        // The check also comes before the question, so the engineer is not asked about a write
        // that cannot start.
        QVERIFY(w.questions.isEmpty());
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
    }

    void write_asksFirstNamingTheBlocksAndTheController()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        // The version answered here is what the question names as the controller.
        w.answer(QStringLiteral("$ZESVv9"));
        tab.fillAll();
        for (int entry : {12, 16})
            tab.check(entry)->setChecked(true);
        w.sentCommands();
        w.confirmAnswer = false;
        tab.click("Button42");
        // Two blocks, although the phone row alone is five commands: the question counts rows.
        QCOMPARE(w.questions, QStringList{QStringLiteral("Записать 2 блока в контроллер?\nКонтроллер: v9")});
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
        // A «no» leaves the texts and ticks as they were, so a second click with «yes» begins the
        // same write.
        w.confirmAnswer = true;
        tab.click("Button42");
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZESE0300150")});
    }

    void stop_endsTheRunSaysHowFarItGotAndGivesTheButtonsBack()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.click("Button43");
        tab.click("Button41");
        auto *bar = w.widget<QProgressBar>(QStringLiteral("BulkProgress"));
        auto *stop = w.widget<QPushButton>(QStringLiteral("BulkStop"));
        // isHidden() is asked because this test never shows the window: isVisible() would be false
        // for every child, shown or not.
        QVERIFY(!bar->isHidden() && !stop->isHidden());
        // The bar counts blocks: the 21 rows and the three extra ones.
        QCOMPARE(bar->maximum(), BulkRowCount + 3);
        // Reading, writing, comparing and opening a file are all switched off during a run, as
        // each of them would change the rows the run is working on.
        for (const char *name : {"Button41", "Button42", "Button49", "SpeedButton6"})
            QVERIFY2(!w.widget<QAbstractButton>(QLatin1String(name))->isEnabled(), name);
        w.sentCommands();
        // One block is read and the second requested before the stop, so the message says 1 of 24
        // and row 2 is the first one marked.
        w.answer(rowCases().at(0).answer);
        QCOMPARE(bar->value(), 1);
        w.sentCommands();
        stop->click();
        QVERIFY(!tab.isRunning());
        QVERIFY(bar->isHidden() && stop->isHidden());
        for (const char *name : {"Button41", "Button42", "Button49", "SpeedButton6"})
            QVERIFY2(w.widget<QAbstractButton>(QLatin1String(name))->isEnabled(), name);
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.first().startsWith(
            QStringLiteral("Чтение прервано: остановлено.\nПрочитано блоков: 1 из 24.")));
        QVERIFY(!tab.edit(1)->hasProblem());
        QVERIFY(tab.edit(2)->hasProblem());
        // The answer to the request that was on the line goes to the dispatcher, not into a row.
        w.answer(rowCases().at(1).answer);
        QVERIFY(tab.edit(2)->text().isEmpty());
        QVERIFY(w.sentCommands().isEmpty());
    }

    // start() is not called, so the port is closed. The run must end by itself and give its
    // buttons back, not wait for an answer that cannot come.
    void read_withThePortClosed_endsAtOnceAndSaysSo()
    {
        WindowFixture w;
        Tab tab(w);
        tab.check(12)->setChecked(true);
        tab.click("Button41");
        QVERIFY(!tab.isRunning());
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.first().startsWith(QStringLiteral("Чтение прервано: порт закрыт.")));
        QVERIFY(w.widget<QAbstractButton>(QStringLiteral("Button41"))->isEnabled());
    }

    // A tab read only in part would make a file with gaps, so saving names the blocks left out and
    // asks. With «no» no file appears, with «yes» it is written.
    void save_afterAReadThatLeftBlocksOut_asksFirst()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.nextFile = dir.filePath(QStringLiteral("part.ini"));
        w.start();
        tab.click("Button43");
        tab.click("Button41");
        w.sentCommands();
        w.answer(rowCases().at(0).answer);
        // Calls the link's time-out handler directly, so the test does not wait for the real
        // delay. The run ends after one block with its message.
        ZentLinkTestAccess::onAnswerOverdue(w.window().link());  // the controller falls silent
        QCOMPARE(w.messages.size(), 1);
        w.confirmAnswer = false;
        tab.click("SpeedButton5");
        QCOMPARE(w.questions.size(), 1);
        QVERIFY(w.questions.first().contains(QStringLiteral("«ВИЛКОР Канал №1»")));
        QVERIFY(!QFile::exists(w.nextFile));
        w.confirmAnswer = true;
        tab.click("SpeedButton5");
        QVERIFY(QFile::exists(w.nextFile));
    }

    // «Отчёт…» makes the report of the rows; after a compare, the compare view's «Сохранить…» makes
    // the differences alone, the controller's values beside the rows'; a report that cannot be saved
    // is said so.
    void report_ofTheRows_andAfterACompareOfTheDifferences()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.start();
        tab.fillAll();
        // The ending of the chosen name decides the format: .html here, .pdf further down.
        w.nextFile = dir.filePath(QStringLiteral("station.html"));
        tab.click("ReportButton");
        const QString all = QString::fromUtf8(fileContents(w.nextFile));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(all.contains(rowRecord(entry).caption.trimmed()), qPrintable(rowRecord(entry).caption));
        QVERIFY(all.contains(QStringLiteral("KNS-7")));
        // The FTP sample has a password, and the report must show stars for it as the log does.
        QVERIFY(all.contains(QStringLiteral("<td>%1</td><td>***</td>").arg(SettingsText::FtpPasswordLabel)));
        QCOMPARE(w.lastLog(), BackupTexts::ReportSaved.arg(QStringLiteral("station.html")));

        // The controller answers 0300150, so only the first part of the row differs, 060 against
        // 030. The report shows this as 60 beside 30, the row's value first.
        tab.edit(12)->setText(QStringLiteral("0600150"));
        tab.click("Button43");
        tab.click("Button49");
        tab.answerAll();
        QCOMPARE(w.shownDifferences.size(), 1);
        // The compare view hands over its save action; it must be set before it can be called as
        // the view's button would do.
        QVERIFY(w.saveDifferences);
        w.nextFile = dir.filePath(QStringLiteral("differences.html"));
        w.saveDifferences();
        const QString differences = QString::fromUtf8(fileContents(w.nextFile));
        QVERIFY(differences.contains(rowRecord(12).caption.trimmed()));
        QVERIFY(differences.contains(QStringLiteral("<td>60</td><td>30</td>")));
        QVERIFY(!differences.contains(rowRecord(1).caption.trimmed()));
        // The wait is the same on both sides, so this field is left out although its block is
        // listed.
        QVERIFY(!differences.contains(QStringLiteral("period.wait")));
        // The TCP server's block the tab does not hold differs from the controller's, field by field.
        QVERIFY(differences.contains(blockRecord(BlockId::Tcp).caption));
        QVERIFY(differences.contains(QStringLiteral("<td>tcp.example.org</td>")));

        w.nextFile = dir.filePath(QStringLiteral("station.pdf"));
        tab.click("ReportButton");
        QVERIFY(fileContents(w.nextFile).startsWith("%PDF-"));
        QVERIFY(w.messages.isEmpty());
        // The folder in this path does not exist, so the report cannot be written and the message
        // names the path.
        w.nextFile = dir.filePath(QStringLiteral("missing/station.pdf"));
        tab.click("ReportButton");
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.constFirst().startsWith(BackupTexts::SaveFailed.arg(w.nextFile, QString())));

        // The TCP and update servers' blocks the window holds are those an opened file brought:
        // none before, the file's after it is opened.
        const zent::BlockRecord &tcp = zent::blockRecord(zent::BlockId::Tcp);
        const zent::BlockRecord &update = zent::blockRecord(zent::BlockId::UpdateServer);
        // Looks back at the first report, made when the extra edits were still empty: empty extra
        // blocks are left out of it.
        QVERIFY(!all.contains(tcp.caption));
        const QString file = dir.filePath(QStringLiteral("whole.ini"));
        QString error;
        // Writes a file with two extra blocks beside the rows, straight through the file code, for
        // the window to open.
        QVERIFY2(zent::saveSettingsFile(file, sampleRows(), &error,
                                        {{tcp.id, tcp.sample}, {update.id, update.sample}}),
                 qPrintable(error));
        w.nextFile = file;
        tab.click("SpeedButton6");
        w.nextFile = dir.filePath(QStringLiteral("whole.html"));
        tab.click("ReportButton");
        const QString whole = QString::fromUtf8(fileContents(w.nextFile));
        QVERIFY(whole.contains(tcp.caption));
        QVERIFY(whole.contains(update.caption));
        QVERIFY(whole.contains(QStringLiteral("<td>tcp.example.org</td>")));
        QVERIFY(whole.contains(QStringLiteral("<td>~user/firmware.eep</td>")));
    }

    // A saved file carries the texts of the rows, not their ticks or marks: after the file is
    // opened, row 3 is still ticked and row 4 still marked, as they were on the tab. No port is
    // needed for any of it.
    void fileButtons_saveAndLoadTheRowsOnly()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        tab.fillAll();
        tab.check(3)->setChecked(true);
        tab.edit(4)->setMarked(true);

        // An empty name stands for a file dialog that was cancelled: nothing is written.
        w.nextFile.clear();
        tab.click("SpeedButton5");
        QVERIFY(QDir(dir.path()).isEmpty());

        w.nextFile = dir.filePath(QStringLiteral("kns.ini"));
        tab.click("SpeedButton5");
        QVERIFY(QFile::exists(w.nextFile));
        QCOMPARE(w.lastLog(), BackupTexts::FileSaved.arg(QStringLiteral("kns.ini")));
        // Every row is overwritten between saving and opening, so the texts compared below must
        // have come from the file.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            tab.edit(entry)->setText(QStringLiteral("other"));
        tab.click("SpeedButton6");
        QCOMPARE(w.lastLog(), BackupTexts::FileOpened.arg(QStringLiteral("kns.ini")));
        // Every text comes back, the phone row with its final CR; blanks at the ends are not kept.
        for (const RowCase &row : rowCases())
            QCOMPARE(tab.edit(row.entry)->text(), row.entry == 18 ? row.block.trimmed() : row.block);
        QVERIFY(tab.check(3)->isChecked());
        QVERIFY(!tab.check(4)->isChecked());
        QVERIFY(tab.edit(4)->isMarked());
        QVERIFY(w.messages.isEmpty());
    }

    // Opens a file with extra blocks and saves under another name. The copy is then read by the
    // file code itself, without the window, and must hold the same rows and the same extra blocks.
    void saveIntoAnotherFile_keepsTheExtraBlocksTheOpenedFileBrought()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        const QString whole = dir.filePath(QStringLiteral("whole.ini"));
        QString error;
        QVERIFY2(saveSettingsFile(whole, sampleRows(), &error, sampleExtras()), qPrintable(error));
        w.nextFile = whole;
        tab.click("SpeedButton6");
        QCOMPARE(tab.extraEdit(BlockId::Tcp)->text(), blockRecord(BlockId::Tcp).sample);
        w.nextFile = dir.filePath(QStringLiteral("copy.ini"));
        tab.click("SpeedButton5");
        RowTexts rows;
        ExtraTexts extras;
        QVERIFY2(loadSettingsFile(w.nextFile, &rows, &error, &extras), qPrintable(error));
        QCOMPARE(extras, sampleExtras());
        QCOMPARE(rows, sampleRows());
    }

    // Button43 ticks the extra blocks as well, but this file brought none, so their edits are
    // empty. A ticked empty extra block is passed over, unlike a ticked empty row, which stops the
    // write with a message.
    void write_ofAFileWithoutExtraBlocks_sendsTheRowsAsBefore_andNothingUnread()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.start();
        w.nextFile = dir.filePath(QStringLiteral("rows.ini"));
        QString error;
        QVERIFY2(saveSettingsFile(w.nextFile, sampleRows(), &error), qPrintable(error));
        tab.click("SpeedButton6");
        tab.click("Button43");
        w.confirmAnswer = true;
        w.sentCommands();
        tab.click("Button42");
        // 21 and not 24: the empty extra blocks are not counted in the question.
        QCOMPARE(w.questions, QStringList{BackupTexts::ConfirmWrite.arg(QStringLiteral("21 блок"))});
        QStringList sent;
        // Plays the controller for as long as the run lasts. Each turn must find exactly one
        // command; a run that stalls gives none, and the failed comparison leaves the loop at
        // once.
        while (tab.isRunning()) {
            const QStringList now = w.sentCommands();
            QCOMPARE(now.size(), 1);
            sent << now;
            // Each command confirmed by its echo: "$" for "!", a module's inner command after "$~".
            const QString &command = now.first();
            // For a module command mid(5) drops !#VLK and chopped(3) the two checksum characters
            // and the CR: from !#VLK000A001.00001.020 with its ending comes $~000A001.00001.0207F
            // and a CR. Other confirmations repeat the whole text, so the phones' and the pump
            // rows' are longer here than in the full write test, and are accepted too.
            w.answer(command.startsWith(QLatin1String("!#VLK"))
                         ? QStringLiteral("$~") + command.mid(5).chopped(3) + QStringLiteral("7F\r")
                         : QLatin1Char('$') + command.mid(1));
        }
        QCOMPARE(w.lastLog(), statusText[StatusId::CommandDone]);
        QCOMPARE(sent.size(), BulkRowCount + 4);  // the phone row is five commands
        // Neither extra block is written, and nothing is sent for a block no backup holds (the guard,
        // the parameters by code).
        for (const QString &command : sent)
            for (const QString &head :
                 {blockRecord(BlockId::Tcp).writeHead, blockRecord(BlockId::UpdateServer).writeHead,
                  blockRecord(BlockId::Guard).writeHead, QStringLiteral("!ZEX")})
                QVERIFY2(!command.startsWith(head), qPrintable(command));
    }

    // An answer is matched by its block as well as its letter. The FTP block sent in reply to the
    // TCP read counts as a refusal of that read, and it is not filed into the FTP row either.
    void read_extraBlockAnsweredByAnother_isNotGivenAndFillsNoRow()
    {
        WindowFixture w;
        Tab tab(w);
        w.start();
        tab.extraCheck(BlockId::Tcp)->setChecked(true);
        w.sentCommands();
        tab.click("Button41");
        QCOMPARE(w.sentCommands(), QStringList{QStringLiteral("!ZECf<tcp>")});
        // The FTP block shares the TCP block's letter: it is no answer to the TCP read.
        w.answer(QStringLiteral("$ZECf") + Ftp);
        QVERIFY(!tab.isRunning());
        QVERIFY(tab.extraEdit(BlockId::Tcp)->text().isEmpty());
        QVERIFY(tab.extraEdit(BlockId::Tcp)->hasProblem());
        QVERIFY(tab.edit(entryOf(BlockId::Ftp))->text().isEmpty());
        QCOMPARE(
            w.messages,
            QStringList{QStringLiteral("Прочитано блоков: 0 из 1.\nКонтроллер не выдал: «TCP сервер».")});
    }

    void write_extraBlockThatIsNoWholeBlock_isRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("text");
        // Rows with a fixed text compare the whole message. Rows about a single value give the
        // field's key instead, which the message has to contain.
        QTest::addColumn<QString>("message");  // empty: the message names the field below
        QTest::addColumn<QString>("field");
        const QString &tcp = blockRecord(BlockId::Tcp).sample;
        QTest::newRow("TCP: a command after the closing tag")
            << int(BlockId::Tcp) << tcp + QStringLiteral("!ZESO0")
            << BackupTexts::RowAfterEnd.arg(QStringLiteral("TCP сервер"), QStringLiteral("</tcp>"))
            << QString();
        // 70000 is past 65535, the highest port there is. The block is well formed, so the message
        // is about the field.
        QTest::newRow("TCP: a port past its range")
            << int(BlockId::Tcp) << QString(tcp).replace(QStringLiteral("5020"), QStringLiteral("70000"))
            << QString() << QStringLiteral("tcp.port");
        // mid(5) cuts off the five characters of the opening tag and leaves the rest of the block
        // as it was.
        QTest::newRow("TCP: no opening tag")
            << int(BlockId::Tcp) << tcp.mid(5)
            << BackupTexts::RowStart.arg(QStringLiteral("TCP сервер"), QStringLiteral("<tcp>")) << QString();
        // The sample with one more line after it gives the «not whole» message, while the three
        // lines of the next row cannot be read as the block at all.
        QTest::newRow("update: a fifth line")
            << int(BlockId::UpdateServer)
            << blockRecord(BlockId::UpdateServer).sample + QStringLiteral("!ZESO0\r")
            << BackupTexts::ExtraNotWhole.arg(QStringLiteral("Сервер обновления")) << QString();
        QTest::newRow("update: three lines")
            << int(BlockId::UpdateServer) << QStringLiteral("a\rb\rc")
            << BackupTexts::ExtraNotRead.arg(QStringLiteral("Сервер обновления")) << QString();
        const int limited = int(BlockId::LimitedMode);
        const QString limitedCaption = QStringLiteral("Режим ограниченной передачи аварий");
        // 17 is a number but no channel, so the message names the field. The two rows after it
        // differ in kind: with a command behind the channel the text cannot be read, and 03 is
        // readable but not in the form that is sent.
        QTest::newRow("limited mode: channel 17")
            << limited << QStringLiteral("17") << QString() << QStringLiteral("limited-mode.channel");
        QTest::newRow("limited mode: a command after the channel")
            << limited << QStringLiteral("3!ZESO0") << BackupTexts::ExtraNotRead.arg(limitedCaption)
            << QString();
        QTest::newRow("limited mode: padded")
            << limited << QStringLiteral("03") << BackupTexts::ExtraNotWhole.arg(limitedCaption) << QString();
    }
    // An extra block is sent as its text stands, so a command hidden behind a valid block would go
    // out with it. The text is therefore checked in full before the question and before the first
    // command.
    void write_extraBlockThatIsNoWholeBlock_isRefusedBeforeAnythingIsSent()
    {
        QFETCH(int, block);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, field);
        WindowFixture w;
        Tab tab(w);
        w.start();
        const auto id = static_cast<BlockId>(block);
        tab.extraEdit(id)->setText(text);
        tab.extraCheck(id)->setChecked(true);
        w.confirmAnswer = true;
        w.sentCommands();
        tab.click("Button42");
        QCOMPARE(w.messages.size(), 1);
        if (message.isEmpty())
            QVERIFY2(w.messages.first().contains(field), qPrintable(w.messages.first()));
        else
            QCOMPARE(w.messages.first(), message);
        QVERIFY(w.sentCommands().isEmpty());
        QVERIFY(!tab.isRunning());
        QVERIFY(w.questions.isEmpty());
    }

    void hostileFile_isRefusedAndNotWrittenOver()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.nextFile = dir.filePath(QStringLiteral("hostile.ini"));
        {
            // A 10 MB value, a key, then 40 MB of binary: 50 MB in all.
            QFile file(w.nextFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The value is ten million odd digits under a key the tab knows, followed by a second
            // valid key, so the file starts out like real settings and is refused for what comes
            // after or for its size, with the rows untouched.
            file.write("[D004]\r\nPeriod=" + QByteArray(qsizetype(10) * 1024 * 1024, '7')
                       + "\r\n[D009]\r\nTaimaut=045\r\n");
            QByteArray binary(qsizetype(1024) * 1024, 0);
            // A fixed formula in place of random bytes: the file is the same in every run and
            // still not text.
            for (qsizetype i = 0; i < binary.size(); ++i)
                binary[i] = char((i * 131 + i / 7) % 256);
            for (int mb = 0; mb < 40; ++mb)
                file.write(binary);
        }
        tab.fillAll();
        const QStringList before = tab.texts();
        tab.click("SpeedButton6");
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.first().contains(w.nextFile));
        QCOMPARE(tab.texts(), before);

        // Saving over it is refused as well.
        const qint64 size = QFileInfo(w.nextFile).size();
        // The save goes to the same path. The file there was not accepted as settings, so it must
        // not be replaced; its size shows that it was not cut or rewritten.
        tab.click("SpeedButton5");
        QCOMPARE(w.messages.size(), 2);
        QVERIFY(w.messages.last().contains(w.nextFile));
        QCOMPARE(QFileInfo(w.nextFile).size(), size);
    }

    // A file that does not exist, is no file or holds none of the keys is named with the reason,
    // with the error sound, and the rows keep their texts.
    void fileThatCannotBeLoaded_isShownAndTheRowsStay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");  // null: nothing is written
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "none.ini" << QByteArray() << BackupTexts::FileMissing;
        QTest::newRow("not a settings file")
            << "notes.ini" << QByteArray("[Station]\r\nName=KNS-7\r\n") << BackupTexts::NotASettingsFile;
        // A dot joined to the temporary folder's path is the folder itself. The reason is left
        // empty here, so only the beginning of the message is compared.
        QTest::newRow("a folder") << "." << QByteArray() << QString();
    }
    void fileThatCannotBeLoaded_isShownAndTheRowsStay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.nextFile = QDir(dir.path()).filePath(name);
        // A null array means that no file is made at all, which differs from an empty one, with
        // which an empty file would be created.
        if (!contents.isNull()) {
            QFile file(w.nextFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        tab.fillAll();
        const QStringList before = tab.texts();
        tab.click("SpeedButton6");
        QCOMPARE(w.messages.size(), 1);
        // The reason is part of the compared beginning, so for the first two rows it must follow
        // the file's name exactly.
        QVERIFY(w.messages.first().startsWith(BackupTexts::OpenFailed.arg(w.nextFile, reason)));
        QCOMPARE(w.beeps, QList<bool>{true});
        // The log says the same, in red.
        QVERIFY(w.logLines().constLast().endsWith(w.messages.first()));
        QCOMPARE(w.window().findChild<LogView *>()->lineColor(), zent::Colors::Red);
        QCOMPARE(tab.texts(), before);
    }

    // A row has no length limit of its own: a block of any length is kept whole.
    void rowEdit_keepsTextsBeyond32767Characters()
    {
        WindowFixture w;
        Tab tab(w);
        // QLineEdit cuts its text at 32767 characters unless told otherwise; 40000 in one field
        // goes past that limit.
        const QString block = QStringLiteral("<ftp><folder>") + QString(40000, QLatin1Char('f')) + CR;
        tab.edit(15)->setText(block);
        QCOMPARE(tab.edit(15)->text(), block);
        tab.edit(15)->setCursorPosition(5);
        // Typing must work at this length too: one key in the middle makes the text exactly one
        // character longer.
        QTest::keyClicks(tab.edit(15), QStringLiteral("x"));
        QCOMPARE(tab.edit(15)->text().size(), block.size() + 1);
    }

    void saveFailure_isShownAsAnError()
    {
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        // A plain file is used where the path needs a folder, so saving under it fails for every
        // user, even one whom folder permissions would not stop.
        QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        w.nextFile = blocker.fileName() + QStringLiteral("/kns.ini");
        tab.fillAll();
        tab.click("SpeedButton5");
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.first().contains(w.nextFile));
        QCOMPARE(w.beeps, QList<bool>{true});
    }

    // «Сохранить» and «Открыть» on what is no settings file: refused with the file and the reason
    // named, at once (a FIFO would keep the window waiting for ever), and the file left as it was.
    void saveAndLoad_ofWhatIsNoSettingsFile_areRefusedAndLeaveIt_data()
    {
        // The kind tells the test what to put at the path, and the button whether it is saved over
        // or opened.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("reason");
        QTest::newRow("save into a text") << "text"
                                          << "SpeedButton5" << BackupTexts::NotASettingsFile;
#ifdef Q_OS_UNIX
        QTest::newRow("save into a fifo") << "fifo"
                                          << "SpeedButton5" << zent::FileTexts::NotARegularFile;
        QTest::newRow("load from a fifo") << "fifo"
                                          << "SpeedButton6" << zent::FileTexts::NotARegularFile;
#endif
    }
    void saveAndLoad_ofWhatIsNoSettingsFile_areRefusedAndLeaveIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(QString, reason);
        WindowFixture w;
        Tab tab(w);
        QTemporaryDir dir;
        w.nextFile = dir.filePath(QStringLiteral("notes.ini"));
        if (kind == QLatin1String("text")) {
            QFile notes(w.nextFile);
            QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("notes\n") == 6);
        } else if (!makeFifo(w.nextFile)) {
            // Some file systems do not allow a FIFO; the row is then skipped and does not fail.
            QSKIP("no FIFO can be made here");
        }
        // Taken after the file is made and before the click, so any change found at the end comes
        // from the button.
        const FileState before = fileState(w.nextFile);
        tab.fillAll();
        w.widget<QAbstractButton>(button)->click();
        QCOMPARE(w.messages.size(), 1);
        // The message begins with the failure and the file and must end in the reason, which tells
        // a wrong kind of file apart from one with the wrong contents.
        QVERIFY2(w.messages.first().contains(w.nextFile) && w.messages.first().endsWith(reason),
                 qPrintable(w.messages.first()));
        QCOMPARE(fileState(w.nextFile), before);
    }

    // A CR is part of a block and has to survive in the edit, while a line feed never is and is
    // dropped.
    void rowEdit_keepsCrButDropsPastedLineFeeds()
    {
        WindowFixture w;
        Tab tab(w);
        RowEdit *edit = tab.edit(15);
        edit->setText(QStringLiteral("<ftp>\r</ftp>"));
        QCOMPARE(edit->text(), QStringLiteral("<ftp>\r</ftp>"));
        edit->setFocus();
        edit->setCursorPosition(5);
        // The Return key adds no CR: only the «a» typed after it appears at position 5, just
        // behind <ftp>.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("a"));
        QCOMPARE(edit->text(), QStringLiteral("<ftp>a\r</ftp>"));
        // The pasted x, CR, LF, y, LF goes in behind the «a» as x, CR, y: both line feeds go and
        // the CR stays.
        edit->insert(QStringLiteral("x\r\ny\n"));
        QCOMPARE(edit->text(), QStringLiteral("<ftp>ax\ry\r</ftp>"));
    }
};

QTEST_MAIN(TestBackupPage)
#include "tst_backuppage.moc"
