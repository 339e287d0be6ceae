// The block catalogue: every record whole and told apart from the others, every answer a record's
// commands get classified back to it, and the heads answers to commands begin with.
#include "blocks/answerclass.h"
#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"

#include <QSet>
#include <QTest>

using namespace zent;

namespace {

// The answer a controller gives to a command of a block: "$" for "!", the head, some text; a module's
// with its module checksum ("7F", not looked at) and CR.
QString answerTo(const BlockRecord &record, const QString &command, bool write)
{
    if (!record.module)
        return QLatin1Char('$') + command.mid(1) + QStringLiteral("1");
    // A channel's written record begins with its channel digit.
    const QString channel = write && !record.channelDigit.isNull() ? QString(record.channelDigit) : QString();
    return QStringLiteral("$~") + command.mid(4) + channel + QStringLiteral("x7F\r");
}

}  // namespace

class TestBlockCatalogue : public QObject {
    Q_OBJECT
private slots:
    // A block added to the enum but left out of the table, or put at another's place.
    void table_holdsEveryBlockAtItsPlace()
    {
        QCOMPARE(blockRecords().size(), BlockCount);
        for (int i = 0; i < BlockCount; ++i)
            QCOMPARE(int(blockRecord(BlockId(i)).id), i);
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QCOMPARE(rowRecord(entry).entry(), entry);
    }

    // A row added to the table but left half described: no caption, no widgets, no file key, no
    // codec, no place in a new file; or a name that another row has too.
    void everyRow_isDescribedWhole()
    {
        QSet<QString> names;
        QList<int> places;
        for (int entry = 1; entry <= BulkRowCount; ++entry) {
            const BlockRecord &row = rowRecord(entry);
            const QByteArray at = row.name.toLatin1();
            QVERIFY2(!row.caption.isEmpty() && !row.checkBoxName.isEmpty() && !row.editName.isEmpty(), at);
            QVERIFY2(!row.emptyMessage.isEmpty() && !row.read.isEmpty() && !row.writeHead.isEmpty(), at);
            QVERIFY2(!row.iniSection.isEmpty() && !row.iniKey.isEmpty() && row.codec, at);
            QVERIFY2(!row.storeKey.isEmpty() && !row.sample.isEmpty(), at);
            names << row.name << row.checkBoxName << row.editName
                  << row.iniSection + QLatin1Char('/') + row.iniKey;
            places << row.fileOrder;
        }
        QCOMPARE(names.size(), 4 * BulkRowCount);
        std::sort(places.begin(), places.end());
        for (int i = 0; i < BulkRowCount; ++i)
            QCOMPARE(places.at(i), i + 1);
        QCOMPARE(fileOrder().size(), BulkRowCount);
        QCOMPARE(fileOrder().constFirst()->id, BlockId::Phones);
    }

    // A block a backup holds besides the rows: read and written by its tab, described by fields, in
    // a section and key no row has; the backup's list is the rows in file order, then these.
    void everyExtraBlock_isReadWrittenAndKeptApartFromTheRows()
    {
        QSet<QString> places;
        for (const BlockRecord *row : fileOrder())
            places << row->iniSection + QLatin1Char('/') + row->iniKey;
        QVERIFY(!zent::extraRecords().isEmpty());
        for (const BlockRecord *extra : zent::extraRecords()) {
            const QByteArray at = extra->name.toLatin1();
            QVERIFY2(!extra->isRow() && !extra->caption.isEmpty() && extra->codec, at);
            QVERIFY2(!extra->read.isEmpty() && !extra->writeHead.isEmpty() && !extra->storeKey.isEmpty(), at);
            QVERIFY2(!extra->iniSection.isEmpty() && !extra->iniKey.isEmpty(), at);
            const QString place = extra->iniSection + QLatin1Char('/') + extra->iniKey;
            QVERIFY2(!places.contains(place), at);
            places << place;
        }
        QCOMPARE(zent::backedUpBlocks(), fileOrder() + zent::extraRecords());
    }

