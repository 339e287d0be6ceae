// The field description of the 21 blocks and the extra blocks: every block read and built back through it,
// the row check naming the field that does not fit, and setting fields with the tabs' checks and texts.
#include "backup/bulkrowcheck.h"
#include "backup/blockfields.h"
#include "backup/blocknames.h"
#include "channels/channeltexts.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"
#include "fields/fieldvalue.h"
#include "pumps/pumptexts.h"
#include "settings/settingstexts.h"
#include "update/updatetexts.h"

#include <QTest>

using namespace zent;

namespace {

// Held as a string rather than a character so it can be appended to a row and also handed to
// section() as the separator between the phone slots.
const QString CR(QChar(13));

// A block of each kind as the simulator holds it, by entry.
QString sampleRow(int entry)
{
    // A channel's row begins with its own number, and channel 1 is entry 2, so the entry less one
    // gives that digit: entry 4 becomes "3202020.0000.0018.0002.0". The digit after it is the
    // sensor type, which later tests set to 1 and to an impossible 7.
    if (entry >= entryOf(BlockId::Channel1) && entry <= entryOf(BlockId::Channel8))
        return QString::number(entry - 1) + QStringLiteral("202020.0000.0018.0002.0");
    switch (entry) {
    case entryOf(BlockId::Calibration):
        return QStringLiteral("001.00001.02000.98701.00000.99901.01101.00000.995");
    // The leading 9 is followed by one digit per input, so here input1 and input3 are 1 and the
    // others 0. The tests on input1 and input3 below rely on these digits.
    case entryOf(BlockId::Discrete000): return QStringLiteral("910100000");
    case entryOf(BlockId::Discrete999): return QStringLiteral("900001111");
    // The first three digits are period.seconds, here 030. The test that sets "30" and expects no
    // change depends on them.
    case entryOf(BlockId::Period): return QStringLiteral("0300150");
    case entryOf(BlockId::LevelTimeout): return QStringLiteral("045");
    case entryOf(BlockId::DeviceTable): return QStringLiteral("03000121234350002V101");
    case entryOf(BlockId::Ftp):
        // Each value stands behind its opening tag and is ended by a CR. The host, the two
        // passwords and the name are looked for literally by tests below, so a change here has to
        // be carried over to them.
        return QStringLiteral(
            "<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r<host>ftp.example.org\r"
            "<port>21\r<profile>access_point=internet;password=gdata\r<user>zent\r"
            "<pass>zent-pass\r<ctrl_period>600\r</ftp>");
    case entryOf(BlockId::Phones):
        // Five slots, each ended by a CR: an 8, the ten digits of the number, then two more
        // digits. Setting phones.2.number must replace the ten digits and keep what surrounds
        // them.
        return QStringLiteral("8916123456710\r8495765432111\r8000000000000\r8800200300401\r8000000000000\r");
    case entryOf(BlockId::AlarmModes): return QStringLiteral("10100101");
    case entryOf(BlockId::KoralK):
        // The two literals join into one row with no break. Its first eight characters, 01160005,
        // end in the lower limit of level 1, which the row check test swaps for one with a letter.
        return QStringLiteral("01160005001000150020002500300008001300180023002800330002004001101000310300101"
                              "02");
    case entryOf(BlockId::Ntp):
        return QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
    case entryOf(BlockId::KoralPc): return QStringLiteral("10160350005002000600201005030070302");
    // Any entry not named above also ends up here, so a new block without its own case would be
    // tested with the pump control row "1".
    default: return QStringLiteral("1");  // pump control
    }
}

// Builds a fresh set of rows at each call, so a test can compare an edit with sampleRows() again
// and be sure nothing changed the reference. Rows are stored by entry number, which starts at 1,
// so index 0 is left as constructed.
RowTexts sampleRows()
{
    RowTexts rows;
    for (int entry = 1; entry <= zent::BulkRowCount; ++entry)
        rows[std::size_t(entry)] = sampleRow(entry);
    return rows;
}

// Applies assignments written as key and value to fresh sample rows, the way most tests here need
// it. Nothing carries over from one call to the next, and the outcome, a refusal included, is left
// in the returned edit for the test to judge.
FieldEdit set(const QList<std::pair<QString, QString>> &assignments)
{
    QList<std::pair<FieldRef, QString>> fields;
    for (const auto &[key, value] : assignments) {
        const std::optional<FieldRef> field = findField(key);
        // A key that names no field is a mistake in the test itself, so the whole run stops with
        // the key printed. QVERIFY is no help here: it returns without a value, which a function
        // returning a FieldEdit cannot do.
        if (!field)
            qFatal("no field %s", qPrintable(key));
        fields.append({*field, value});
    }
    // The extra blocks are passed empty, so this helper is meant for fields of the numbered rows.
    // A test on the TCP or update block has to fill the extras and call applyFields itself.
    return applyFields(sampleRows(), {}, fields);
}

}  // namespace

