// The settings file: the 21 row texts and the extra blocks in an INI file kept the way Windows
// profile strings keep it.
#include "backup/backuptexts.h"
#include "blocks/blockcatalogue.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "endlesssource.h"
#include "fileaccess.h"
#include "files/filetexts.h"
#include "filesizelimit.h"
#include "filestate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace zent;

namespace {

const QChar CR(13);
// Seven characters: ESC, then + # 1 3 +, then ESC. The closing ESC belongs to it; without that the
// text is not read as a line break.
const QString LineBreakMarker = QChar(27) + QStringLiteral("+#13+") + QChar(27);
// Five records, each ended by a CR, so the row has five CRs but its line in the file only four
// markers; the loader puts the last CR back.
const QString Phones = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r"
                                      "0000000000000\r");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Puts down the exact bytes of a hand-made file, with no line end conversion. The QFile goes out
// of scope on return, so the bytes are flushed and the file is closed before a test loads or saves
// the path.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Rows as a bulk read leaves them: blocks with CRs inside, the phone row with its final CR.
RowTexts readRows()
{
    RowTexts rows;
    rows[1] = QStringLiteral("001.00001.02000.987");
    // The text begins with a number one less than the row: row 2 gives 1202020.0000.0018.0002.0
    // and row 9 gives 8202020.0000.0018.0002.0.
    for (int entry = 2; entry <= 9; ++entry)
        rows[std::size_t(entry)] = QString::number(entry - 1) + QStringLiteral("202020.0000.0018.0002.0");
    rows[10] = QStringLiteral("910100000");
    rows[11] = QStringLiteral("900001111");
    rows[12] = QStringLiteral("0300150");
    rows[13] = QStringLiteral("045");
    rows[14] = QStringLiteral("03000121234350002V101");
    // CRs stand between the parts but not at the end: outside the phone row a final CR is dropped
    // on loading, and the round trips would then no longer compare equal.
    rows[15] = QStringLiteral("<ftp><enable>1\r<folder>/upload\r<pass>zent-pass\r</ftp>");
    rows[16] = Phones;
    rows[17] = QStringLiteral("10100101");
    rows[18] = QStringLiteral("01160005001000150");
    rows[19] = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r</ntp>");
    rows[20] = QStringLiteral("1016035000500200060020100503007");
    rows[21] = QStringLiteral("1");
    return rows;
}

// The rows of a file, or nothing when it is refused (with the reason in error).
std::optional<RowTexts> load(const QString &path, QString *error = nullptr)
{
    RowTexts rows;
    QString reason;
    const bool loaded = loadSettingsFile(path, &rows, &reason);
    if (error)
        *error = reason;
    // Refusal becomes nullopt, which equals no RowTexts. One comparison with optional(rows)
    // therefore checks both that the file was accepted and that its rows are right.
    return loaded ? std::optional<RowTexts>(rows) : std::nullopt;
}