    // A head mistyped in a table would go out as a command no controller knows.
    void commands_beginWithTheirHeads()
    {
        for (const BlockRecord *record : blockRecords())
            for (const QString &command : {record->read, record->writeHead})
                if (!command.isEmpty())
                    QVERIFY2(command.startsWith(QLatin1String(record->module ? zent::ModuleCommandHead
                                                                             : zent::ControllerCommandHead)),
                             qPrintable(record->name + QLatin1Char(' ') + command));
        for (const LiveRecord &live : liveRecords())
            if (!live.command.isEmpty())
                QVERIFY2(live.command.startsWith(QLatin1String(zent::ControllerCommandHead))
                             && live.command.at(4) == live.letter,
                         qPrintable(live.command));
    }

    void names_andStoreKeys_findTheirBlocks()
    {
        QSet<QString> names;
        for (const BlockRecord *record : blockRecords()) {
            names << record->name;
            QCOMPARE(recordNamed(record->name.toUpper()), record);
            if (!record->storeKey.isEmpty())
                QCOMPARE(recordWithStoreKey(record->storeKey), record);
        }
        QCOMPARE(names.size(), BlockCount);
        QCOMPARE(recordNamed(QStringLiteral("nothing")), nullptr);
    }

    // Two blocks answered with one letter and no tag to tell them apart, or a block's letter that an
    // answer of no block carries too: one of them would never get its answers.
    void letters_tellTheAnswersApart()
    {
        QSet<QChar> taken;
        for (const LiveRecord &live : liveRecords()) {
            if (live.letter.isNull())
                continue;
            QVERIFY2(!taken.contains(live.letter), qPrintable(QString(live.letter)));
            taken << live.letter;
        }
        for (const BlockRecord *record : blockRecords()) {
            if (record->module || record->parameterCode != 0 || !record->tag.isEmpty())
                continue;
            for (const QChar letter : {record->readLetter(), record->writeLetter()}) {
                if (letter.isNull())
                    continue;
                QVERIFY2(!taken.contains(letter), qPrintable(record->name + QLatin1Char(' ') + letter));
                taken << letter;
            }
        }
    }

    // Every command of every block is answered with an answer that comes back to that block, as a
    // read's answer or a write's; in a data-tab run too for a row.
    void answersToABlocksCommands_classifyBackToTheBlock()
    {
        for (const BlockRecord *record : blockRecords()) {
            const QString write = record->writeHead
                + (record->tag.isEmpty() || record->writeHead.endsWith(record->tag) ? QString()
                                                                                    : record->tag);
            for (const auto &[command, isWrite] : {std::pair{record->read, false}, std::pair{write, true}}) {
                if (command.isEmpty())
                    continue;
                const QString answer = answerTo(*record, command, isWrite);
                const AnswerClass taken = classifyAnswer(answer);
                QVERIFY2(taken.block == record, qPrintable(record->name + QLatin1Char(' ') + answer));
                if (record->parameterCode == 0)
                    QVERIFY2(taken.confirmation == isWrite, qPrintable(answer));
                if (record->isRow())
                    QVERIFY2(classifyAnswer(answer, AnswerScope::DataRows).block == record,
                             qPrintable(answer));
            }
        }
    }

