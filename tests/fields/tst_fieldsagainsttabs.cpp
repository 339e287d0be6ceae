// The field description of the 21 blocks held against the tabs in the real window on a fake port:
// a block's answer read through the description gives the values its tab's widgets show, and a
// field set through the description builds the block the tab sends when the same value is typed
// into its widget and «Записать» is pressed.
#include "blocks/blockcatalogue.h"
#include "backup/rowedit.h"
#include "channels/channelspage.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"
#include "link/wiretext.h"
#include "pumps/radiogroup.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace zent;

namespace {

const QChar CR(13);
const QString DeviceGrid = QStringLiteral("StringGrid1");
// The device table's add/change panel, by the grid's columns: type, speed, number, flag.
const char *const DevicePanelNames[] = {"ComboBox14", "ComboBox15", "MaskEdit11", "CheckBox12"};

// A block of the demo controller.
QString sample(BlockId id)
{
    return zent::blockRecord(id).sample;
}

// The answer that brings a block: a module record as the controller passes it on ("$", the record,
// its checksum and CR), or the controller's answer head and the block's text.
QString answerOf(int entry, const QString &row)
{
    const zent::BlockRecord &info = rowRecord(entry);
    if (!info.module)
        return QLatin1Char('$') + info.read.mid(1, 4) + row;
    // "#VLK000u3": the module and the letter after "#VLK".
    const QString data = QLatin1Char('~') + info.read.mid(4, 4) + row;
    return QLatin1Char('$') + data + checksum(data) + CR;
}

// The place of a field's value in the window: a widget's objectName; "A|B": radio buttons, the
// value being the index of the one checked; "StringGrid1:row:column": a cell of the device table.
struct Place {
    QStringList names;
    int gridRow = -1;
    int gridColumn = -1;
};

Place placeOf(const QString &description)
{
    Place place;
    const QStringList cell = description.split(QLatin1Char(':'));
    if (cell.size() == 3) {
        place.names = {cell.at(0)};
        place.gridRow = cell.at(1).toInt();
        place.gridColumn = cell.at(2).toInt();
    } else {
        place.names = description.split(QLatin1Char('|'));
    }
    return place;
}

// A widget's value in the description's terms: a check box "1" or "0", a choice its index.
QString widgetValue(WindowFixture &w, const QString &description, const FieldDescription &field)
{
    const Place place = placeOf(description);
    if (place.gridRow > 0) {
        const QTableWidgetItem *item =
            w.widget<QTableWidget>(DeviceGrid)->item(place.gridRow - 1, place.gridColumn);
        QString text = item ? item->text() : QString();
        if (field.kind != FieldKind::Choice || text.isEmpty())
            return text;
        const qsizetype index = field.choices.indexOf(text);
        return index < 0 ? QStringLiteral("<%1 not a choice>").arg(text) : QString::number(index);
    }
    if (place.names.size() > 1) {
        for (qsizetype i = 0; i < place.names.size(); ++i)
            if (w.widget<QAbstractButton>(place.names.at(i))->isChecked())
                return QString::number(i);
        return QString();
    }
    QWidget *widget = w.widget<QWidget>(place.names.at(0));
    if (auto *mask = qobject_cast<MaskEdit *>(widget))
        return mask->enteredText();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *group = qobject_cast<RadioGroup *>(widget))
        return group->itemIndex() < 0 ? QString() : QString::number(group->itemIndex());
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (field.kind != FieldKind::Choice)
            return combo->currentText();
        return combo->currentIndex() < 0 ? QString() : QString::number(combo->currentIndex());
    }
    return QStringLiteral("<no value in %1>").arg(description);
}

void typeInto(QWidget *widget, const FieldDescription &field, const QString &value)
{
    if (auto *mask = qobject_cast<MaskEdit *>(widget))
        mask->setEnteredText(value);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setChecked(value == QLatin1String("1"));
    else if (auto *group = qobject_cast<RadioGroup *>(widget))
        group->setItemIndex(value.toInt());
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(field.kind == FieldKind::Choice ? value.toInt() : combo->findText(value));
    else
        QFAIL(qPrintable(QStringLiteral("cannot type into %1").arg(widget->objectName())));
}

// Puts a value into the field's widget as the engineer would; a device row through the change panel.
void typeValue(WindowFixture &w, const QString &description, const FieldDescription &field,
               const QString &value)
{
    const Place place = placeOf(description);
    if (place.gridRow > 0) {
        w.widget<QTableWidget>(DeviceGrid)->setCurrentCell(place.gridRow - 1, 0);
        w.widget<QPushButton>(QStringLiteral("Button48"))->click();
        typeInto(w.widget<QWidget>(QLatin1String(DevicePanelNames[place.gridColumn])), field, value);
        w.widget<QPushButton>(QStringLiteral("Button37"))->click();
    } else if (place.names.size() > 1) {
        w.widget<QAbstractButton>(place.names.at(value.toInt()))->setChecked(true);
    } else {
        typeInto(w.widget<QWidget>(place.names.at(0)), field, value);
    }
}