// The most memory this process has held so far, in kB; -1 where the system does not say.
long peakMemoryKb()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    // The figure is a high-water mark that does not fall when memory is freed, so what one call
    // needed shows only as the difference between a reading before it and one after.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void markers_replaceEveryCrBothWays()
    {
        // Two CRs side by side and one at the end: each gets a marker of its own, so 5 characters
        // become 2 + 3 * 7 = 23 and no empty line is lost.
        const QString text = QStringLiteral("a\r\rb\r");
        QCOMPARE(markLineBreaks(text),
                 QStringLiteral("a") + LineBreakMarker + LineBreakMarker + QStringLiteral("b")
                     + LineBreakMarker);
        QCOMPARE(restoreLineBreaks(markLineBreaks(text)), text);
        // A marker cut short is no marker.
        QCOMPARE(restoreLineBreaks(QChar(27) + QStringLiteral("+#13+")), QChar(27) + QStringLiteral("+#13+"));
    }

    void roundTrip_givesBackEveryRowText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kns7.ini"));
        RowTexts rows = readRows();
        // An empty row has to come back empty, although the phone row beside it gets a CR added on
        // loading.
        rows[13].clear();
        QString error;
        QVERIFY2(saveSettingsFile(path, rows, &error), qPrintable(error));
        QCOMPARE(load(path), std::optional<RowTexts>(rows));
    }

    void newFile_isCp1251WithCrLfInTableOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.ini"));
        RowTexts rows = readRows();
        rows[13].clear();
        // Cyrillic tells the encodings apart: in CP1251 each letter is one byte, cd e0 f1 ee f1
        // for the word, where UTF-8 would take two.
        rows[21] = QStringLiteral("Насос 1");
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.contains("\n\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // Splitting at LF leaves the CR on each piece, which is why the expected lines end in \r.
        const QList<QByteArray> lines = bytes.split('\n');
        // The order is that of the sections, not of the row numbers: row 16, the phones, comes
        // first in D001.
        QCOMPARE(lines.at(0), QByteArray("[D001]\r"));
        // The phone row: five records, a marker between each two, none at the end.
        QCOMPARE(lines.at(1),
                 QByteArray("Telefon=8916123456710\x1b+#13+\x1b"
                            "8495765432111\x1b+#13+\x1b"
                            "0000000000000\x1b+#13+\x1b"
                            "8800200300401\x1b+#13+\x1b"
                            "0000000000000\r"));
        QCOMPARE(lines.at(2), QByteArray("[D002]\r"));
        QCOMPARE(lines.at(14), QByteArray("[D008]\r"));
        QCOMPARE(lines.at(15), QByteArray("Kanal1=1202020.0000.0018.0002.0\r"));
        QCOMPARE(lines.at(24), QByteArray("Kanal10=900001111\r"));
        QCOMPARE(lines.at(25), QByteArray("[D009]\r"));
        QCOMPARE(lines.at(26), QByteArray("Taimaut=\r"));
        QCOMPARE(lines.at(30), QByteArray("UprNas=\xcd\xe0\xf1\xee\xf1 1\r"));
        QCOMPARE(lines.at(32), QByteArray("KORAL-PC=1016035000500200060020100503007\r"));
        // 21 keys and 12 section lines make 33 lines.
        QCOMPARE(lines.size(), 34);  // the last line end leaves one empty piece
    }

    void loading_dropsCrAtTheEndExceptForThePhoneRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cr.ini"));
        RowTexts rows;
        rows[12] = QStringLiteral("0300150\r");
        rows[16] = QStringLiteral("8916123456710\r");
        // Blanks and CRs are mixed at both ends: a step that took only a CR in last place would
        // stop at the final blank. The CR between the tags has to stay.
        rows[19] = QStringLiteral("  \r<ntp>\r</ntp>\r ");
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        const RowTexts loaded = load(path).value();
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[16], QStringLiteral("8916123456710\r"));
        QCOMPARE(loaded[19], QStringLiteral("<ntp>\r</ntp>"));
        QCOMPARE(loaded[1], QString());
    }

    void keysMissingFromASettingsFile_giveEmptyRowsAndALoneCrForThePhones()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("one.ini"));
        writeAll(path, "[D009]\r\nTaimaut=045\r\n");
        const RowTexts loaded = load(path).value();
        // The CR of row 16 is added to whatever the key holds, even to nothing, hence a lone CR
        // there rather than an empty text.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QCOMPARE(loaded[std::size_t(entry)],
                     entry == 16       ? QString(CR)
                         : entry == 13 ? QStringLiteral("045")
                                       : QString());
    }

    void missingFile_isRefusedWithItsReason()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!load(dir.filePath(QStringLiteral("none.ini")), &error));
        QCOMPARE(error, BackupTexts::FileMissing);
    }

    void reading_matchesNamesWithoutCaseAndTrimsValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("CRLF") << QByteArray("[d004]\r\n  PERIOD =  0300150  \r\n[D007]\r\nustirovka=a=b\r\n");
        QTest::newRow("LF") << QByteArray("[d004]\n  PERIOD =  0300150  \n[D007]\nustirovka=a=b\n");
        QTest::newRow("no final line end") << QByteArray("[D007]\nustirovka=a=b\n[ D004 ]\nPeriod=0300150");
        // Neither the second period in the section nor the second D004 may replace the value found
        // first.
        QTest::newRow("first section and key win")
            << QByteArray("[D004]\nperiod=0300150\nPeriod=1\n[D007]\nustirovka=a=b\n[D004]\nPeriod=2\n");
    }
    void reading_matchesNamesWithoutCaseAndTrimsValues()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.ini"));
        writeAll(path, file);
        const RowTexts loaded = load(path).value();
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[1], QStringLiteral("a=b"));
    }

    // Values in matching quotes lose them, as the profile-string functions read them; a row in
    // quotes of its own is saved so that it loads back with them.
    void quotedValues_loseTheirQuotes_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("row");
        QTest::newRow("double") << QByteArray("\"0300150\"") << QStringLiteral("0300150");
        QTest::newRow("single, blanks outside") << QByteArray("  '0300150'  ") << QStringLiteral("0300150");
        QTest::newRow("blanks inside kept") << QByteArray("\" 03 \"") << QStringLiteral(" 03 ");
        QTest::newRow("not matching") << QByteArray("\"0300150'") << QStringLiteral("\"0300150'");
        // The same character is first and last here; a pair takes two.
        QTest::newRow("one quote") << QByteArray("\"") << QStringLiteral("\"");
        QTest::newRow("only one pair taken") << QByteArray("\"\"a\"\"") << QStringLiteral("\"a\"");
    }
    void quotedValues_loseTheirQuotes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quoted.ini"));
        writeAll(path, "[D004]\r\nPeriod=" + value + "\r\n");
        QCOMPARE(load(path).value()[12], row);
        // Saved and loaded back, the row is what it was.
        RowTexts rows = readRows();
        // A row is not promised its outer blanks back, so the one with 03 goes in without them;
        // trimmed() leaves the others as they are. The row "a" with its own quotes needs a further
        // pair in the file, since loading takes one off.
        rows[12] = row.trimmed();
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        QCOMPARE(load(path), std::optional<RowTexts>(rows));
    }

    void savingIntoAFile_keepsOtherLinesAndUpdatesKeysWhereTheyStand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mixed.ini"));
        // Holds what a save could damage: a comment in CP1251 that is not valid UTF-8, names in
        // another case, a Period in a foreign section, and a last line without a line end.
        const QByteArray before = "; engineer's notes \xe7\xe0\xec\xe5\xf2\xea\xe8\n"
                                  "[Station]\n"
                                  "Name=KNS-7\n"
                                  "\n"
                                  "[d004]\n"
                                  "PERIOD = 1\n"
                                  "Extra=keep me\n"
                                  "\n"
                                  "[D008]\n"
                                  "kanal2=old\n"
                                  "[Other]\n"
                                  "Period=not ours";
        writeAll(path, before);
        RowTexts rows = readRows();
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        // A key found is rewritten as a whole line, so PERIOD = 1 becomes Period=0300150 with the
        // table's spelling and no blanks, while the section line [d004] stays. Keys the section
        // lacks go in behind what it has: Kanal2 keeps its place at the front and Kanal1 follows
        // it.
        const QByteArray after = readAll(path);
        // Everything that was there stays in its place; our keys get their new values in place.
        QVERIFY2(after.startsWith("; engineer's notes \xe7\xe0\xec\xe5\xf2\xea\xe8\n"
                                  "[Station]\n"
                                  "Name=KNS-7\n"
                                  "\n"
                                  "[d004]\n"
                                  "Period=0300150\n"
                                  "Extra=keep me\n"
                                  "\n"
                                  "[D008]\n"
                                  "Kanal2=2202020.0000.0018.0002.0\n"
                                  "Kanal1=1202020.0000.0018.0002.0\n"
                                  "Kanal3=3202020.0000.0018.0002.0\n"),
                 after.constData());
        // The added keys end before [Other] begins, otherwise they would belong to it. Sections
        // the file lacks follow at its end, and the last old line first gets the LF it did not
        // have.
        QVERIFY(after.contains("Kanal10=900001111\n[Other]\nPeriod=not ours\n[D001]\nTelefon=8916123456710"));
        QVERIFY(after.endsWith("[D012]\nKORAL-PC=1016035000500200060020100503007\n"));
        // New lines take the line end already in use; a new file would have CR LF.
        QVERIFY(!after.contains('\r'));
        QCOMPARE(load(path), std::optional<RowTexts>(rows));
    }

    // The extra blocks after the rows in the rows' form; a save of the rows alone (the data tab's)
    // keeps them, and a file without them gives none.
    void extraBlocks_followTheRows_andStayWhenTheRowsAreSavedAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("whole.ini"));
        const zent::ExtraTexts extras{
            {zent::BlockId::Tcp,
             QStringLiteral("<tcp><enable>1\r<host>h\r<port>1\r<name>n\r<period>5\r</tcp>")},
            {zent::BlockId::UpdateServer, QStringLiteral("srv\rfw\reep\r1\r")},
            // Channel 0 is a value like any other, not an empty block.
            {zent::BlockId::LimitedMode, QStringLiteral("0")}};
        const RowTexts rows = readRows();
        QVERIFY(saveSettingsFile(path, rows, nullptr, extras));
        QByteArray expected("[D012]\r\nKORAL-PC=1016035000500200060020100503007\r\n"
                            "[D013]\r\nTCP=<tcp><enable>1|<host>h|<port>1|<name>n|<period>5|</tcp>\r\n"
                            "[D014]\r\nUpdate=srv|fw|eep|1\r\n"
                            "[D015]\r\nLimitedMode=0\r\n");
        expected.replace("|", LineBreakMarker.toLatin1());
        QVERIFY2(readAll(path).endsWith(expected), readAll(path).constData());

        RowTexts changed = rows;
        changed[4] = QStringLiteral("0600150");
        QVERIFY(saveSettingsFile(path, changed, nullptr));
        RowTexts loaded;
        zent::ExtraTexts loadedExtras;
        QVERIFY(loadSettingsFile(path, &loaded, nullptr, &loadedExtras));
        QCOMPARE(loaded, changed);
        QCOMPARE(loadedExtras, extras);

        const QString rowsOnly = dir.filePath(QStringLiteral("rows.ini"));
        QVERIFY(saveSettingsFile(rowsOnly, rows, nullptr));
        QVERIFY(!readAll(rowsOnly).contains("[D013]"));
        QVERIFY(loadSettingsFile(rowsOnly, &loaded, nullptr, &loadedExtras));
        QCOMPARE(loadedExtras, zent::ExtraTexts());
    }

    // A block the tool cannot read back (the guard is written only) or that has no place in the file
    // (the parameters by any other code) is in no backup: nothing saves, compares or restores a value
    // for it. The limited alarm mode, a parameter with a place of its own, is.
    void blocksThatCannotBeReadBack_areInNoBackup()
    {
        for (const zent::BlockRecord *record : zent::backedUpBlocks())
            QVERIFY2(!record->read.isEmpty() && record->codec && !record->iniSection.isEmpty(),
                     qPrintable(record->name));
        for (const zent::BlockId id : {zent::BlockId::Guard, zent::BlockId::ParameterByCode})
            QVERIFY(!zent::backedUpBlocks().contains(&zent::blockRecord(id)));
        QVERIFY(zent::backedUpBlocks().contains(&zent::blockRecord(zent::BlockId::LimitedMode)));
    }

    // The marker stands for a CR: a text whose ESC would spell or complete a marker would come
    // back changed, so the save is refused and names the row; any other ESC is kept.
    void rowWithEsc_isSavedWhenItReadsBackAsItIs_elseRefused_data()
    {
        const QString esc(QChar(27));
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("ESC alone") << QStringLiteral("a") + esc + QStringLiteral("b") << true;
        QTest::newRow("marker cut short") << QStringLiteral("a") + esc + QStringLiteral("+#13+b") << true;
        // Written as x, marker, +#13+, ESC, x. Reading from the left takes the marker first, and
        // the tail left over has no ESC in front, so the row comes back as it was.
        QTest::newRow("CR, then a marker's tail")
            << QStringLiteral("x\r+#13+") + esc + QStringLiteral("x") << true;
        QTest::newRow("the marker itself")
            << QStringLiteral("a") + LineBreakMarker + QStringLiteral("b") << false;
        // The CR's marker begins with the ESC that completes the head, so the file text would be
        // the same as for the CR and the tail above. Both would read back as that one, and this
        // row could not be told from it.
        QTest::newRow("a marker's head, then CR")
            << QStringLiteral("x") + esc + QStringLiteral("+#13+\rx") << false;
    }

    void rowWithEsc_isSavedWhenItReadsBackAsItIs_elseRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("esc.ini"));
        const QByteArray before = "[D004]\r\nPeriod=0300150\r\n";
        writeAll(path, before);
        RowTexts rows = readRows();
        rows[15] = text;
        QString error;
        QCOMPARE(saveSettingsFile(path, rows, &error), kept);
        if (kept) {
            QCOMPARE(load(path), std::optional<RowTexts>(rows));
            return;
        }
        QCOMPARE(error,
                 BackupTexts::RowsNotKept.arg(QStringLiteral("«%1»").arg(rowRecord(15).caption.trimmed())));
        QCOMPARE(readAll(path), before);
    }

    void failedSave_leavesTheOldFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.ini"));
        const QByteArray before = "[D004]\r\nPeriod=0300150\r\n[Mine]\r\nA=1\r\n";
        writeAll(path, before);
        RowTexts rows = readRows();
        rows[15] = QString(4000, QLatin1Char('x'));
        if (!FileSizeLimit::isSupported())
            QSKIP("this system cannot limit the size of the files a process writes");
        QString error;
        // Starts as true so that only a returned false passes. It lives outside the block because
        // the checks wait until the limit, which holds for the whole process, is gone.
        bool wasSaved = true;
        {
            // Every write past 1 KB fails, for root as well; the limit and its signal go with it.
            const FileSizeLimit limit(1024);
            wasSaved = saveSettingsFile(path, rows, &error);
        }
        QVERIFY(!wasSaved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.ini")});
    }

    void strangeFiles_loadWhatTheyCan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray binary;
        // 37 is odd, so i * 37 % 256 runs through all 256 byte values, 16 times in 4096 bytes:
        // NUL, CR, LF, [ and = are among them, and the bytes are the same in each run.
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 37) % 256));
        QTest::newRow("binary around a key") << binary + "\n[D004]\nPeriod=0300150\n" + binary;
        // The Period in the first line stands in no section and does not count; the second is
        // found because [D004 opens its section even without the bracket at the end.
        QTest::newRow("not an ini file")
            << QByteArray("<html><body>Period=0300150</body></html>\n[D004\nPeriod=0300150\n");
        // The length is passed because a plain C string would end at the NUL. 36 bytes reach to
        // the b behind it.
        QTest::newRow("NUL bytes in the value")
            << QByteArray("[D004]\nPeriod=0300150\n[D005]\nFTP=a\0b\n", 36);
        QTest::newRow("unclosed section line") << QByteArray("[D004\r\nPeriod=0300150\r\n");
        // Konfig is the key of row 14, and a key before the first section belongs to none, so row
        // 14 stays empty.
        QTest::newRow("keys before any section")
            << QByteArray("Period=0999999\nKonfig=03000121234350002V101\n[D004]\nPeriod=0300150\n");
        QTest::newRow("a line of 512 KB before the key")
            << QByteArray(qsizetype(512) * 1024, '=') + "\n[D004]\nPeriod=0300150\n";
    }
    void strangeFiles_loadWhatTheyCan()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("strange.ini"));
        writeAll(path, file);
        const RowTexts loaded = load(path).value();
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[14], QString());
    }

    // A file without any of the keys is not loaded, and not written into either.
    void filesWithoutAnyKey_areNotSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("keys without their sections")
            << QByteArray("Period=0300150\r\nKonfig=03000121234350002V101\r\nTelefon=8916123456710\r\n");
        QTest::newRow("other sections only") << QByteArray("[Station]\nName=KNS-7\n[D004]\nPeriode=1\n");
        QTest::newRow("a text") << QByteArray("Notes on the station KNS-7: period = 30 s\n");
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 37) % 256));
        QTest::newRow("binary") << binary;
    }
    void filesWithoutAnyKey_areNotSettingsFiles()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.ini"));
        writeAll(path, file);
        QString error;
        QVERIFY(!load(path, &error));
        QCOMPARE(error, BackupTexts::NotASettingsFile);
        // Nor is one saved into: only an empty file may become a settings file.
        const bool saved = saveSettingsFile(path, readRows(), &error);
        QCOMPARE(saved, file.isEmpty());
        if (!saved) {
            QCOMPARE(error, BackupTexts::NotASettingsFile);
            QCOMPARE(readAll(path), file);
        }
    }

    void savingIntoAFileWithDuplicates_changesTheCopyThatIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("twice.ini"));
        // Loading takes the first Period of the first D004, so a save has to change that one;
        // writing to a later copy would leave the old value in effect.
        writeAll(path, "[D004]\nPeriod=1\nPeriod=2\n[d004]\nPeriod=3\n");
        QString error;
        QVERIFY2(saveSettingsFile(path, readRows(), &error), qPrintable(error));
        const QByteArray saved = readAll(path);
        QVERIFY(saved.startsWith("[D004]\nPeriod=0300150\nPeriod=2\n[d004]\nPeriod=3\n"));
        QCOMPARE(load(path), std::optional<RowTexts>(readRows()));
    }

    // A file larger than a settings file can be is refused before it is read, and never written
    // over.
    void fiftyMegabytes_areRefusedUnreadAndNotWrittenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A valid key at the start: a loader that read just the first part would accept the
            // file, so the refusal has to come from the size.
            file.write("[D004]\nPeriod=0300150\n");
            QRandomGenerator random(7);
            QByteArray block(qsizetype(1024) * 1024, 0);
            for (int mb = 0; mb < 50; ++mb) {
                random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
                QCOMPARE(file.write(block), block.size());
            }
        }
        const qint64 size = QFileInfo(path).size();
        const long peakBefore = peakMemoryKb();
        QString error;
        QVERIFY(!load(path, &error));
        QCOMPARE(error, QStringLiteral("файл больше 1048576 байт, для файла настроек он слишком велик"));
        if (peakBefore >= 0)
            QVERIFY2(peakMemoryKb() - peakBefore < long(20) * 1024,
                     qPrintable(QStringLiteral("%1 kB more").arg(peakMemoryKb() - peakBefore)));
        QVERIFY(!saveSettingsFile(path, readRows(), &error));
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // The largest file taken loads whole, its last key included; one byte more is refused.
    void largestFile_loadsWholeAndOneByteMoreIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("largest.ini"));
        const QByteArray tail("[D009]\nTaimaut=045\n");
        QByteArray bytes("[Notes]\n");
        const QByteArray line = QByteArray(1023, 'z') + '\n';
        while (bytes.size() + line.size() + tail.size() <= IniFile::MaxFileBytes)
            bytes += line;
        // The loop stops when another line of 1024 bytes would not fit; LFs fill the gap exactly.
        // With a limit of 1048576, 8 bytes of head, 1023 lines and 19 bytes of tail leave 997.
        bytes += QByteArray(IniFile::MaxFileBytes - bytes.size() - tail.size(), '\n') + tail;
        QCOMPARE(bytes.size(), IniFile::MaxFileBytes);
        writeAll(path, bytes);
        QCOMPARE(load(path).value()[13], QStringLiteral("045"));
        QVERIFY(saveSettingsFile(path, readRows(), nullptr));
        QVERIFY(readAll(path).startsWith("[Notes]\nzzz"));

        writeAll(path, bytes + ';');
        QString error;
        QVERIFY(!load(path, &error));
        QCOMPARE(
            error,
            BackupTexts::FileTooLarge.arg(countedNoun(IniFile::MaxFileBytes, BackupTexts::BytesAfterMore)));
    }

    // What is not a regular file is neither read nor written: it is refused unopened (a FIFO would
    // keep the read waiting for ever, a save would put a plain file in its place) and stays as it was.
    void specialTargets_areRefusedUnopenedAndLeftAsTheyAre_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << FileTexts::NotARegularFile;
