// The station report's content from the rows and the extra blocks: each field by its meaning with
// secrets hidden, the station's name, the chosen blocks, and beside a compare the differing fields
// with both values.
#include "backup/fieldset.h"
#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "backup/reportblocks.h"
#include "backup/reporttexts.h"
#include "backup/stationreport.h"
#include "samplerows.h"

#include <QTest>

using namespace zent;

namespace {

// The data-tab rows the tests use.
constexpr int Ftp = zent::entryOf(zent::BlockId::Ftp);
constexpr int Ntp = zent::entryOf(zent::BlockId::Ntp);
constexpr int Period = zent::entryOf(zent::BlockId::Period);

// Entry 0 stays off because the data blocks count from 1, which is also why the tests look up
// sources at Ftp - 1.
RowTicks allTicks()
{
    RowTicks ticks{};
    ticks.fill(true);
    ticks[0] = false;
    return ticks;
}

// Builds the input for a report without a compare. The chosen extra blocks are the keys of extras,
// so removing a text also removes the block from the report unless the test adds its id again.
ReportInput input(const RowTexts &rows, const ExtraTexts &extras = sampleExtras())
{
    ReportInput given;
    given.rows = rows;
    given.ticks = allTicks();
    given.extras = extras;
    given.extraBlocks = extras.keys();
    return given;
}

// The sample rows and extra blocks with fields set ("ftp.server", "tcp.host").
zent::FieldEdit edited(const QList<std::pair<QString, QString>> &assignments)
{
    QList<std::pair<zent::FieldRef, QString>> edits;
    // The key must name an existing field, since the result of findField is dereferenced at once.
    for (const auto &[key, value] : assignments)
        edits.append({*findField(key), value});
    zent::FieldEdit edit = applyFields(sampleRows(), sampleExtras(), edits);
    // QVERIFY cannot be used in a function that returns a value, so an edit that was refused shows
    // up as a warning in the test's output.
    if (!edit.error.isEmpty())
        qWarning("%s", qPrintable(edit.error));
    return edit;
}

// Returns the row texts and drops the extra blocks, so an edit of a "tcp." or "update." field has
// to go through edited to have an effect.
RowTexts changed(const QList<std::pair<QString, QString>> &assignments)
{
    return edited(assignments).rows;
}

// Adds the other side to a plain input. The data rows are ticked on both sides, so a test that
// wants a block left out of the compare has to clear its tick or remove its extra text.
ReportInput compared(const RowTexts &rows, const RowTexts &other,
                     const ExtraTexts &otherExtras = sampleExtras())
{
    ReportInput given = input(rows);
    given.other = other;
    given.otherTicks = allTicks();
    given.otherExtras = otherExtras;
    given.comparedWith = QStringLiteral("station.ini");
    given.otherColumn = ReportTexts::InFile;
    return given;
}

// Returns a pointer into the given report, or nullptr if no block has the name. The report has to
// outlive the pointer, which is why the tests keep it in a local variable.
const ReportBlock *block(const StationReport &report, const QString &name)
{
    for (const ReportBlock &each : report.blocks)
        if (each.name == name)
            return &each;
    return nullptr;
}

const ReportField *field(const StationReport &report, const QString &key)
{
    // The part before the first point names the block: "phones.1.csd" is looked up in "phones".
    const ReportBlock *found = block(report, key.section(QLatin1Char('.'), 0, 0));
    if (!found)
        return nullptr;
    for (const ReportField &each : found->fields)
        if (each.key == key)
            return &each;
    return nullptr;
}

// Every text of the report, for looking for what must not be in it.
QString allTexts(const StationReport &report)
{
    QStringList texts{report.station, report.version, report.port};
    for (const ReportBlock &each : report.blocks)
        for (const ReportField &one : each.fields)
            texts << one.label << one.value << one.other;
    // The line break keeps the end of one text and the start of the next from forming a match
    // together.
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

class TestStationReport : public QObject {
    Q_OBJECT
private slots:
    void fields_areShownByWhatTheyMean_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("choice by its text") << "channel1.sensorType"
                                            << "4 - 20 мА";
        QTest::newRow("flag on") << "ftp.enable" << ReportTexts::FlagOn;
        QTest::newRow("flag off") << "phones.1.csd" << ReportTexts::FlagOff;
        QTest::newRow("text as it is") << "ftp.server"
                                       << "ftp.example.org";
        QTest::newRow("number as it is") << "period.seconds"
                                         << "30";
        QTest::newRow("secret hidden") << "ftp.password"
                                       << "***";
        QTest::newRow("TCP flag") << "tcp.enable" << ReportTexts::FlagOn;
        QTest::newRow("TCP text") << "tcp.host"
                                  << "tcp.example.org";
        QTest::newRow("update text") << "update.firmware"
                                     << "~user/firmware.hex";
        QTest::newRow("update flag off") << "update.updateEeprom" << ReportTexts::FlagOff;
    }
    void fields_areShownByWhatTheyMean()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        const StationReport report = buildStationReport(input(sampleRows()));
        const ReportField *found = field(report, key);
        QVERIFY2(found, qPrintable(key));
        QCOMPARE(found->value, shown);
        QCOMPARE(found->label, zent::fieldDescription(*findField(key)).label);
        // Without another side there is nothing to differ from.
        QVERIFY(!found->differs);
    }