// The block the tab's write put on the line, without its command head: the module record after
// "#VLKmmmU" (or "A"), the five phone slots each ended by CR, or a controller command's text.
QString writtenRow(WindowFixture &w, int entry)
{
    QStringList sent = w.sentCommands();
    if (entry == PhoneEntry) {
        // Each slot goes out when the controller has confirmed the one before.
        for (int slot = 1; slot < 5 && sent.size() == slot; ++slot) {
            w.answer(QStringLiteral("$ZESF%1").arg(slot));
            sent += w.sentCommands();
        }
        QString row;
        for (const QString &command : std::as_const(sent))
            row += command.mid(6) + CR;
        return sent.size() == 5 ? row : QStringLiteral("<sent: %1>").arg(sent.join(QLatin1Char('|')));
    }
    if (sent.size() != 1)
        return QStringLiteral("<sent: %1>").arg(sent.join(QLatin1Char('|')));
    const QString &command = sent.first();
    if (!rowRecord(entry).module)
        return command.mid(5);
    // "!", the inner command, its checksum and CR.
    const QString inner = command.mid(1).chopped(3);
    if (!command.endsWith(CR) || checksum(inner) != command.mid(command.size() - 3, 2))
        return QStringLiteral("<not a module command: %1>").arg(command);
    return inner.mid(8);
}

QStringList numbered(int count, const QString &keyPattern, const QStringList &names)
{
    QStringList map;
    for (int i = 0; i < count; ++i)
        map << keyPattern.arg(i + 1) + QLatin1Char('=') + names.at(i);
    return map;
}

QStringList channelWidgets()
{
    return {"sensorType=ComboBox4",  "unit=ComboBox5",       "upperSensor=MaskEdit6",
            "lowerSensor=MaskEdit7", "upperAlarm=MaskEdit8", "lowerAlarm=MaskEdit9"};
}

QStringList discreteWidgets()
{
    QStringList names;
    for (int box = 6; box <= 13; ++box)
        names << QStringLiteral("ComboBox%1").arg(box);
    return numbered(8, QStringLiteral("input%1"), names);
}

QStringList deviceWidgets()
{
    const char *const columns[] = {"type", "speed", "number", "flag"};
    QStringList map;
    for (int device = 1; device <= 12; ++device)
        for (int column = 0; column < 4; ++column)
            map << QStringLiteral("%1.%2=%3:%1:%4")
                       .arg(device)
                       .arg(QLatin1String(columns[column]), DeviceGrid)
                       .arg(column);
    return map;
}

QStringList phoneWidgets()
{
    const QStringList sms{"CheckBox43", "CheckBox44", "CheckBox40", "CheckBox41", "CheckBox42"};
    const QStringList csd{"CheckBox2", "CheckBox3", "CheckBox45", "CheckBox46", "CheckBox47"};
    QStringList map;
    for (int slot = 1; slot <= 5; ++slot)
        map << QStringLiteral("%1.number=MaskEdit%1").arg(slot)
            << QStringLiteral("%1.sms=%2").arg(slot).arg(sms.at(slot - 1))
            << QStringLiteral("%1.csd=%2").arg(slot).arg(csd.at(slot - 1));
    return map;
}

QStringList koralKWidgets()
{
    QStringList map{"mode=RadioButton1|RadioButton2",
                    "rotation=CheckBox9",
                    "sensor=MaskEdit13",
                    "reporting=RadioButton3|RadioButton4",
                    "sensorKind=RadioButton5|RadioButton6",
                    "driveMode=RadioGroup1",
                    "channel=ComboBox18",
                    "enabled=CheckBox8",
                    "delay=Edit62",
                    "mostPumps=Edit84"};
    for (int level = 1; level <= 6; ++level)
        map << QStringLiteral("level%1.lower=Edit%2").arg(level).arg(44 + 2 * level)
            << QStringLiteral("level%1.upper=Edit%2").arg(level).arg(45 + 2 * level);
    map << QStringLiteral("alarm.lower=Edit58") << QStringLiteral("alarm.upper=Edit59");
    map << numbered(8, QStringLiteral("tk%1"),
                    {"CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox36", "CheckBox37",
                     "CheckBox38", "CheckBox39"});
    return map;
}

QStringList koralPcWidgets()
{
    return {"rotation=CheckBox49",  "sensor=MaskEdit12",     "setPressure=MaskEdit14",
            "deviation=MaskEdit15", "lowerAlarm=MaskEdit16", "upperAlarm=MaskEdit17",
            "channel=ComboBox16",   "period=Edit88",         "step=Edit89",
            "hammerTime=Edit90",    "outputsOn=Edit91",      "outputsOff=Edit92",
            "mostPumps=Edit93"};
}