#ifdef Q_OS_UNIX
        // FIFOs, device nodes and symbolic links a user makes are POSIX's.
        QTest::newRow("fifo") << "fifo" << FileTexts::NotARegularFile;
        QTest::newRow("device") << "device" << FileTexts::NotARegularFile;
        QTest::newRow("link to a fifo") << "link to fifo" << FileTexts::NotARegularFile;
        QTest::newRow("link to nothing") << "link to nothing" << FileTexts::DanglingLink;
#endif
    }
    void specialTargets_areRefusedUnopenedAndLeftAsTheyAre()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("station.ini"));
        // What a link made by makeNode names.
        const QString aside = path + (kind == QLatin1String("link to fifo") ? ".fifo" : ".missing");
        if (!makeNode(kind, path))
            QSKIP(qPrintable(kind + QStringLiteral(" cannot be made here")));
        const FileState before = fileState(path);
        const FileState targetBefore = fileState(aside);
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        QString error;
        QVERIFY(!load(path, &error));
        QCOMPARE(error, reason);
        QCOMPARE(zent::settingsSaveProblem(path), std::optional<QString>(reason));
        QVERIFY(!saveSettingsFile(path, readRows(), &error));
        QCOMPARE(error, reason);
        QVERIFY2(fileState(path) == before, qPrintable(describe(fileState(path))));
        QVERIFY2(fileState(aside) == targetBefore, qPrintable(describe(fileState(aside))));
        // Neither a temporary file nor a lock file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
    }

    // A source without end is refused before anything is read from it: /dev/zero is no regular file.
    // A Windows named pipe has no file attributes, so Windows says it is not there.
    void endlessSource_isRefusedUnread()
    {
        const EndlessSource endless;
        QString error;
        QVERIFY(!load(endless.path(), &error));
#ifdef Q_OS_WIN
        QCOMPARE(error, BackupTexts::FileMissing);
#else
        QCOMPARE(error, FileTexts::NotARegularFile);
#endif
    }