    void everyTickedBlock_isListedInOrderWithAllItsFields()
    {
        RowTicks ticks{};
        // Setting ticks carries no order, so the order checked below, period before ftp and the
        // extra block last, comes from the report itself.
        ticks[Period] = ticks[Ftp] = true;
        ReportInput given = input(sampleRows());
        given.ticks = ticks;
        given.extraBlocks = {BlockId::UpdateServer};
        const StationReport report = buildStationReport(given);
        QCOMPARE(report.blocks.size(), 3);
        QCOMPARE(report.blocks.at(0).name, QStringLiteral("period"));
        QCOMPARE(report.blocks.at(1).name, QStringLiteral("ftp"));
        QCOMPARE(report.blocks.at(1).caption, reportBlockSources().at(Ftp - 1).caption);
        QCOMPARE(report.blocks.at(1).fields.size(), reportBlockSources().at(Ftp - 1).fields.size());
        // An extra block after the rows, under its tab's caption, with all its fields.
        const zent::BlockRecord &update = zent::blockRecord(BlockId::UpdateServer);
        QCOMPARE(report.blocks.at(2).name, update.name);
        QCOMPARE(report.blocks.at(2).caption, update.caption);
        QCOMPARE(report.blocks.at(2).fields.size(), zent::blockCodecOf(BlockId::UpdateServer).fields.size());
        QVERIFY(!report.isCompare());
    }

    void station_isTheFtpDeviceName_orNothing()
    {
        QCOMPARE(buildStationReport(input(sampleRows())).station, QStringLiteral("KNS-7"));
        RowTexts rows = sampleRows();
        // The name is read from the FTP row, so without that row's text the report has no station
        // name.
        rows[Ftp].clear();
        QCOMPARE(buildStationReport(input(rows)).station, QString());
    }

    void blockThatCannotBeRead_hasNoFields_andDiffersFromAReadableOne()
    {
        RowTexts rows = sampleRows();
        // A text that cannot be parsed still gives a block in the report, with read false and no
        // fields, so the block does not silently vanish from the list.
        rows[Period] = QStringLiteral("garbage");
        const StationReport alone = buildStationReport(input(rows));
        QVERIFY(!block(alone, QStringLiteral("period"))->read);
        QVERIFY(block(alone, QStringLiteral("period"))->fields.isEmpty());

        const StationReport report = buildStationReport(compared(rows, sampleRows()));
        QVERIFY(!block(report, QStringLiteral("period"))->read);
        QVERIFY(block(report, QStringLiteral("period"))->differs);
        // The block has no fields to mark, yet it counts as one difference.
        QCOMPARE(report.differingCount(), 1);

        // An extra block chosen that the controller did not give is listed without fields.
        ExtraTexts extras = sampleExtras();
        extras.remove(BlockId::Tcp);
        ReportInput given = input(sampleRows(), extras);
        // input took its list from the shortened extras, so the id is put back here to choose a
        // block that has no text.
        given.extraBlocks << BlockId::Tcp;
        const StationReport built = buildStationReport(given);
        const ReportBlock *tcp = block(built, QStringLiteral("tcp"));
        QVERIFY(tcp);
        QVERIFY(!tcp->read);
        QVERIFY(tcp->fields.isEmpty());
    }

