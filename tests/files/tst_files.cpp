// What every file the tool reads or writes goes through: only regular files are opened or replaced,
// never waited on; saves are whole, keep what they replace and make new files their owner's only;
// one writer at a time holds a file's lock.
#include "fileaccess.h"
#include "files/atomicsave.h"
#include "files/filelock.h"
#include "files/filetarget.h"
#include "files/filetexts.h"
#include "files/ownerfile.h"
#include "filestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class TestFiles : public QObject {
    Q_OBJECT
private slots:
    // A FIFO, a device, a folder or a link to nothing is refused at once by every way in, and stays.
    void nodesThatAreNoRegularFile_areRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << FileTexts::NotARegularFile;
#ifdef Q_OS_UNIX
        // FIFOs, device nodes and symbolic links a user makes are POSIX's.
        QTest::newRow("fifo") << "fifo" << FileTexts::NotARegularFile;
        QTest::newRow("device") << "device" << FileTexts::NotARegularFile;
        QTest::newRow("link to nothing") << "link to nothing" << FileTexts::DanglingLink;
#endif
    }
    void nodesThatAreNoRegularFile_areRefusedWithoutWaiting()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("traffic.txt"));
        if (!makeNode(kind, path))
            QSKIP(qPrintable(kind + QStringLiteral(" cannot be made here")));
        const FileState before = fileState(path);
        QString error;
        QVERIFY(!saveAtomically(path, "text\n", QIODevice::Text, &error));
        QCOMPARE(error, reason);
        // Not even a lock file is made beside it.
        QVERIFY(!FileLock(path).lock(&error, 0));
        QCOMPARE(error, reason);
        for (const QIODevice::OpenMode mode :
             {QIODevice::OpenMode(QIODevice::ReadOnly), QIODevice::WriteOnly | QIODevice::Truncate,
              QIODevice::WriteOnly | QIODevice::Append}) {
            QFile file;
            QVERIFY(!openRegularFile(file, path, mode, &error));
            QCOMPARE(error, reason);
        }
        QVERIFY2(fileState(path) == before, qPrintable(describe(fileState(path))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QStringLiteral("traffic.txt")});
    }

    // A new file is its owner's only; a file saved over or written into keeps its mode.
    void newFilesAreTheOwnersOnly_existingOnesKeepTheirMode()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.txt"));
        QVERIFY(saveAtomically(saved, "one\n", {}, nullptr));
        QVERIFY(isOwnerOnly(saved));
        const QString opened = dir.filePath(QStringLiteral("opened.csv"));
        {
            QFile file;
            QVERIFY(openRegularFile(file, opened, QIODevice::WriteOnly | QIODevice::Truncate, nullptr));
            QCOMPARE(file.write("a;b\r\n"), 5);
        }
        QVERIFY(isOwnerOnly(opened));

        for (const QString &path : {saved, opened})
            QVERIFY(letOthersRead(path));
        const QString shared = accessOf(saved);
        QCOMPARE(accessOf(opened), shared);
        QVERIFY(saveAtomically(saved, "two\n", {}, nullptr));
        {
            QFile file;
            QVERIFY(openRegularFile(file, opened, QIODevice::WriteOnly | QIODevice::Truncate, nullptr));
            QCOMPARE(file.write("c\r\n"), 3);
        }
        for (const QString &path : {saved, opened})
            QCOMPARE(accessOf(path), shared);
        QCOMPARE(fileState(saved).bytes, QByteArray("two\n"));
        // Truncate empties the file it writes into.
        QCOMPARE(fileState(opened).bytes, QByteArray("c\r\n"));
    }

#ifdef Q_OS_UNIX
    // A save through a link replaces the file the link names in place, with its owner kept (a
    // Windows shortcut made by QFile::link is a file of its own, not a link the system follows).
    void saveThroughALink_keepsTheLinkAndTheTargetsOwner()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("log.txt"));
        const QString link = dir.filePath(QStringLiteral("latest.txt"));
        writeAll(target, "old\n");
        QVERIFY(QFile::link(target, link));
        const bool givenAway = changeOwner(target, OtherUser);
        const FileState before = fileState(target);
        QString error;
        QVERIFY2(saveAtomically(link, "new\n", {}, &error), qPrintable(error));
        QCOMPARE(fileState(link).kind, QStringLiteral("link"));
        const FileState after = fileState(target);
        QCOMPARE(after.bytes, QByteArray("new\n"));
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.owner, givenAway ? OtherUser : before.owner);
        QCOMPARE(after.group, before.group);
    }
#endif

    // The folders the tool makes for itself are its owner's only, down from the first one missing;
    // a folder above that was there already is left alone.
    void ownFolder_newLevelsAndItselfForTheOwnerOnly()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkdir(existing));
        const QString aboveBefore = accessOf(existing);
        const QString logs = existing + QStringLiteral("/ZENT/progzent/logs");
        QString error;
        QVERIFY2(zent::makeOwnFolder(logs, &error), qPrintable(error));
        QVERIFY(QFileInfo(logs).isDir());
        QCOMPARE(accessOf(existing), aboveBefore);
        writeAll(dir.filePath(QStringLiteral("plain")), "x");
        QVERIFY(!zent::makeOwnFolder(dir.filePath(QStringLiteral("plain")), &error));
        for (const QString &folder :
             {existing + QStringLiteral("/ZENT"), existing + QStringLiteral("/ZENT/progzent"), logs})
            QVERIFY2(isOwnerOnlyFolder(folder), qPrintable(folder + QLatin1Char(' ') + accessOf(folder)));
#ifdef Q_OS_UNIX
        // A folder made by an older version is made private when it is the tool's own. (Wine keeps
        // no access list set on a folder that exists, so this is read back on POSIX only.)
        QVERIFY(QFile::setPermissions(logs, QFile::Permissions(0x7755)));
        QVERIFY(zent::makeOwnFolder(logs, &error));
        QVERIFY(isOwnerOnlyFolder(logs));
#endif
    }

    // Within one process the lock is shared; the lock file, its owner's only, goes with the last user.
    void lock_isSharedWithinTheProcess_andRemovedWhenLetGo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("station.ini"));
        const QString lockPath = FileLock::lockPathOf(path);
        QCOMPARE(lockPath, QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/station.ini.lock"));
        {
            FileLock outer(path);
            QString error;
            QVERIFY2(outer.lock(&error, 0), qPrintable(error));
            QVERIFY(isOwnerOnly(lockPath));
            {
                FileLock inner(path);
                QVERIFY(inner.lock(&error, 0));
            }
            QVERIFY(QFile::exists(lockPath));
        }
        QVERIFY(!QFile::exists(lockPath));
    }

    // A lock another program holds is waited for, then refused naming the program; the same file
    // reached through a link has the same lock.
    void lockHeldElsewhere_isWaitedForThenRefusedNamingTheHolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("station.ini"));
        writeAll(path, "[D004]\nPeriod=0300150\n");
        QString reached = path;
#ifdef Q_OS_UNIX
        reached = dir.filePath(QStringLiteral("current.ini"));
        QVERIFY(QFile::link(path, reached));
#endif
        QLockFile other(FileLock::lockPathOf(path));
        QVERIFY(other.lock());
        qint64 pid = 0;
        QString host;
        QString program;
        QVERIFY(other.getLockInfo(&pid, &host, &program));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        FileLock lock(reached);
        QString error;
        QVERIFY(!lock.lock(&error, 300));
        QCOMPARE(error, FileTexts::Locked.arg(program).arg(pid).arg(host));
        other.unlock();
        QVERIFY2(lock.lock(&error, 0), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