#ifdef Q_OS_UNIX
    // A save through a link replaces the file the link names, in place: the link stays, and the file
    // keeps its mode, its owner and its group (saved by root, it does not become root's).
    void saveThroughALink_replacesItsTargetKeepingModeOwnerAndGroup()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("station.ini"));
        const QString link = dir.filePath(QStringLiteral("current.ini"));
        writeAll(target, "[D004]\nPeriod=1\n");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, link));
        // Another user's file, where this process may give it away (root).
        const bool givenAway = changeOwner(target, OtherUser);
        const FileState before = fileState(target);

        QString error;
        QVERIFY2(saveSettingsFile(link, readRows(), &error), qPrintable(error));
        QCOMPARE(fileState(link).kind, QStringLiteral("link"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        const FileState after = fileState(target);
        QCOMPARE(after.kind, QStringLiteral("file"));
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.owner, before.owner);
        QCOMPARE(after.group, before.group);
        if (givenAway)
            QCOMPARE(after.owner, OtherUser);
        QCOMPARE(load(target).value()[12], QStringLiteral("0300150"));
    }
#endif

    // The file holds the FTP and APN passwords: a new one is for its owner only; a file saved over
    // keeps the permissions it had.
    void permissions_newFileForTheOwnerOnlyReplacedFileKeepsItsOwn()
    {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("new.ini"));
        QVERIFY(saveSettingsFile(fresh, readRows(), nullptr));
        QVERIFY(isOwnerOnly(fresh));

        const QString shared = dir.filePath(QStringLiteral("shared.ini"));
        writeAll(shared, "[D004]\nPeriod=1\n");
        QVERIFY(letOthersRead(shared));
        const QString access = accessOf(shared);
        QVERIFY(saveSettingsFile(shared, readRows(), nullptr));
        QCOMPARE(accessOf(shared), access);
        QCOMPARE(load(shared).value()[12], QStringLiteral("0300150"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc file is included below because the
// class with Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
