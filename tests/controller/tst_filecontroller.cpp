// A settings file played as a controller, in the core: each row's read answered from the file as a
// controller holding that block answers it, a write changing only its own row of what is on disk
// then, what cannot be saved or is missing, the commands only a controller carries out, and the
// port that answers through the event loop.
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "blocks/blockcatalogue.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "controller/controllermodel.h"
#include "controller/controllertexts.h"
#include "controller/fileblockstore.h"
#include "controller/memoryblockstore.h"
#include "controller/portchooser.h"
#include "controller/sampleblocks.h"
#include "fakeportio.h"
#include "fileaccess.h"
#include "files/filelock.h"
#include "files/filetexts.h"
#include "samplerows.h"
#include "filesizelimit.h"
#include "link/linktexts.h"
#include "link/wiretext.h"
#include "link/zentlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// A command line as the tool writes it, without the LF.
QString line(const QString &command)
{
    // The checksum is computed over the command alone and appended. The model takes lines in this
    // form; the port tests below add the LF as well, because they send wire bytes.
    return command + checksum(command);
}

// The file's mode: owner, group and others.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // Replaces whatever the file held and writes the bytes as they are, with no translation of
    // line ends. A short write counts as failure, just like a file that can't be opened.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// Most tests put a ControllerModel on a FileBlockStore and call reply() directly. The later ones