    // A write's answer confirms it: the block's confirmation, or for the limited alarm mode, whose
    // write is answered as its read, the channel written given back and no other.
    void confirmsWrite_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("confirmed");
        const int limited = int(BlockId::LimitedMode);
        QTest::newRow("channel given back") << "$ZEX25712" << limited << "12" << true;
        QTest::newRow("channel given back with a zero") << "$ZEX25703" << limited << "3" << true;
        QTest::newRow("channel 0") << "$ZEX2570" << limited << "0" << true;
        QTest::newRow("another channel") << "$ZEX2574" << limited << "3" << false;
        QTest::newRow("no channel") << "$ZEX257" << limited << "3" << false;
        QTest::newRow("refused") << "$ZEXZ" << limited << "3" << false;
        QTest::newRow("another parameter") << "$ZEX0123" << limited << "3" << false;
        const int tcp = int(BlockId::Tcp);
        QTest::newRow("tcp confirmation") << "$ZECF<tcp>" << tcp << "<tcp><enable>1\r</tcp>" << true;
        QTest::newRow("tcp read") << "$ZECf<tcp><enable>1\r</tcp>" << tcp << "<tcp><enable>1\r</tcp>"
                                  << false;
    }
    void confirmsWrite()
    {
        QFETCH(QString, answer);
        QFETCH(int, block);
        QFETCH(QString, written);
        QFETCH(bool, confirmed);
        QCOMPARE(zent::confirmsWrite(classifyAnswer(answer), zent::blockRecord(BlockId(block)), written),
                 confirmed);
    }

    // What a data-tab run knows is its rows: another block's tag is not told apart from its letter's
    // row, and a parameter answer is read by its fifth character.
    void dataTabRuns_knowOnlyTheirRows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("window");  // the block the window takes it for; -1: none
        QTest::addColumn<int>("run");
        QTest::newRow("tcp read") << "$ZECf<tcp>1\r" << int(BlockId::Tcp) << int(BlockId::Phones);
        QTest::newRow("tcp write") << "$ZECF<tcp>1\r" << int(BlockId::Tcp) << int(BlockId::Phones);
        QTest::newRow("update server") << "$ZESlx\r" << int(BlockId::UpdateServer) << -1;
        QTest::newRow("parameter with a letter") << "$ZEXa045" << -1 << int(BlockId::LevelTimeout);
        QTest::newRow("both tags: tcp first") << "$ZECF<tcp><ftp>" << int(BlockId::Tcp) << int(BlockId::Ftp);
    }
    void dataTabRuns_knowOnlyTheirRows()
    {
        QFETCH(QString, answer);
        QFETCH(int, window);
        QFETCH(int, run);
        const auto id = [](const AnswerClass &taken) { return taken.block ? int(taken.block->id) : -1; };
        QCOMPARE(id(classifyAnswer(answer)), window);
        QCOMPARE(id(classifyAnswer(answer, AnswerScope::DataRows)), run);
    }

    void answerHead_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("head");
        QTest::newRow("read") << QStringLiteral("!ZESc") << QStringLiteral("$ZESc");
        QTest::newRow("write with data") << QStringLiteral("!ZESE0300150") << QStringLiteral("$ZESE");
        QTest::newRow("tagged read") << QStringLiteral("!ZECf<ftp>") << QStringLiteral("$ZECf");
        QTest::newRow("output switch") << QStringLiteral("!ZECW01") << QStringLiteral("$ZECW");
        QTest::newRow("phone slot") << QStringLiteral("!ZESF18916123456710") << QStringLiteral("$ZESF");
        QTest::newRow("state poll") << QStringLiteral("!ZEST") << QStringLiteral("$ZEST");
        QTest::newRow("version") << QStringLiteral("!ZESV") << QStringLiteral("$ZESV");
        QTest::newRow("parameter with its code") << QStringLiteral("!ZEX257") << QStringLiteral("$ZEX257");
        QTest::newRow("parameter written") << QStringLiteral("!ZEX012abc") << QStringLiteral("$ZEX012");
        QTest::newRow("module command") << QStringLiteral("!#VLK000u146\r") << QStringLiteral("$~000u");
        QTest::newRow("other module") << QStringLiteral("!#VLK999u9") << QStringLiteral("$~999u");
        QTest::newRow("identification reply") << QStringLiteral("PZENT") << QString();
        QTest::newRow("too short") << QStringLiteral("!ZEC") << QString();
        QTest::newRow("parameter without code") << QStringLiteral("!ZEX2") << QString();
        QTest::newRow("module command cut short") << QStringLiteral("!#VLK00") << QString();
        // A refusal of any command looks like this; it must not pass for an awaited answer.
        QTest::newRow("letter Z") << QStringLiteral("!ZESZ") << QString();
        QTest::newRow("letter K") << QStringLiteral("!ZECK") << QString();
    }
    void answerHead()
    {
        QFETCH(QString, command);
        QFETCH(QString, head);
        QCOMPARE(zent::answerHead(command), head);
    }
};

QTEST_GUILESS_MAIN(TestBlockCatalogue)
#include "tst_blockcatalogue.moc"