    void compare_marksTheDifferingFieldsWithBothValues()
    {
        // The three edits lie in three blocks, two held in the rows and one in the extra texts, so
        // both kinds are compared.
        const zent::FieldEdit other =
            edited({{QStringLiteral("ftp.server"), QStringLiteral("other.example.org")},
                    {QStringLiteral("channel2.sensorType"), QStringLiteral("0")},
                    {QStringLiteral("tcp.port"), QStringLiteral("5021")}});
        const StationReport report = buildStationReport(compared(sampleRows(), other.rows, other.extras));
        QVERIFY(report.isCompare());
        QCOMPARE(report.differingCount(), 3);
        const ReportField *server = field(report, QStringLiteral("ftp.server"));
        QVERIFY(server->differs);
        QCOMPARE(server->value, QStringLiteral("ftp.example.org"));
        QCOMPARE(server->other, QStringLiteral("other.example.org"));
        const ReportField *sensor = field(report, QStringLiteral("channel2.sensorType"));
        QVERIFY(sensor->differs);
        QCOMPARE(sensor->value, QStringLiteral("4 - 20 мА"));
        // The edit stored "0", but the report shows the choice's text on the other side as well.
        QCOMPARE(sensor->other, QStringLiteral("Отключен"));
        // The rest of the block, and the blocks that are equal, are not marked.
        QVERIFY(!field(report, QStringLiteral("ftp.port"))->differs);
        // An equal field still carries the other side's value, so both columns can be filled.
        QCOMPARE(field(report, QStringLiteral("ftp.port"))->other, QStringLiteral("21"));
        QVERIFY(!block(report, QStringLiteral("period"))->differs);
        const ReportField *tcpPort = field(report, QStringLiteral("tcp.port"));
        QVERIFY(tcpPort->differs);
        QCOMPARE(tcpPort->value, QStringLiteral("5020"));
        QCOMPARE(tcpPort->other, QStringLiteral("5021"));
        QVERIFY(!field(report, QStringLiteral("tcp.host"))->differs);
        QVERIFY(!block(report, QStringLiteral("update"))->differs);
    }

    void compare_ofABlockOnOneSideOnly_listsItsFieldsAgainstEmpty()
    {
        RowTexts other = sampleRows();
        // The row is empty on the other side but its tick stays set, so the block takes part in
        // the compare: the fields of the near side are listed against empty texts.
        other[Ntp].clear();
        const StationReport report = buildStationReport(compared(sampleRows(), other));
        const ReportBlock *ntp = block(report, QStringLiteral("ntp"));
        QVERIFY(ntp->read);
        QVERIFY(ntp->differs);
        const ReportField *server = field(report, QStringLiteral("ntp.server"));
        QVERIFY(server->differs);
        QCOMPARE(server->other, QString());
    }

    void compare_ofABlockNotCompared_marksNothing()
    {
        ReportInput given =
            compared(sampleRows(), changed({{QStringLiteral("ftp.server"), QStringLiteral("x")}}));
        // The server differs, but with the other tick off the block is out of the compare. A
        // cleared text with its tick still set would count as a difference, as with the ntp row
        // above.
        given.otherTicks[Ftp] = false;
        // An extra block the other side does not hold (a file without its section).
        given.extras = edited({{QStringLiteral("tcp.host"), QStringLiteral("x")}}).extras;
        // Extra blocks have no ticks here; a missing entry on the other side takes that role.
        // tcp.host was changed above so that a compare by mistake would be noticed.
        given.otherExtras.remove(BlockId::Tcp);
        const StationReport report = buildStationReport(given);
        QVERIFY(!block(report, QStringLiteral("ftp"))->compared);
        QVERIFY(!field(report, QStringLiteral("ftp.server"))->differs);
        QVERIFY(!block(report, QStringLiteral("tcp"))->compared);
        QVERIFY(!field(report, QStringLiteral("tcp.host"))->differs);
        QVERIFY(block(report, QStringLiteral("update"))->compared);
        QCOMPARE(report.differingCount(), 0);
    }

    void differencesOnly_keepsTheDifferingBlocksAndFieldsAlone()
    {
        ReportInput given =
            compared(sampleRows(), changed({{QStringLiteral("ftp.port"), QStringLiteral("2121")}}));
        // One changed field leaves one block with one field: equal blocks go, and so do the equal
        // fields of the block that differs.
        given.differencesOnly = true;
        const StationReport report = buildStationReport(given);
        QCOMPARE(report.blocks.size(), 1);
        QCOMPARE(report.blocks.at(0).name, QStringLiteral("ftp"));
        QCOMPARE(report.blocks.at(0).fields.size(), 1);
        QCOMPARE(report.blocks.at(0).fields.at(0).key, QStringLiteral("ftp.port"));
    }

    void secretThatDiffers_isMarkedButShownOnNeitherSide()
    {
        const QString secret = QStringLiteral("s3cret-new");
        const StationReport report =
            buildStationReport(compared(sampleRows(), changed({{QStringLiteral("ftp.password"), secret}})));
        const ReportField *password = field(report, QStringLiteral("ftp.password"));
        // The difference has to be found on the stored values, because the shown ones are the same
        // three stars on both sides.
        QVERIFY(password->differs);
        QCOMPARE(password->value, QStringLiteral("***"));
        QCOMPARE(password->other, QStringLiteral("***"));
        // The search goes over the labels and both value columns, so a password slipping into a
        // text other than its own field is found too.
        QVERIFY(!allTexts(report).contains(secret));
        QVERIFY(!allTexts(report).contains(QStringLiteral("zent-pass")));
    }
};

QTEST_GUILESS_MAIN(TestStationReport)
#include "tst_stationreport.moc"
