// The settings file: the 21 row texts in an INI file kept the way Windows profile strings keep it.
#include "backup/inifile.h"
#include "backup/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

const QChar CR(13);
const QString Marker = QChar(27) + QStringLiteral("+#13+") + QChar(27);
const QString Phones = QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r"
                                      "0000000000000\r");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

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
    for (int entry = 2; entry <= 9; ++entry)
        rows[std::size_t(entry)] = QString::number(entry - 1) + QStringLiteral("202020.0000.0018.0002.0");
    rows[10] = QStringLiteral("910100000");
    rows[11] = QStringLiteral("900001111");
    rows[12] = QStringLiteral("0300150");
    rows[13] = QStringLiteral("045");
    rows[14] = QStringLiteral("03000121234350002V101");
    rows[15] = QStringLiteral("<ftp><enable>1\r<folder>/upload\r<pass>zent-pass\r</ftp>");
    rows[16] = Phones;
    rows[17] = QStringLiteral("10100101");
    rows[18] = QStringLiteral("01160005001000150");
    rows[19] = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r</ntp>");
    rows[20] = QStringLiteral("1016035000500200060020100503007");
    rows[21] = QStringLiteral("1");
    return rows;
}

// The most memory this process has held so far.
long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void markers_replaceEveryCrBothWays()
    {
        const QString text = QStringLiteral("a\r\rb\r");
        QCOMPARE(StrokaInIni(text), QStringLiteral("a") + Marker + Marker + QStringLiteral("b") + Marker);
        QCOMPARE(StrokaOutIni(StrokaInIni(text)), text);
        // A marker cut short is no marker.
        QCOMPARE(StrokaOutIni(QChar(27) + QStringLiteral("+#13+")), QChar(27) + QStringLiteral("+#13+"));
    }

    void roundTrip_givesBackEveryRowText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kns7.ini"));
        RowTexts rows = readRows();
        rows[13].clear();
        QString error;
        QVERIFY2(saveSettingsFile(path, rows, &error), qPrintable(error));
        QCOMPARE(loadSettingsFile(path), rows);
    }

    void newFile_isCp1251WithCrLfInTableOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.ini"));
        RowTexts rows = readRows();
        rows[13].clear();
        rows[21] = QStringLiteral("Насос 1");
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.contains("\n\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        const QList<QByteArray> lines = bytes.split('\n');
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
        QCOMPARE(lines.size(), 34);  // the last line end leaves one empty piece
    }

    void loading_dropsCrAtTheEndExceptForThePhoneRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cr.ini"));
        RowTexts rows;
        rows[12] = QStringLiteral("0300150\r");
        rows[16] = QStringLiteral("8916123456710\r");
        rows[19] = QStringLiteral("  \r<ntp>\r</ntp>\r ");
        QVERIFY(saveSettingsFile(path, rows, nullptr));
        const RowTexts loaded = loadSettingsFile(path);
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[16], QStringLiteral("8916123456710\r"));
        QCOMPARE(loaded[19], QStringLiteral("<ntp>\r</ntp>"));
        QCOMPARE(loaded[1], QString());
    }

    void missingFile_givesEmptyRowsAndALoneCrForThePhones()
    {
        QTemporaryDir dir;
        const RowTexts loaded = loadSettingsFile(dir.filePath(QStringLiteral("none.ini")));
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QCOMPARE(loaded[std::size_t(entry)], entry == 16 ? QString(CR) : QString());
    }

    void reading_matchesNamesWithoutCaseAndTrimsValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("CRLF") << QByteArray("[d004]\r\n  PERIOD =  0300150  \r\n[D007]\r\nustirovka=a=b\r\n");
        QTest::newRow("LF") << QByteArray("[d004]\n  PERIOD =  0300150  \n[D007]\nustirovka=a=b\n");
        QTest::newRow("no final line end") << QByteArray("[D007]\nustirovka=a=b\n[ D004 ]\nPeriod=0300150");
        QTest::newRow("first section and key win")
            << QByteArray("[D004]\nperiod=0300150\nPeriod=1\n[D007]\nustirovka=a=b\n[D004]\nPeriod=2\n");
    }
    void reading_matchesNamesWithoutCaseAndTrimsValues()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hand.ini"));
        writeAll(path, file);
        const RowTexts loaded = loadSettingsFile(path);
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[1], QStringLiteral("a=b"));
    }

    void savingIntoAFile_keepsOtherLinesAndUpdatesKeysWhereTheyStand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mixed.ini"));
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
        QVERIFY(after.contains("Kanal10=900001111\n[Other]\nPeriod=not ours\n[D001]\nTelefon=8916123456710"));
        QVERIFY(after.endsWith("[D012]\nKORAL-PC=1016035000500200060020100503007\n"));
        QVERIFY(!after.contains('\r'));
        QCOMPARE(loadSettingsFile(path), rows);
    }

    void failedSave_leavesTheOldFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.ini"));
        const QByteArray before = "[D004]\r\nPeriod=0300150\r\n[Mine]\r\nA=1\r\n";
        writeAll(path, before);
        RowTexts rows = readRows();
        rows[15] = QString(4000, QLatin1Char('x'));
        // A file size limit makes every write past 1 KB fail, for root as well.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        QString error;
        const bool saved_ok = saveSettingsFile(path, rows, &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!saved_ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.ini")});
    }

    void strangeFiles_loadWhatTheyCan_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 37) % 256));
        QTest::newRow("binary around a key") << binary + "\n[D004]\nPeriod=0300150\n" + binary;
        QTest::newRow("not an ini file")
            << QByteArray("<html><body>Period=0300150</body></html>\n[D004\nPeriod=0300150\n");
        QTest::newRow("NUL bytes in the value")
            << QByteArray("[D004]\nPeriod=0300150\n[D005]\nFTP=a\0b\n", 36);
        QTest::newRow("unclosed section line") << QByteArray("[D004\r\nPeriod=0300150\r\n");
        QTest::newRow("keys before any section")
            << QByteArray("Period=0999999\nKonfig=03000121234350002V101\n[D004]\nPeriod=0300150\n");
        QTest::newRow("a line of 4 MB before the key")
            << QByteArray(4 * 1024 * 1024, '=') + "\n[D004]\nPeriod=0300150\n";
    }
    void strangeFiles_loadWhatTheyCan()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("strange.ini"));
        writeAll(path, file);
        const RowTexts loaded = loadSettingsFile(path);
        QCOMPARE(loaded[12], QStringLiteral("0300150"));
        QCOMPARE(loaded[14], QString());
    }

    void fileWithoutSections_givesEmptyRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("flat.ini"));
        writeAll(path, "Period=0300150\r\nKonfig=03000121234350002V101\r\nTelefon=8916123456710\r\n");
        const RowTexts loaded = loadSettingsFile(path);
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QCOMPARE(loaded.at(std::size_t(entry)), entry == 16 ? QString(CR) : QString());
    }

    void savingIntoAFileWithDuplicates_changesTheCopyThatIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("twice.ini"));
        writeAll(path, "[D004]\nPeriod=1\nPeriod=2\n[d004]\nPeriod=3\n");
        QString error;
        QVERIFY2(saveSettingsFile(path, readRows(), &error), qPrintable(error));
        const QByteArray saved = readAll(path);
        QVERIFY(saved.startsWith("[D004]\nPeriod=0300150\nPeriod=2\n[d004]\nPeriod=3\n"));
        QCOMPARE(loadSettingsFile(path), readRows());
    }

    // Files of 50 MB: what lies within the first 16 MB loads, and memory stays bounded however
    // the bytes fall into lines.
    void fiftyMegabytes_loadInPartInBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<char>("filler");  // 0: random bytes
        QTest::addColumn<int>("lineLength");
        QTest::addColumn<QString>("period");
        const QByteArray key("[D004]\nPeriod=0300150\n");
        QTest::newRow("binary") << QByteArray() << char(0) << 0 << QString();
        QTest::newRow("key, then binary") << key << char(0) << 0 << QStringLiteral("0300150");
        QTest::newRow("key, then one line") << key << 'x' << 0 << QStringLiteral("0300150");
        const QByteArray open("[D004]\nPeriod=");
        QTest::newRow("key in a 50 MB value")
            << open << '7' << 0 << QString(IniFile::MaxFileBytes - open.size(), QLatin1Char('7'));
        QTest::newRow("key, then short lines") << key << '=' << 40 << QStringLiteral("0300150");
    }
    void fiftyMegabytes_loadInPartInBoundedMemory()
    {
        QFETCH(QByteArray, head);
        QFETCH(char, filler);
        QFETCH(int, lineLength);
        QFETCH(QString, period);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(head);
            QRandomGenerator random(7);
            QByteArray block(1024 * 1024, filler);
            for (int mb = 0; mb < 50; ++mb) {
                if (filler == 0)
                    random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
                else if (lineLength > 0)
                    for (qsizetype at = lineLength; at < block.size(); at += lineLength + 1)
                        block[at] = '\n';
                QCOMPARE(file.write(block), block.size());
            }
        }
        const long peakBefore = peakMemoryKb();
        const RowTexts loaded = loadSettingsFile(path);
        QVERIFY(loaded[12] == period);
        // Reading all of it would take ten times its size; a 16 MB cut of it less than 200 MB.
        QVERIFY2(peakMemoryKb() - peakBefore < 300 * 1024,
                 qPrintable(QStringLiteral("%1 kB more").arg(peakMemoryKb() - peakBefore)));
        QString error;
        QVERIFY(!saveSettingsFile(path, readRows(), &error));
    }

    void hugeFile_isReadInPartAndNeverWrittenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[D004]\nPeriod=0300150\n[Junk]\n");
            const QByteArray line(1023, 'z');
            for (qint64 written = 0; written <= IniFile::MaxFileBytes; written += 1024)
                file.write(line + '\n');
        }
        const qint64 size = QFileInfo(path).size();
        QCOMPARE(loadSettingsFile(path)[12], QStringLiteral("0300150"));
        QString error;
        QVERIFY(!saveSettingsFile(path, readRows(), &error));
        QCOMPARE(QFileInfo(path).size(), size);
        QVERIFY(readAll(path).startsWith("[D004]\nPeriod=0300150\n[Junk]\nzzz"));
    }

    void directoryInPlaceOfTheFile_isNotAFileToSaveOrLoad()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!saveSettingsFile(dir.path(), readRows(), &error));
        QCOMPARE(loadSettingsFile(dir.path())[12], QString());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