// go through PortChooser or ZentLink, where answers arrive only once the event loop runs. Every
// test starts from the sample rows saved at m_path.
class TestFileController : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("station.ini"));
        // A save keeps the mode of an existing file, so the old one is removed first. Otherwise a
        // mode or content left by an earlier test would carry over into this one.
        QFile::remove(m_path);
        QString error;
        QVERIFY2(saveSettingsFile(m_path, sampleRows(), &error), qPrintable(error));
    }

    void readRequest_isAnsweredAsAControllerHoldingTheRowsBlock_data()
    {
        QTest::addColumn<int>("entry");
        // Entries count from 1 up to and including BulkRowCount, and the same number indexes the
        // rows that rowsOf() returns.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QTest::newRow(qPrintable(rowRecord(entry).name)) << entry;
    }
    void readRequest_isAnsweredAsAControllerHoldingTheRowsBlock()
    {
        QFETCH(int, entry);
        // The demo, holding the same sample blocks in memory, serves as the reference: no expected
        // answers are written out here, so a change to the samples needs no change to this test.
        MemoryBlockStore memory(sampleBlocks());
        ControllerModel demo(memory);
        FileBlockStore file(m_path);
        ControllerModel fromFile(file);
        const QString request = line(readRequest(entry));
        const ControllerReply reply = fromFile.reply(request);
        // An ordinary read is answered from the file alone and leaves nothing for the log.
        QVERIFY(!reply.needsController);
        QVERIFY(reply.notes.isEmpty());
        // The very bytes a controller sends, module checksum included.
        QCOMPARE(ControllerModel::wireLine(reply.answer),
                 ControllerModel::wireLine(demo.reply(request).answer));
    }

    void write_changesOnlyItsRow_ofTheFileAsItIsNow()
    {
        FileBlockStore store(m_path);
        ControllerModel model(store);
        // Another program writes a row after the model was made: it stays.
        RowTexts rows = rowsOf(m_path);
        // The model already exists at this point. Had the store kept the rows from its
        // construction and written those back, this "090" would be lost.
        rows[entryOf(BlockId::LevelTimeout)] = QStringLiteral("090");
        QString error;
        QVERIFY(saveSettingsFile(m_path, rows, &error));

        const ControllerReply reply =
            model.reply(line(writeCommand(entryOf(BlockId::Period), QStringLiteral("0600300"))));
        // The answer to a successful write repeats the command's letters and data after a '$'.
        QCOMPARE(reply.answer, QStringLiteral("$ZESE0600300"));
        // A saved block is reported by exactly one blue line, which names the file and the block.
        QCOMPARE(reply.notes.size(), 1);
        QCOMPARE(reply.notes.first().color, Colors::Blue);
        QCOMPARE(reply.notes.first().text,
                 ControllerTexts::BlockSaved.arg(QDir::toNativeSeparators(m_path),
                                                 rowRecord(entryOf(BlockId::Period)).caption.trimmed()));
        // Applies the model's write to the expected rows, so the comparison covers the whole file:
        // both changes present and every other row as it was.
        rows[entryOf(BlockId::Period)] = QStringLiteral("0600300");
        QCOMPARE(rowsOf(m_path), rows);
        // The next read answers with what was written.
        QCOMPARE(model.reply(line(QStringLiteral("!ZESe"))).answer, QStringLiteral("$ZESe0600300"));
    }

    void phoneSlotWrite_changesOneRecordOfThePhoneRow()
    {
        FileBlockStore store(m_path);
        ControllerModel model(store);
        // After "!ZESF" comes the slot, 3, and then the record, 8351222334401. The answer repeats
        // the slot but not the record.
        const ControllerReply reply = model.reply(line(QStringLiteral("!ZESF38351222334401")));
        QCOMPARE(reply.answer, QStringLiteral("$ZESF3"));
        // The phone row is one text with its records separated by CR (character 13). Slots count
        // from 1 and the list from 0, so slot 3 is found at index 2.
        const QStringList records = rowsOf(m_path)[zent::PhoneEntry].split(QChar(13));
        QCOMPARE(records.value(2), QStringLiteral("8351222334401"));
        QCOMPARE(records.value(0), sampleRows()[zent::PhoneEntry].split(QChar(13)).value(0));
    }

    void write_keepsTheFilesMode_andANewFileIsTheOwnersOnly()
    {
        // Gives the file a mode wider than that of a new one. If saving replaced the file without
        // carrying its mode over, the comparison after the write would show it.
        QVERIFY(letOthersRead(m_path));
        const QString access = accessOf(m_path);
        FileBlockStore store(m_path);
        ControllerModel model(store);
        QCOMPARE(model.reply(line(QStringLiteral("!ZESX0"))).answer, QStringLiteral("$ZESX0"));
        QCOMPARE(accessOf(m_path), access);

        const QString fresh = m_dir.filePath(QStringLiteral("new.ini"));
        QString error;
        // Creating a file is a separate step from opening one: a store on a missing path does not
        // stand in for it, as the tests for missing and deleted files show.
        QVERIFY2(FileBlockStore::create(fresh, &error), qPrintable(error));
        QVERIFY(isOwnerOnly(fresh));
        // A settings file holding no blocks: it opens, and every read answers "no data".
        QVERIFY(FileBlockStore::canOpen(fresh, &error));
        FileBlockStore empty(fresh);
        ControllerModel emptyModel(empty);
        QCOMPARE(emptyModel.reply(line(QStringLiteral("!ZESe"))).answer, QStringLiteral("$ZESZ"));
    }

    // A file made empty, or one whose keys hold nothing, opens as a settings file without blocks:
    // every read answers "no data" and names the block, and a write makes the block.
    void blankFileOrBlankRows_answerNoData_andAWriteFillsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Three degrees of blank: no bytes, only white space, and keys that are present with
        // nothing or only spaces after the '='. All three must behave alike.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("blanks and line ends") << QByteArray("\r\n  \n\t\n");
        QTest::newRow("keys without values") << QByteArray("[D004]\r\nPeriod=\r\n[D009]\r\nTaimaut=  \r\n");
    }
    void blankFileOrBlankRows_answerNoData_andAWriteFillsThem()
    {
        QFETCH(QByteArray, bytes);
        // Overwrites the sample file that init() saved, so none of its blocks remain.
        QVERIFY(writeBytes(m_path, bytes));
        QString error;
        QVERIFY2(FileBlockStore::canOpen(m_path, &error), qPrintable(error));
        FileBlockStore store(m_path);
        ControllerModel model(store);
        for (const int entry : {int(entryOf(BlockId::Period)), int(entryOf(BlockId::LevelTimeout))}) {
            const ControllerReply reply = model.reply(line(readRequest(entry)));
            // "$ZESZ" is the answer without data. A refused write gets the same one, so only the
            // note tells the two cases apart.
            QCOMPARE(reply.answer, QStringLiteral("$ZESZ"));
            QCOMPARE(reply.notes.size(), 1);
            QCOMPARE(reply.notes.first().text,
                     ControllerTexts::BlockMissing.arg(QDir::toNativeSeparators(m_path),
                                                       rowRecord(entry).caption.trimmed()));
        }
        // A write needs no existing block: the row is created in the blank file and then holds
        // exactly the data sent.
        QCOMPARE(model.reply(line(writeCommand(entryOf(BlockId::Period), QStringLiteral("0600300")))).answer,
                 QStringLiteral("$ZESE0600300"));
        QCOMPARE(rowsOf(m_path)[entryOf(BlockId::Period)], QStringLiteral("0600300"));
    }

    // A write waits for another program that holds the file, and is refused naming it when that
    // takes too long; the file stays as it was.
    void write_whileAnotherProgramHoldsTheFile_isRefusedNamingIt()
    {
        // Takes the very lock the store needs for writing, at the path FileLock gives for this
        // file. It is released when the variable goes out of scope, so later tests can write
        // again.
        QLockFile other(zent::FileLock::lockPathOf(m_path));
        QVERIFY(other.lock());
        qint64 pid = 0;
        QString host;
        QString program;
        // The holder is this test process. Its process id, host and program name are read back
        // from the lock to build the message expected below.
        QVERIFY(other.getLockInfo(&pid, &host, &program));
        QCOMPARE(program, QCoreApplication::applicationName());
        const QByteArray before = fileContents(m_path);
        FileBlockStore store(m_path);
        ControllerModel model(store);
        const ControllerReply reply =
            model.reply(line(writeCommand(entryOf(BlockId::Period), QStringLiteral("0600300"))));
        QCOMPARE(reply.answer, QStringLiteral("$ZESZ"));
        QCOMPARE(reply.notes.size(), 1);
        // Red marks a write that did not happen, where a saved block is logged in blue. The text
        // gives the file, the block and then the reason.
        QCOMPARE(reply.notes.first().color, Colors::Red);
        QCOMPARE(reply.notes.first().text,
                 ControllerTexts::BlockNotSaved.arg(QDir::toNativeSeparators(m_path),
                                                    rowRecord(entryOf(BlockId::Period)).caption.trimmed(),
                                                    zent::FileTexts::Locked.arg(program).arg(pid).arg(host)));
        // A refused write must leave every byte alone, so the raw contents are compared and not
        // just the rows read from them.
        QCOMPARE(fileContents(m_path), before);
    }

    void write_thatCannotBeSaved_isRefused_andTheFileStaysAsItWas()
    {
        if (!FileSizeLimit::isSupported())
            QSKIP("no file size limit on this system");
        const QByteArray before = fileContents(m_path);
        FileBlockStore store(m_path);
        ControllerModel model(store);
        ControllerReply reply;
        {
            // Sixteen bytes are far too few for the settings file, so the save must fail. The
            // inner block confines the limit to this one write and ends it before the results are
            // examined.
            const FileSizeLimit limit(16);
            reply = model.reply(line(writeCommand(entryOf(BlockId::Period), QStringLiteral("0600300"))));
        }
        QCOMPARE(reply.answer, QStringLiteral("$ZESZ"));
        QCOMPARE(reply.notes.size(), 1);
        QCOMPARE(reply.notes.first().color, Colors::Red);
        // The reason may come from the system and isn't known here. Filling it with an empty text
        // gives the fixed beginning of the message; the note must start with that and be longer,
        // which proves that some reason was added.
        const QString start = ControllerTexts::BlockNotSaved.arg(
            QDir::toNativeSeparators(m_path), rowRecord(entryOf(BlockId::Period)).caption.trimmed(),
            QString());
        QVERIFY2(reply.notes.first().text.startsWith(start) && reply.notes.first().text.size() > start.size(),
                 qPrintable(reply.notes.first().text));
        QCOMPARE(fileContents(m_path), before);
    }

    void missingBlock_answersNoData_andNamesTheBlock()
    {
        RowTexts rows = rowsOf(m_path);
        // Clears a single row and leaves the rest filled, so the missing block is found by its own
        // row and not because the file as a whole is empty.
        rows[entryOf(BlockId::Ftp)].clear();
        QString error;
        QVERIFY(saveSettingsFile(m_path, rows, &error));
        FileBlockStore store(m_path);
        ControllerModel model(store);
        const ControllerReply reply = model.reply(line(QStringLiteral("!ZECf<ftp>")));
        // The answer without data keeps the letters of its command: "$ZECZ" for a "!ZEC" command,
        // "$ZESZ" for a "!ZES" one.
        QCOMPARE(reply.answer, QStringLiteral("$ZECZ"));
        QCOMPARE(reply.notes.size(), 1);
        QCOMPARE(reply.notes.first().text,
                 ControllerTexts::BlockMissing.arg(QDir::toNativeSeparators(m_path),
                                                   rowRecord(entryOf(BlockId::Ftp)).caption.trimmed()));
        // A write makes it.
        QCOMPARE(model.reply(line(QStringLiteral("!ZECF<ftp><pass>p\r</ftp>"))).answer,
                 QStringLiteral("$ZECF<ftp><pass>p\r</ftp>"));
        // The data contains a CR of its own, which must survive being stored in a file made of
        // lines.
        QCOMPARE(rowsOf(m_path)[entryOf(BlockId::Ftp)], QStringLiteral("<ftp><pass>p\r</ftp>"));
    }

    void commandOnlyAControllerCarriesOut_isNotAnswered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("version") << QStringLiteral("!ZESV");
        QTest::newRow("state") << QStringLiteral("!ZEST");
        QTest::newRow("clock") << QStringLiteral("!ZECD260102030405");
        QTest::newRow("output") << QStringLiteral("!ZECW01");
        QTest::newRow("reset") << QStringLiteral("!ZECQ");
        QTest::newRow("update start") << QStringLiteral("!ZESJ");
        // This one is addressed to a module and is built by moduleCommand(), unlike the plain
        // command lines around it.
        QTest::newRow("zero offset") << zent::moduleCommand(QStringLiteral("#VLK000ZA"));
        QTest::newRow("guard") << QStringLiteral("!ZESO0");
    }
    void commandOnlyAControllerCarriesOut_isNotAnswered()
    {
        QFETCH(QString, command);
        const QByteArray before = fileContents(m_path);
        FileBlockStore store(m_path);
        ControllerModel model(store);
        const ControllerReply reply = model.reply(line(command));
        // The flag is the whole result: no answer line is made up, and the caller decides what to
        // tell the user. The file must not change either.
        QVERIFY(reply.needsController);
        QVERIFY(reply.answer.isEmpty());
        QCOMPARE(fileContents(m_path), before);
        // The demo carries it out.
        MemoryBlockStore memory(sampleBlocks());
        // The same model class with the store in memory accepts the command, so the refusal
        // depends on the store and not on the command being unknown.
        ControllerModel demo(memory);
        QVERIFY(!demo.reply(line(command)).needsController);
    }

    void open_refusesAMissingAndAForeignFile_withTheDataTabsMessage()
    {
        PortChooser port(std::make_unique<FakePortIo>(), std::make_unique<FakePortIo>());
        const QString missing = m_dir.filePath(QStringLiteral("missing.ini"));
        QString error;
        // The "file:" prefix selects a settings file, and the rest of the text is its path.
        QVERIFY(!port.open(QStringLiteral("file:") + missing, &error));
        QCOMPARE(error,
                 BackupTexts::OpenFailed.arg(QDir::toNativeSeparators(missing), BackupTexts::FileMissing));
        // A failed open must not leave a new file behind under a mistyped name.
        QVERIFY(!QFile::exists(missing));

        const QString foreign = m_dir.filePath(QStringLiteral("notes.txt"));
        // Well-formed as an INI file but with a section that isn't a settings block. The refusal
        // therefore goes by content, whereas a blank file is accepted.
        QVERIFY(writeBytes(foreign, "[mail]\r\nto=someone\r\n"));
        QVERIFY(!port.open(QStringLiteral("file:") + foreign, &error));
        QCOMPARE(
            error,
            BackupTexts::OpenFailed.arg(QDir::toNativeSeparators(foreign), BackupTexts::NotASettingsFile));
        QCOMPARE(fileContents(foreign), QByteArray("[mail]\r\nto=someone\r\n"));
        // After both refusals the port is still closed.
        QVERIFY(!port.isOpen());
    }

    void port_answersThroughTheEventLoop_neverInsideWrite()
    {
        PortChooser port(std::make_unique<FakePortIo>(), std::make_unique<FakePortIo>());
        QSignalSpy ready(&port, &zent::PortIo::readyRead);
        QString error;
        QVERIFY(port.open(QStringLiteral("demo"), &error));
        // Nothing is announced while open() is still running; the first bytes come only when
        // QTRY_COMPARE lets the event loop run.
        QVERIFY(ready.isEmpty());
        QTRY_COMPARE(ready.size(), 1);
        // Opening the demo port is followed by this greeting. It has to be read before the next
        // command, or it would be mixed with the answer.
        QCOMPARE(port.readAll(), ControllerModel::atGmm());
        ready.clear();
        port.write(zent::toWire(zent::withChecksumAndLf(QStringLiteral("!ZESe"))));
        // Were the signal sent from inside write(), the caller would be handed an answer before
        // its own call had returned.
        QVERIFY(ready.isEmpty());
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(port.readAll(), ControllerModel::wireLine(QStringLiteral("$ZESe0300150")));
        // An answer posted before a close never comes: after opening again only the new "at+gmm".
        port.write(zent::toWire(zent::withChecksumAndLf(QStringLiteral("!ZESe"))));
        // Closes with an answer still due, without letting the event loop run in between. The spy
        // is cleared before reopening, so it counts only what the new session sends.
        port.close();
        ready.clear();
        QVERIFY(port.open(QStringLiteral("demo"), &error));
        QTRY_COMPARE(ready.size(), 1);
        // A leftover answer would show up here, either in place of the greeting or next to it.
        QCOMPARE(port.readAll(), ControllerModel::atGmm());
    }

    void refusedCommand_logsOneRedLine_andTheQueueGoesOn_data()
    {
        QTest::addColumn<CommandOrigin>("origin");
        // The origin alone decides whether the refusal is logged; the command and the file are the
        // same in both rows.
        QTest::addColumn<int>("redLines");
        QTest::newRow("window") << CommandOrigin::Window << 1;
        // The channels tab's polling stays silent.
        QTest::newRow("polling") << CommandOrigin::StatePoll << 0;
    }
    void refusedCommand_logsOneRedLine_andTheQueueGoesOn()
    {
        QFETCH(CommandOrigin, origin);
        QFETCH(int, redLines);
        ZentLink link(
            std::make_unique<PortChooser>(std::make_unique<FakePortIo>(), std::make_unique<FakePortIo>()));
        // Collects every line the link logs, so the count checked below also covers lines that
        // have nothing to do with the refusal.
        QList<QPair<QString, ColorRef>> log;
        connect(&link, &ZentLink::logLine, this, [&log](const QString &text, ColorRef color) {
            log.append({text, color});
        });
        QStringList answers;
        connect(&link, &ZentLink::answerReceived, this,
                [&answers](const zent::ReceivedAnswer &answer) { answers << answer.line; });
        QString error;
        QVERIFY(link.open(QStringLiteral("file:") + m_path, &error));
        // Both commands are handed over at once. The first gets no answer from a file, so the
        // second can be sent only if the link gives the first one up and moves on.
        link.sendCommand(QStringLiteral("!ZEST"), origin);
        link.sendCommand(QStringLiteral("!ZESe"), CommandOrigin::Window);
        // One answer for two commands: it belongs to the read, as the next check confirms, and the
        // refused command adds none.
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(answers.first().startsWith(QStringLiteral("$ZESe")));
        QVERIFY(!link.isAwaiting());
        // An exact count: opening the file and the successful read must not log anything either.
        QCOMPARE(log.size(), redLines);
        if (redLines > 0) {
            QCOMPARE(log.first().first,
                     ControllerTexts::OnlyOnController.arg(QDir::toNativeSeparators(m_path)));
            QCOMPARE(log.first().second, Colors::Red);
        }
    }

    void fileDeletedWhileOpen_losesThePort()
    {
        ZentLink link(
            std::make_unique<PortChooser>(std::make_unique<FakePortIo>(), std::make_unique<FakePortIo>()));
        QSignalSpy lost(&link, &ZentLink::portLost);
        QString error;
        QVERIFY(link.open(QStringLiteral("file:") + m_path, &error));
        // The file goes away after a successful open. The command that follows has to go to the
        // file, and that is how the loss comes to light.
        QVERIFY(QFile::remove(m_path));
        link.sendCommand(QStringLiteral("!ZESe"), CommandOrigin::Window);
        QTRY_COMPARE(lost.size(), 1);
        QCOMPARE(lost.first().first().toString(), ControllerTexts::FileGone);
        // Losing the port also closes the link, and the last check makes sure that the failed read
        // did not create the file anew.
        QVERIFY(!link.isOpen());
        QVERIFY(!QFile::exists(m_path));
    }

private:
    // One directory for the whole run; only the file at m_path is renewed for each test. Other
    // files made here stay until the end, so tests need distinct names for them.
    QTemporaryDir m_dir;
    QString m_path;
};

// The QCoreApplication made here supplies the event loop that the port tests wait on and the
// application name that the lock test compares.
QTEST_GUILESS_MAIN(TestFileController)
#include "tst_filecontroller.moc"