// Shows the block's view: the channels tab's module, channel and sub-form; the data tab's row ticked.
void prepareView(WindowFixture &w, int entry)
{
    if (entry == entryOf(BlockId::Calibration)) {
        w.widget<QAbstractButton>(rowRecord(entry).checkBoxName)->setChecked(true);
        return;
    }
    if (!rowRecord(entry).module)
        return;
    const bool discrete = entry >= entryOf(BlockId::Discrete000);
    w.widget<QComboBox>(QStringLiteral("ComboBox2"))
        ->setCurrentIndex(entry == entryOf(BlockId::Discrete999) ? 1 : 0);
    w.widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(discrete ? 1 : 0);
    if (!discrete)
        w.widget<QComboBox>(QStringLiteral("ComboBox3"))->setCurrentIndex(entry - entryOf(BlockId::Channel1));
}

// Brings the block into its view: the answer to the tab's read, or the data tab's read of the row.
void feedBlock(WindowFixture &w, int entry, const QString &answer)
{
    if (entry == entryOf(BlockId::Calibration)) {
        w.widget<QPushButton>(QStringLiteral("Button41"))->click();
        w.sentCommands();
    }
    w.answer(answer);
}

// Presses the view's «Записать»; the channels tab sends its command on the next polling tick.
void pressWrite(WindowFixture &w, int entry, const QString &button)
{
    if (button.contains(QLatin1Char('/'))) {
        const QStringList path = button.split(QLatin1Char('/'));
        findWidget<QPushButton>(*w.widget<QWidget>(path.at(0)), path.at(1))->click();
    } else {
        w.widget<QPushButton>(button)->click();
    }
    if (rowRecord(entry).module && entry != entryOf(BlockId::Calibration))
        w.widget<ChannelsPage>(QStringLiteral("TabSheet2"))->onPollTick();
}

}  // namespace

class TestFieldsAgainstTabs : public QObject {
    Q_OBJECT
private slots:
    // One row per block. The eight analog channels share one view: channels 1, 3 (another sensor
    // type) and 8 stand for them. Calibration has no view of its own (the channels tab shows only
    // coefficients): its row is checked through the data tab's row, read and written.
    void blockThroughTheDescription_isTheBlockOfTheTab_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("row");  // the block's text, as the demo controller holds it
        QTest::addColumn<QStringList>("widgets");  // "key=place" for every field of the block
        QTest::addColumn<QString>("writeButton");
        QTest::addColumn<QString>("setKey");
        QTest::addColumn<QString>("setValue");