// Qt Test pairs a test with its table by name, so a slot and its "_data" slot must be renamed
// together. The tests share no members; each takes its rows from the helpers above or from the
// block records, so they can run alone and in any order.
class TestFields : public QObject {
    Q_OBJECT
private slots:
    // A view of like blocks or rows binds its widgets by a key with "*": the key names those fields
    // and no others.
    void keyWithAStar_namesTheLikeFields_data()
    {
        QTest::addColumn<QString>("pattern");
        // The found keys are compared as a list, so the order counts too: channels and devices are
        // expected in rising number, and discrete000 before discrete999.
        QTest::addColumn<QStringList>("keys");
        QStringList channels;
        for (int channel = 1; channel <= 8; ++channel)
            channels << QStringLiteral("channel%1.unit").arg(channel);
        QStringList numbers;
        for (int device = 1; device <= 12; ++device)
            numbers << QStringLiteral("configuration.%1.number").arg(device);
        QTest::newRow("a block's number") << "channel*.unit" << channels;
        QTest::newRow("a row's number") << "configuration.*.number" << numbers;
        QTest::newRow("a module") << "discrete*.input8"
                                  << QStringList{"discrete000.input8", "discrete999.input8"};
        QTest::newRow("no star: one field") << "ftp.server" << QStringList{"ftp.server"};
        // "ftp.serve" is the beginning of a real key. It must find nothing, which shows that a
        // pattern has to match the whole key and not just its start.
        QTest::newRow("no star, no field") << "ftp.serve" << QStringList{};
        QTest::newRow("a star where no block is") << "nothing*.unit" << QStringList{};
        QTest::newRow("a slot's number")
            << "phones.*.sms"
            << QStringList{"phones.1.sms", "phones.2.sms", "phones.3.sms", "phones.4.sms", "phones.5.sms"};
    }
    void keyWithAStar_namesTheLikeFields()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, keys);
        QStringList found;
        for (const FieldRef &field : zent::fieldsMatching(pattern))
            found << zent::fieldKey(field);
        QCOMPARE(found, keys);
    }

    void everyBlock_readsBuildsAndReadsBackTheSameFields_data()
    {
        QTest::addColumn<int>("entry");
        for (int entry = 1; entry <= zent::BulkRowCount; ++entry)
            QTest::addRow("%d", entry) << entry;
    }
    void everyBlock_readsBuildsAndReadsBackTheSameFields()
    {
        QFETCH(int, entry);
        // The sample is read into values, a block is built from them, and that block is read
        // again. The values of both readings are compared, not the built text with the sample, so
        // this test alone does not show that the text comes back character for character.
        const std::optional<QStringList> values = blockValues(entry, sampleRow(entry));
        QVERIFY(values);
        QCOMPARE(values->size(), blockCodec(entry).fields.size());
        const zent::BuiltBlock built = blockCodec(entry).build(*values);
        QCOMPARE(built.error, QString());
        QCOMPARE(blockValues(entry, built.text), values);
        // The row check has to accept both the built row and the sample. Otherwise a row the codec
        // makes itself could be refused before it goes out.
        QCOMPARE(bulkRowProblem(entry, built.text), std::nullopt);
        QCOMPARE(bulkRowProblem(entry, sampleRow(entry)), std::nullopt);
        // Every key is unique and found again.
        for (qsizetype i = 0; i < values->size(); ++i) {
            // Goes from block and index to the key and back. If two fields of a block shared a
            // key, findField could return just one index for it, and the comparison would fail for
            // the other field.
            const std::optional<FieldRef> found =
                findField(zent::fieldKey({zent::rowRecord(entry).id, int(i)}));
            QVERIFY(found);
            QCOMPARE(found->block, zent::rowRecord(entry).id);
            QCOMPARE(found->index, int(i));
        }
    }

    // The TCP and update blocks, which are no row: their fields are found by block.
    void everyExtraBlock_readsBuildsAndReadsBackTheSameFields_data()
    {
        // The block's id goes through the table as a plain int and is turned back into a BlockId
        // in the test. These blocks have no entry number, so the functions taking an id are used
        // in place of those taking an entry.
        QTest::addColumn<int>("block");
        for (const zent::BlockRecord *extra : zent::extraRecords())
            QTest::addRow("%s", qPrintable(extra->name)) << int(extra->id);
    }
    void everyExtraBlock_readsBuildsAndReadsBackTheSameFields()
    {
        QFETCH(int, block);
        const auto id = BlockId(block);
        const zent::BlockRecord &record = blockRecord(id);
        // The sample comes from the block's own record, since sampleRow knows only numbered
        // entries. The tab tests take their controller answers from the same kind of record.
        const std::optional<QStringList> values = blockValuesOf(id, record.sample);
        QVERIFY(values);
        QCOMPARE(values->size(), blockCodecOf(id).fields.size());
        const zent::BuiltBlock built = blockCodecOf(id).build(*values);
        QCOMPARE(built.error, QString());
        // Built as the tab builds it: the same text the controller gave.
        QCOMPARE(built.text, record.sample);
        for (qsizetype i = 0; i < values->size(); ++i) {
            const std::optional<FieldRef> found = findField(zent::fieldKey({id, int(i)}));
            QVERIFY(found);
            QCOMPARE(found->block, id);
            QCOMPARE(found->index, int(i));
        }
    }

    void setOnAnExtraBlock_takesTheTabsChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // An empty error marks a row that must succeed, and then "after" is the block's whole
        // text, so a slip in a neighbouring field shows as well. In a refused row "after" is not
        // looked at.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("after");
        QTest::newRow("TCP port")
            << QStringLiteral("tcp.port") << QStringLiteral("6001") << QString()
            << QStringLiteral(
                   "<tcp><enable>1\r<host>tcp.example.org\r<port>6001\r<name>KNS-7\r<period>60\r</tcp>");
        QTest::newRow("TCP port past its range") << QStringLiteral("tcp.port") << QStringLiteral("70000")
                                                 << QStringLiteral("tcp.port: ") << QString();
        QTest::newRow("TCP host with a tag's bracket") << QStringLiteral("tcp.host") << QStringLiteral("a<b")
                                                       << QStringLiteral("tcp.host: ") << QString();
        QTest::newRow("TCP name emptied")
            << QStringLiteral("tcp.name") << QString() << zent::SettingsText::NoDeviceName << QString();
        // The update block has no tags: its values are told apart by position, each ended by a CR.
        // Switching the EEPROM flag on must therefore leave the server and both file names in
        // their places before the final 1.
        QTest::newRow("update EEPROM on")
            << QStringLiteral("update.updateEeprom") << QStringLiteral("1") << QString()
            << QStringLiteral("update.example.org\r~user/firmware.hex\r~user/firmware.eep\r1\r");
        QTest::newRow("update server emptied")
            << QStringLiteral("update.server") << QString() << zent::UpdateText::NoServer << QString();
    }
    void setOnAnExtraBlock_takesTheTabsChecks()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(QString, after);
        // The extra blocks get their present texts first, because the edit starts from them:
        // fields that are not named must come out as they stood in the sample.
        zent::ExtraTexts extras;
        for (const zent::BlockRecord *extra : zent::extraRecords())
            extras.insert(extra->id, extra->sample);
        const std::optional<FieldRef> field = findField(key);
        QVERIFY(field);
        const FieldEdit edit = applyFields(sampleRows(), extras, {{*field, value}});
        // The error is compared by its beginning, as some rows give only the key and the colon.
        // Every text begins with an empty one, so the successful rows need the exact comparison
        // further down. After a refusal the extras must equal what was passed in.
        if (!error.isEmpty()) {
            QVERIFY2(edit.error.startsWith(error), qPrintable(edit.error));
            QCOMPARE(edit.extras, extras);
            QVERIFY(edit.changedExtras.isEmpty());
            return;
        }
        QCOMPARE(edit.error, QString());
        QCOMPARE(edit.changedExtras, QList<BlockId>{field->block});
        QCOMPARE(edit.extras.value(field->block), after);
        // An edit of an extra block must not mark or alter a numbered row, since the two kinds are
        // kept and reported separately.
        QVERIFY(edit.changedEntries.isEmpty());
        QCOMPARE(edit.rows, sampleRows());
    }

    void rowCheck_namesTheFieldThatDoesNotFit_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("named");
        // With no CR and no closing tag, the flag's value runs to the end of the text: the 1 and
        // 100 000 letters make 100001 characters where one is allowed. The message must give the
        // length, and the field is still named.
        QTest::newRow("FTP flag followed by 100 000 letters")
            << int(entryOf(BlockId::Ftp))
            << QStringLiteral("<ftp><enable>1") + QString(100000, QLatin1Char('A'))
            << QStringLiteral("(ftp.enable): длина 100001, допускается не больше 1");
        QTest::newRow("FTP host too long")
            << int(entryOf(BlockId::Ftp))
            << QStringLiteral("<ftp><host>") + QString(65, QLatin1Char('h')) + CR
            << QStringLiteral("(ftp.server): длина 65");
        // Here the flag is properly ended by its CR, so no field is at fault and the message names
        // the block. The start "<ftp><enable>1" with its CR is 15 characters, and 2000 more make
        // the 2015 reported.
        QTest::newRow("FTP text between the tags")
            << int(entryOf(BlockId::Ftp))
            << QStringLiteral("<ftp><enable>1\r") + QString(2000, QLatin1Char('x'))
            << QStringLiteral("Строка \"FTP\": длина 2015");
        QTest::newRow("FTP port out of range")
            << int(entryOf(BlockId::Ftp)) << QStringLiteral("<ftp><port>70000\r</ftp>")
            << QStringLiteral("(ftp.port): значение вне пределов 0…65535");
        QTest::newRow("NTP zone out of range")
            << int(entryOf(BlockId::Ntp)) << QStringLiteral("<ntp><server>s\r<zone>60\r<enable>1\r</ntp>")
            << QStringLiteral("(ntp.zone): значение вне пределов -47…48");
        QTest::newRow("discrete mode 2") << int(entryOf(BlockId::Discrete000)) << QStringLiteral("910200000")
                                         << QStringLiteral("(discrete000.input3)");
        QTest::newRow("sensor type 7")
            << int(entryOf(BlockId::Channel2)) << QStringLiteral("2702020.0000.0018.0002.0")
            << QStringLiteral("(channel2.sensorType)");
        // Only the last of the first eight characters differs from the sample, and the rest is
        // appended from position 8. The row keeps its length, so the complaint must come from the
        // letter and not from a missing character.
        QTest::newRow("КОРАЛ-К level letters")
            << int(entryOf(BlockId::KoralK))
            << QStringLiteral("0116000A") + sampleRow(entryOf(BlockId::KoralK)).mid(8)
            << QStringLiteral("(koral-k.level1.lower): допускаются только цифры");
        // The fifth switch is 5 where the sample has 0. The field named has to be the one at that
        // position, alarmsBySms.
        QTest::newRow("switch 5") << int(entryOf(BlockId::AlarmModes)) << QStringLiteral("10105101")
                                  << QStringLiteral("(permissions.alarmsBySms): допускается 0 или 1");
        QTest::newRow("pump control 7")
            << int(entryOf(BlockId::PumpControl)) << QStringLiteral("7") << QStringLiteral("(pumps.mode)");
        QTest::newRow("calibration too long")
            << int(entryOf(BlockId::Calibration)) << QString(129, QLatin1Char('1'))
            << QStringLiteral("(calibration.raw): длина 129");
    }
    void rowCheck_namesTheFieldThatDoesNotFit()
    {
        QFETCH(int, entry);
        QFETCH(QString, row);
        QFETCH(QString, named);
        const std::optional<QString> problem = bulkRowProblem(entry, row);
        QVERIFY(problem);
        // Only a part of the message is looked for, so the wording around the field's key may
        // change without breaking the table.
        QVERIFY2(problem->contains(named), qPrintable(*problem));
    }

    void set_changesOnlyTheNamedFieldsAndTheirBlocks()
    {
        // The fields are given as FTP, phones, channel 3, but the results are expected in the
        // order of the blocks: channel 3, FTP, phones. That is why the FTP change is looked up at
        // index 1 and not at 0.
        const FieldEdit edit = set({{QStringLiteral("ftp.server"), QStringLiteral("10.0.0.7")},
                                    {QStringLiteral("phones.2.number"), QStringLiteral("9031112233")},
                                    {QStringLiteral("channel3.sensorType"), QStringLiteral("0 - 5  мА")}});
        QCOMPARE(edit.error, QString());
        QCOMPARE(edit.changedEntries,
                 (QList<int>{entryOf(BlockId::Channel3), entryOf(BlockId::Ftp), entryOf(BlockId::Phones)}));
        QCOMPARE(edit.changes.size(), 3);
        QCOMPARE(zent::fieldKey(edit.changes.at(1).field), QStringLiteral("ftp.server"));
        QCOMPARE(edit.changes.at(1).before, QStringLiteral("ftp.example.org"));
        QVERIFY(edit.rows.at(entryOf(BlockId::Ftp)).contains(QStringLiteral("<host>10.0.0.7\r")));
        // Section 1 is the second slot. Its old text 8495765432111 keeps the leading 8 and the
        // closing 11 around the new ten digits.
        QCOMPARE(edit.rows.at(entryOf(BlockId::Phones)).section(CR, 1, 1), QStringLiteral("8903111223311"));
        // A choice may be given by its full text, here with the two blanks it contains, and the
        // row receives its digit: 3202020 at the start becomes 3102020.
        QCOMPARE(edit.rows.at(entryOf(BlockId::Channel3)), QStringLiteral("3102020.0000.0018.0002.0"));
        QCOMPARE(edit.rows.at(entryOf(BlockId::Period)), sampleRow(entryOf(BlockId::Period)));
    }

    void set_sameValueChangesNothing()
    {
        // The row holds the seconds as 030 and the value is typed as 30. Both are the same number,
        // so the block must not be counted as changed and written for nothing.
        const FieldEdit edit = set({{QStringLiteral("period.seconds"), QStringLiteral("30")}});
        QCOMPARE(edit.error, QString());
        QVERIFY(edit.changedEntries.isEmpty());
        // A choice's index with a leading zero is that index: "00" is off, not on.
        QVERIFY(set({{QStringLiteral("discrete000.input3"), QStringLiteral("01")}}).changedEntries.isEmpty());
        QCOMPARE(set({{QStringLiteral("discrete000.input1"), QStringLiteral("00")}})
                     .rows.at(entryOf(BlockId::Discrete000)),
                 QStringLiteral("900100000"));
    }

    void set_refusesWithTheTabsText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The error is compared in full here, so each row also fixes which check speaks first when
        // a value breaks more than one rule.
        QTest::addColumn<QString>("error");
        QTest::newRow("empty device name") << "ftp.name"
                                           << "" << zent::SettingsText::NoDeviceName;
        QTest::newRow("empty NTP server") << "ntp.server"
                                          << "" << zent::SettingsText::NoNtpServer;
        QTest::newRow("short phone") << "phones.4.number"
                                     << "12345" << zent::SettingsText::PhoneIncomplete.arg(4);
        // "018.0" has the five characters the field takes, so it passes the length check and is
        // stopped by the tab's rule about the sign. The next row's "+1.000" has six and is refused
        // for its length before that.
        QTest::newRow("limit without sign") << "channel1.upperAlarm"
                                            << "018.0" << zent::ChannelTexts::LimitWithoutSign;
        QTest::newRow("limits not aligned") << "channel1.upperAlarm"
                                            << "+1.000"
                                            << "channel1.upperAlarm: длина 6, допускается не больше 5";
        QTest::newRow("discrete mode emptied") << "discrete000.input2"
                                               << "" << zent::ChannelTexts::NotAllFieldsFilled;
        QTest::newRow("pump channel") << "koral-pch.channel"
                                      << "" << zent::PumpText::NoChannelSelected;
        QTest::newRow("pump channel none") << "koral-k.channel"
                                           << "0" << zent::PumpText::NoChannelSelected;
        QTest::newRow("device without type") << "configuration.5.number"
                                             << "123" << zent::SettingsText::NoDeviceType;
        // A device's control flag cannot be emptied: the row would come out a character short.
        QTest::newRow("device without its flag")
            << "configuration.2.flag"
            << "" << QStringLiteral("Прибор 2: Упр.: допускается 0 или 1");
        // Blanks alone count as an empty block, so the expected text is the block's own message
        // for an empty row.
        QTest::newRow("calibration of blanks")
            << "calibration.raw"
            << "  " << zent::rowRecord(zent::entryOf(BlockId::Calibration)).emptyMessage;
        QTest::newRow("period too large") << "period.seconds"
                                          << "1000"
                                          << "period.seconds: значение вне пределов 0…999";
        // Never cut, never sent as something else: a value the controller would not read as given
        // is refused with the field, the limit or the character named.
        QTest::newRow("device name longer than its ten characters")
            << "ftp.name"
            << "KNS-Severnaya"
            << "ftp.name: длина 13, допускается не больше 10";
        // Ж exists in CP1251 and passes; the second character does not. QString stores it as two
        // UTF-16 units, yet the message must show it as one character with its full code, U+1F600.
        QTest::newRow("character beyond the code page")
            << "ftp.name" << QStringLiteral("Ж😀")
            << QStringLiteral(
                   "ftp.name: символ «😀» (U+1F600) не передаётся: его нет в кодировке контроллера (CP1251)");
        // The block is read by its tags, so a bracket inside a value could begin another field or
        // end the block. The first bracket met is the one named: "<" here, and ">" for the server
        // "pool>" below.
        QTest::newRow("server carrying the password's tag")
            << "ftp.server"
            << "host<pass>evil"
            << "ftp.server: символ «<» недопустим: он открывает или закрывает тег блока";
        QTest::newRow("folder closing the block")
            << "ftp.folder"
            << "</ftp>"
            << "ftp.folder: символ «<» недопустим: он открывает или закрывает тег блока";
        QTest::newRow("name carrying the enable tag")
            << "ftp.name"
            << "a<enable>0"
            << "ftp.name: символ «<» недопустим: он открывает или закрывает тег блока";
        QTest::newRow("NTP server ending a tag")
            << "ntp.server"
            << "pool>"
            << "ntp.server: символ «>» недопустим: он открывает или закрывает тег блока";
        QTest::newRow("calibration beyond the code page")
            << "calibration.raw" << QStringLiteral("001.0\u4E00")
            << QStringLiteral("calibration.raw: символ «\u4E00» (U+4E00) не передаётся: его нет в кодировке "
                              "контроллера (CP1251)");
        // The value fits the field, but the row built from it has 23 characters and not the 24 of
        // a channel row. The finished row is therefore checked as well as the value, and the
        // message names the channel.
        QTest::newRow("limit the write would cut") << "channel3.lowerAlarm"
                                                   << "--0. "
                                                   << "ВИЛКОР Канал №3: 23 символа, нужно 24";
        // The value is 3, CR, NUL and 1. The length 4 is passed because the NUL would otherwise
        // end the string, and the literal is split because "\01" would be read as a single octal
        // escape.
        QTest::newRow("number followed by a line break and more")
            << "ftp.period"
            << QString::fromLatin1("3\r\0"
                                   "1",
                                   4)
            << "ftp.period: управляющий символ в значении";
        // "ПЧ" is a part of choice 2's text. A partial text is not enough: the value must be an
        // index or the whole text, and the refusal lists both for each choice.
        QTest::newRow("wrong choice")
            << "pumps.mode"
            << "ПЧ"
            << "pumps.mode: допускается одно из: "
               "0 (Управление запрещено), 1 (Управление ВАРТО 3м), 2 (Управление ПЧ)";
    }
    void set_refusesWithTheTabsText()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, error);
        const FieldEdit edit = set({{key, value}});
        QCOMPARE(edit.error, error);
        QVERIFY(edit.changedEntries.isEmpty());
    }

    // A refusal changes nothing, also when a block before the refused one was built already.
    void set_refusal_leavesEveryRowAsItWas()
    {
        // The server is acceptable by itself and only the zone fails, so this shows that one bad
        // value holds back the whole set and not just its own block.
        const FieldEdit edit = set({{QStringLiteral("ftp.server"), QStringLiteral("10.0.0.7")},
                                    {QStringLiteral("ntp.zone"), QStringLiteral("99")}});
        QCOMPARE(edit.error, QStringLiteral("ntp.zone: значение вне пределов -47…48"));
        QCOMPARE(edit.rows, sampleRows());
        QVERIFY(edit.changedEntries.isEmpty());
        QVERIFY(edit.changes.isEmpty());
    }

    // Every number field takes its least and its greatest value, and neither one less nor one more
    // (set refuses those before its tab's builder is asked).
    void numberFields_takeTheirLimitsAndNothingBeyond_data()
    {
        QTest::addColumn<QString>("key");
        // The table is made from the descriptions, so a number field added to a numbered block is
        // tested without a new row here. The extra blocks are not gone through; the TCP port has
        // its own row above.
        for (int entry = 1; entry <= zent::BulkRowCount; ++entry)
            for (qsizetype i = 0; i < blockCodec(entry).fields.size(); ++i)
                if (blockCodec(entry).fields.at(i).kind == zent::FieldKind::Number)
                    QTest::addRow("%s", qPrintable(zent::fieldKey({zent::rowRecord(entry).id, int(i)})))
                        << zent::fieldKey({zent::rowRecord(entry).id, int(i)});
    }
    void numberFields_takeTheirLimitsAndNothingBeyond()
    {
        QFETCH(QString, key);
        // The key was made by fieldKey in the table, so findField is dereferenced without a check.
        const zent::FieldDescription &field = fieldDescription(*findField(key));
        // The limits go to valueProblem alone, so a tab's own rule about a particular number plays
        // no part. For ftp.port the values are 0 and 65535.
        for (const int limit : {field.minimum, field.maximum})
            QCOMPARE(zent::valueProblem(field, QString::number(limit)), std::nullopt);
        const QString range =
            QStringLiteral("значение вне пределов %1…%2").arg(field.minimum).arg(field.maximum);
        // For ftp.port these are -1 and 65536. A field's limits must leave room for one step
        // either way within an int, or this arithmetic overflows. The same refusal is then
        // expected from set, with the key put in front.
        for (const int beyond : {field.minimum - 1, field.maximum + 1}) {
            QCOMPARE(zent::valueProblem(field, QString::number(beyond)), std::optional<QString>(range));
            QCOMPARE(set({{key, QString::number(beyond)}}).error, key + QStringLiteral(": ") + range);
        }
    }

    // A row of exactly the longest text its block takes goes out; the calibration block's layout is
    // not known, so only its length is checked.
    void rowOfExactlyItsLongestLength_isTaken()
    {
        QCOMPARE(bulkRowProblem(entryOf(BlockId::Calibration), QString(128, QLatin1Char('1'))), std::nullopt);
        QVERIFY(bulkRowProblem(entryOf(BlockId::Calibration), QString(129, QLatin1Char('1'))));
    }

    void secrets_areHiddenUnlessAskedFor()
    {
        const FieldRef password = *findField(QStringLiteral("ftp.password"));
        const FieldRef profile = *findField(QStringLiteral("ftp.profile"));
        // The last argument asks for secrets to be shown. The password is hidden whole, while of
        // the profile only the part after "password=" is, so the access point stays readable.
        QCOMPARE(shownValue(fieldDescription(password), QStringLiteral("zent-pass"), false),
                 QStringLiteral("***"));
        QCOMPARE(shownValue(fieldDescription(password), QStringLiteral("zent-pass"), true),
                 QStringLiteral("zent-pass"));
        QCOMPARE(
            shownValue(fieldDescription(profile), QStringLiteral("access_point=x;password=gdata"), false),
            QStringLiteral("access_point=x;password=***"));
        // The controller's side is the same block with another password inside the profile, so the
        // profile field really differs. Showing the difference must not give away the old password
        // on one side or the new one on the other.
        const zent::BlockDifference difference =
            zent::blockDifference(entryOf(BlockId::Ftp), sampleRow(entryOf(BlockId::Ftp)),
                                  QString(sampleRow(entryOf(BlockId::Ftp)))
                                      .replace(QStringLiteral("gdata"), QStringLiteral("other")));
        QVERIFY(!difference.row.contains(QStringLiteral("zent-pass")));
        for (const zent::FieldDifference &field : difference.fields)
            QVERIFY(!field.row.contains(QStringLiteral("gdata"))
                    && !field.controller.contains(QStringLiteral("other")));
    }

    void compare_namesTheFieldsOfEveryBlock_data()
    {
        QTest::addColumn<int>("entry");
        // The table begins at entry 2, so nothing is checked here about comparing entry 1.
        for (int entry = 2; entry <= zent::BulkRowCount; ++entry)
            QTest::addRow("%d", entry) << entry;
    }
    void compare_namesTheFieldsOfEveryBlock()
    {
        QFETCH(int, entry);
        // The controller's text is passed empty, and still every field of the block must be
        // listed, so the reader sees which values the row would bring.
        const zent::BlockDifference difference = zent::blockDifference(entry, sampleRow(entry), QString());
        QCOMPARE(difference.fields.size(), blockCodec(entry).fields.size());
        QVERIFY(difference.fields.at(0).differs);
        QVERIFY(difference.fields.at(0).key.startsWith(zent::blockName(entry) + QLatin1Char('.')));
    }

    // What an edit bound to a field lets through as it is typed: a start that can still become a
    // value stays, a key that no further typing could make fit is refused.
    void typedInput_isTakenUnfinishedOrRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // The three outcomes go through the table as int, and the test casts the result of
        // fieldInput the same way before comparing.
        const int taken = int(FieldInput::Taken);
        const int unfinished = int(FieldInput::Unfinished);
        const int refused = int(FieldInput::Refused);
        QTest::newRow("port in range") << "ftp.port"
                                       << "65535" << taken;
        QTest::newRow("port empty, which the write says is missing") << "ftp.port"
                                                                     << "" << taken;
        // More digits only make 65536 larger, so nothing typed after it could help and it is
        // refused outright instead of being left as unfinished.
        QTest::newRow("port past its maximum") << "ftp.port"
                                               << "65536" << refused;
        QTest::newRow("port with a letter") << "ftp.port"
                                            << "21a" << refused;
        QTest::newRow("port with a minus") << "ftp.port"
                                           << "-1" << refused;
        QTest::newRow("port with a blank") << "ftp.port"
                                           << " 21" << refused;
        // A lone minus may still become -47, so it stays. The port starts at 0, which is why its
        // "-1" is refused above.
        QTest::newRow("zone's lone minus") << "ntp.zone"
                                           << "-" << unfinished;
        QTest::newRow("zone at its minimum") << "ntp.zone"
                                             << "-47" << taken;
        QTest::newRow("zone below its minimum") << "ntp.zone"
                                                << "-48" << refused;
        QTest::newRow("zone's two minuses") << "ntp.zone"
                                            << "--" << refused;
        // This number does not fit in a 32-bit int. It must be refused as too large and not be
        // wrapped round into some acceptable value.
        QTest::newRow("period of many digits") << "ftp.period"
                                               << "99999999999" << refused;
        QTest::newRow("text at its width") << "ftp.name"
                                           << "ABCDEFGHIJ" << taken;
        QTest::newRow("text past its width") << "ftp.name"
                                             << "ABCDEFGHIJK" << refused;
        QTest::newRow("tagged text opening a tag") << "ftp.server"
                                                   << "host<" << refused;
        QTest::newRow("digits with a letter") << "phones.1.number"
                                              << "12a" << refused;
        // Two digits are fine while typing, although set refuses a phone number of five as
        // incomplete. Completeness is judged when the value is set, not at each key.
        QTest::newRow("digits") << "phones.1.number"
                                << "12" << taken;
    }
    void typedInput_isTakenUnfinishedOrRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<FieldRef> field = findField(key);
        QVERIFY(field);
        QCOMPARE(int(zent::fieldInput(fieldDescription(*field), text)), expected);
    }
};

// Runs with a QCoreApplication and no display, which suffices because the description is tested
// without its widgets. A test that creates a QWidget needs QTEST_MAIN, as the binding tests use.
QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
