// The log kept on disk: one file a day with the date and time in milliseconds, old files removed,
// a folder that cannot be written reported as a failure.
#include "fileaccess.h"
#include "filestate.h"
#include "log/dailylog.h"
#include "textlines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// Gives a null string when the file cannot be opened, so a missing file fails the comparison with
// the expected text. Line ends are read as they are on disk, without translation.
QString contents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Leaves an empty file behind. A failed QVERIFY marks the test as failed but returns just from
// this helper, not from its caller.
void touch(const QString &fileName)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class TestDailyLog : public QObject {
    Q_OBJECT
private slots:
    void append_writesEachLineWithDateAndMillisecondsIntoTheFileOfItsDay()
    {
        QTemporaryDir dir;
        DailyLog log(dir.path() + QStringLiteral("/logs"));
        const QDateTime evening(QDate(2026, 12, 15), QTime(23, 59, 59, 7));
        QVERIFY(log.append(QStringLiteral("Порт открыт  /dev/ttyUSB0"), evening));
        QVERIFY(log.append(QStringLiteral("$ZESV\r\nверсия 1.2"), evening.addMSecs(1)));
        // The next day's line goes into the next day's file.
        QVERIFY(log.append(QStringLiteral("Порт закрыт"), evening.addMSecs(993)));

        QCOMPARE(contents(log.fileFor(QDate(2026, 12, 15))),
                 withNativeLineEnds(QStringLiteral("2026-12-15 23:59:59.007 Порт открыт  /dev/ttyUSB0\n"
                                                   "2026-12-15 23:59:59.008 $ZESV\n    версия 1.2\n")));
        QCOMPARE(contents(dir.path() + QStringLiteral("/logs/progzent-2026-12-16.log")),
                 withNativeLineEnds(QStringLiteral("2026-12-16 00:00:00.000 Порт закрыт\n")));
    }

    void append_toAnExistingFileKeepsWhatItHeld()
    {
        QTemporaryDir dir;
        const QDateTime when(QDate(2026, 1, 2), QTime(8, 0));
        DailyLog(dir.path()).append(QStringLiteral("первый запуск"), when);
        DailyLog(dir.path()).append(QStringLiteral("второй запуск"), when.addSecs(60));
        QCOMPARE(contents(DailyLog(dir.path()).fileFor(when.date())),
                 withNativeLineEnds(QStringLiteral(
                     "2026-01-02 08:00:00.000 первый запуск\n2026-01-02 08:01:00.000 второй запуск\n")));
    }

    // The log holds whole answers with phone numbers: the folder and the files are the user's only,
    // and those an older version made readable by everyone become so when opened.
    void append_keepsFolderAndFileForTheOwnerOnly_alsoThoseMadeBefore()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/logs");
        const QDateTime when(QDate(2026, 1, 2), QTime(8, 0));
        DailyLog log(folder);
        QVERIFY(log.append(QStringLiteral("8916123456710"), when));
        QVERIFY(isOwnerOnlyFolder(folder));
        QVERIFY(isOwnerOnly(log.fileFor(when.date())));

        const QString older = log.fileFor(when.date().addDays(1));
        touch(older);
        QVERIFY(QFile::setPermissions(older, QFile::Permissions(0x6644)));
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
        QVERIFY(DailyLog(folder).append(QStringLiteral("строка"), when.addDays(1)));
        QVERIFY(isOwnerOnlyFolder(folder));
        QVERIFY(isOwnerOnly(older));
    }

#ifdef Q_OS_UNIX
    // Something that is no file in place of the day's file is not written into: a FIFO would keep
    // the window waiting for ever.
    void append_toAFifoInPlaceOfTheFileFailsAtOnce()
    {
        QTemporaryDir dir;
        const DailyLog log(dir.path());
        const QDate day(2026, 1, 2);
        if (!makeFifo(log.fileFor(day)))
            QSKIP("no FIFO can be made here");
        QVERIFY(!DailyLog(dir.path()).append(QStringLiteral("строка"), QDateTime(day, QTime(8, 0))));
        QCOMPARE(fileState(log.fileFor(day)).kind, QStringLiteral("fifo"));
    }
#endif

    void append_intoAFolderThatCannotBeMadeFails()
    {
        QTemporaryDir dir;
        touch(dir.path() + QStringLiteral("/file"));
        // A folder cannot be made beneath a regular file, whatever rights the user has, so the
        // failure does not depend on who runs the test.
        DailyLog log(dir.path() + QStringLiteral("/file/logs"));
        QVERIFY(!log.append(QStringLiteral("строка")));
    }

    void removeOld_removesOnlyLogFilesOlderThanThirtyDays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        QTest::newRow("today") << QStringLiteral("progzent-2026-12-15.log") << true;
        // The thirtieth day still counts as kept: 15 December less 30 days is 15 November, and 14
        // November is the first to go.
        QTest::newRow("30 days ago") << QStringLiteral("progzent-2026-11-15.log") << true;
        QTest::newRow("31 days ago") << QStringLiteral("progzent-2026-11-14.log") << false;
        QTest::newRow("a year ago") << QStringLiteral("progzent-2025-12-15.log") << false;
        QTest::newRow("not a log file") << QStringLiteral("progzent-2020-01-01.txt") << true;
        // The digits are in the right places, but there is no month 13, so the name gives no date
        // and the file stays.
        QTest::newRow("not a date") << QStringLiteral("progzent-2020-13-40.log") << true;
        QTest::newRow("month in one digit") << QStringLiteral("progzent-2020-1-01.log") << true;
        QTest::newRow("another program's") << QStringLiteral("other-2020-01-01.log") << true;
        // The name has to match to its very end, so an added suffix protects the file.
        QTest::newRow("a copy") << QStringLiteral("progzent-2020-01-01.log.bak") << true;
    }
    void removeOld_removesOnlyLogFilesOlderThanThirtyDays()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        touch(dir.filePath(name));
        DailyLog log(dir.path());
        // The file was made a moment ago, so its age can come just from the date in its name. The
        // result is the number of files removed.
        QCOMPARE(log.removeOld(QDate(2026, 12, 15)), kept ? 0 : 1);
        QCOMPARE(QFile::exists(dir.filePath(name)), kept);
    }
};

QTEST_GUILESS_MAIN(TestDailyLog)
#include "tst_dailylog.moc"