        QTest::newRow("calibration (data tab)")
            << int(entryOf(BlockId::Calibration)) << sample(BlockId::Calibration)
            << QStringList{QStringLiteral("raw=") + rowRecord(entryOf(BlockId::Calibration)).editName}
            << "Button42"
            << "raw"
            << "001.00001.02000.98701.00000.99901.01101.00000.990";
        for (const int channel : {1, 3, 8})
            QTest::addRow("channel%d", channel)
                << int(entryOf(BlockId::Channel1)) + channel - 1
                << sample(BlockId(int(BlockId::Channel1) + channel - 1)) << channelWidgets() << "Button31"
                << "upperAlarm"
                << "+15.5";
        QTest::newRow("discrete000") << int(entryOf(BlockId::Discrete000)) << sample(BlockId::Discrete000)
                                     << discreteWidgets() << "Button31"
                                     << "input3"
                                     << "0";
        QTest::newRow("discrete999") << int(entryOf(BlockId::Discrete999)) << sample(BlockId::Discrete999)
                                     << discreteWidgets() << "Button31"
                                     << "input1"
                                     << "1";
        QTest::newRow("period") << int(entryOf(BlockId::Period)) << sample(BlockId::Period)
                                << QStringList{"seconds=Edit60", "wait=Edit61"} << "Button40"
                                << "seconds"
                                << "45";
        QTest::newRow("timeout") << int(entryOf(BlockId::LevelTimeout)) << sample(BlockId::LevelTimeout)
                                 << QStringList{"seconds=Edit80"} << "Button51"
                                 << "seconds"
                                 << "120";
        QTest::newRow("configuration") << int(entryOf(BlockId::DeviceTable)) << sample(BlockId::DeviceTable)
                                       << deviceWidgets() << "Button5"
                                       << "2.number"
                                       << "777";
        QTest::newRow("ftp") << int(entryOf(BlockId::Ftp)) << sample(BlockId::Ftp)
                             << QStringList{"enable=CheckBox1",    "period=Edit1", "name=Edit2",
                                            "server=Edit3",        "port=Edit4",   "user=Edit5",
                                            "password=Edit6",      "folder=Edit7", "profile=Edit8",
                                            "commandPeriod=Edit97"}
                             << "Button7"
                             << "server"
                             << "10.0.0.7";
        QTest::newRow("phones") << int(entryOf(BlockId::Phones)) << sample(BlockId::Phones) << phoneWidgets()
                                << "Button2"
                                << "3.number"
                                << "4951112233";
        QTest::newRow("permissions") << int(entryOf(BlockId::AlarmModes)) << sample(BlockId::AlarmModes)
                                     << QStringList{"onlyAlarms=CheckBox4",    "alarmsToFtp=CheckBox5",
                                                    "alarmsByCsd=CheckBox6",   "csdAsReserve=CheckBox7",
                                                    "alarmsBySms=CheckBox10",  "alarmsOff=CheckBox53",
                                                    "controlByFtp=CheckBox54", "alarmsToTcp=CheckBox56"}
                                     << "Button9"
                                     << "alarmsToFtp"
                                     << "1";
        QTest::newRow("koral-k") << int(entryOf(BlockId::KoralK)) << sample(BlockId::KoralK)
                                 << koralKWidgets() << "Button46"
                                 << "level4.lower"
                                 << "123";
        QTest::newRow("ntp") << int(entryOf(BlockId::Ntp)) << sample(BlockId::Ntp)
                             << QStringList{"server=Edit86", "zone=Edit87", "enable=CheckBox55"} << "Button56"
                             << "zone"
                             << "-5";
        QTest::newRow("koral-pch") << int(entryOf(BlockId::KoralPc)) << sample(BlockId::KoralPc)
                                   << koralPcWidgets() << "TabSheet10/Записать"
                                   << "setPressure"
                                   << "0450";
        QTest::newRow("pumps") << int(entryOf(BlockId::PumpControl)) << sample(BlockId::PumpControl)
                               << QStringList{"mode=ComboBox17"} << "Button58"
                               << "mode"
                               << "2";
    }

    void blockThroughTheDescription_isTheBlockOfTheTab()
    {
        QFETCH(int, entry);
        QFETCH(QString, row);
        QFETCH(QStringList, widgets);
        QFETCH(QString, writeButton);
        QFETCH(QString, setKey);
        QFETCH(QString, setValue);
        const zent::BlockCodec &codec = blockCodec(entry);
        const QString blockName = rowRecord(entry).name;
        QMap<QString, QString> places;
        for (const QString &pair : std::as_const(widgets))
            places.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        // Every field the description names has its place in the view, and no other key is mapped.
        QStringList keys;
        for (const FieldDescription &field : codec.fields)
            keys << field.key;
        keys.sort();
        QCOMPARE(QStringList(places.keys()), keys);

        WindowFixture w;
        w.start();
        w.sentCommands();
        prepareView(w, entry);
        feedBlock(w, entry, answerOf(entry, row));
        QCOMPARE(w.messages, QStringList());
        const std::optional<QStringList> values = zent::blockValues(entry, row);
        QVERIFY(values);
        for (qsizetype i = 0; i < codec.fields.size(); ++i) {
            const FieldDescription &field = codec.fields.at(i);
            const QString shown = widgetValue(w, places.value(field.key), field);
            QVERIFY2(shown == values->at(i),
                     qPrintable(QStringLiteral("%1.%2: the tab shows \"%3\", the description reads \"%4\"")
                                    .arg(blockName, field.key, shown, values->at(i))));
            // A text's edit holds no more than the field takes (a data tab's row has no limit of its
            // own: it carries a whole block).
            auto *text =
                qobject_cast<QLineEdit *>(w.widget<QWidget>(placeOf(places.value(field.key)).names.at(0)));
            if (text && !qobject_cast<MaskEdit *>(text) && !qobject_cast<RowEdit *>(text)
                && field.kind == FieldKind::Text) {
                QVERIFY2(text->maxLength() == field.width,
                         qPrintable(QStringLiteral("%1.%2: the edit takes %3 characters, the field %4")
                                        .arg(blockName, field.key)
                                        .arg(text->maxLength())
                                        .arg(field.width)));
            }
        }

        const std::optional<FieldRef> ref = findField(blockName + QLatin1Char('.') + setKey);
        QVERIFY(ref);
        RowTexts rows;
        rows[std::size_t(entry)] = row;
        const FieldEdit edit = applyFields(rows, {}, {{*ref, setValue}});
        QCOMPARE(edit.error, QString());
        QCOMPARE(edit.changedEntries, QList<int>{entry});

        const FieldDescription &field = codec.fields.at(ref->index);
        typeValue(w, places.value(setKey), field, setValue);
        pressWrite(w, entry, writeButton);
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(writtenRow(w, entry), edit.rows.at(std::size_t(entry)));
    }
};

QTEST_MAIN(TestFieldsAgainstTabs)
#include "tst_fieldsagainsttabs.moc"
