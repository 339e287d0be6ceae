// The tabs' widgets held to the field description through their bindings, in the real window on a
// fake port: every bound widget takes its field's limits, every field of a block a tab shows is bound,
// a block's answer read through the description gives the values its bound widgets show, and a field
// set through the description builds the block the tab sends when the same value is put into its
// widget and «Записать» is pressed.
#include "blocks/blockcatalogue.h"
#include "backup/rowedit.h"
#include "channels/channelspage.h"
#include "blocks/blockcodec.h"
#include "backup/fieldset.h"
#include "link/wiretext.h"
#include "pumps/radiogroup.h"
#include "app/mainwindow.h"
#include "blocks/fielddescription.h"
#include "fields/fieldkeys.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace zent;

namespace {

const QChar CR(13);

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

// Every widget of the window that is bound to a field, every page built.
QList<QWidget *> boundWidgets(WindowFixture &w)
{
    w.window().buildAllPages();
    QList<QWidget *> bound;
    const QList<QWidget *> widgets = w.window().findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        if (!boundFieldKey(widget).isEmpty() || !boundColumnKeys(widget).isEmpty())
            bound << widget;
    return bound;
}

// Where a field's value shows: a cell of a grid of like rows, and the widgets bound by a key that
// names the field (one widget, or one button per choice; for a grid's field, its row's editor).
struct Place {
    QTableWidget *grid = nullptr;
    int row = -1;
    int column = -1;
    QList<QWidget *> widgets;
};

Place placeOf(const QList<QWidget *> &bound, const QString &key)
{
    Place place;
    for (QWidget *widget : bound) {
        const QStringList columns = boundColumnKeys(widget);
        auto *grid = qobject_cast<QTableWidget *>(widget);
        for (int column = 0; grid && column < columns.size(); ++column)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (QString(columns.at(column)).replace(QLatin1Char('*'), QString::number(row + 1)) == key)
                    place = {grid, row, column, {}};
        const QString pattern = boundFieldKey(widget);
        if (!pattern.isEmpty()
            && QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                   .match(key)
                   .hasMatch())
            place.widgets << widget;
    }
    return place;
}

// A widget's value in the description's terms: a check box "1" or "0", a choice its index.
QString widgetValue(const Place &place, const FieldDescription &field)
{
    if (place.grid) {
        const QTableWidgetItem *item = place.grid->item(place.row, place.column);
        QString text = item ? item->text() : QString();
        if (field.kind != FieldKind::Choice || text.isEmpty())
            return text;
        const qsizetype index = field.choices.indexOf(text);
        return index < 0 ? QStringLiteral("<%1 not a choice>").arg(text) : QString::number(index);
    }
    if (place.widgets.isEmpty())
        return QStringLiteral("<shown nowhere>");
    QWidget *widget = place.widgets.first();
    if (boundChoice(widget) >= 0) {
        for (QWidget *button : place.widgets)
            if (qobject_cast<QAbstractButton *>(button)->isChecked())
                return QString::number(boundChoice(button));
        return QString();
    }
    if (auto *mask = qobject_cast<MaskEdit *>(widget))
        return mask->enteredText();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (field.kind != FieldKind::Choice)
            return combo->currentText();
        return combo->currentIndex() < 0 ? QString() : QString::number(combo->currentIndex());
    }
    return QStringLiteral("<no value in %1>").arg(widget->objectName());
}

// Puts a value into the field's widgets as the engineer would.
void typeInto(const QList<QWidget *> &widgets, const FieldDescription &field, const QString &value)
{
    QVERIFY(!widgets.isEmpty());
    QWidget *widget = widgets.first();
    if (boundChoice(widget) >= 0) {
        for (QWidget *button : widgets)
            if (boundChoice(button) == value.toInt())
                qobject_cast<QAbstractButton *>(button)->setChecked(true);
    } else if (auto *mask = qobject_cast<MaskEdit *>(widget)) {
        mask->setEnteredText(value);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(value);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setChecked(value == QLatin1String("1"));
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(field.kind == FieldKind::Choice ? value.toInt() : combo->findText(value));
    } else {
        QFAIL(qPrintable(QStringLiteral("cannot type into %1").arg(widget->objectName())));
    }
}

// A grid's row goes through its add/change panel: the row chosen, «Изменить», the value, «ОК».
void typeValue(WindowFixture &w, const Place &place, const FieldDescription &field, const QString &value)
{
    if (place.grid) {
        place.grid->setCurrentCell(place.row, 0);
        w.widget<QPushButton>(QStringLiteral("Button48"))->click();
        typeInto(place.widgets, field, value);
        w.widget<QPushButton>(QStringLiteral("Button37"))->click();
    } else {
        typeInto(place.widgets, field, value);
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

// Where a field of the block at entry shows: calibration, which no tab shows field by field, in the
// data tab's row; every other field where its binding puts it.
Place placeIn(WindowFixture &w, const QList<QWidget *> &bound, int entry, const QString &key)
{
    if (entry == entryOf(BlockId::Calibration))
        return {nullptr, -1, -1, {w.widget<QWidget>(rowRecord(entry).editName)}};
    return placeOf(bound, key);
}

}  // namespace

class TestFieldBindings : public QObject {
    Q_OBJECT
private slots:
    // A widget's limits are its field's, also after its panel has finished with it.
    void boundWidgets_takeTheirFieldsLimits()
    {
        WindowFixture w;
        const QList<QWidget *> bound = boundWidgets(w);
        QVERIFY(!bound.isEmpty());
        for (QWidget *widget : bound) {
            const QString key = boundFieldKey(widget);
            if (key.isEmpty())
                continue;  // a grid: read-only, its rows are edited through its panel's bound widgets
            const FieldDescription &field = boundDescription(key);
            const QString where = widget->objectName() + QLatin1Char(' ') + key;
            if (auto *mask = qobject_cast<MaskEdit *>(widget)) {
                QVERIFY2(mask->model().inputCount() == field.width, qPrintable(where));
                QVERIFY2(mask->maxLength() >= mask->model().size(), qPrintable(where));
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                QVERIFY2(edit->validator(), qPrintable(where));
                if (field.kind != FieldKind::Number && field.width > 0)
                    QVERIFY2(edit->maxLength() == field.width,
                             qPrintable(QStringLiteral("%1: %2 characters, the field %3")
                                            .arg(where)
                                            .arg(edit->maxLength())
                                            .arg(field.width)));
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                if (field.kind == FieldKind::Choice) {
                    QVERIFY2(items == field.choices, qPrintable(where));
                } else {
                    QCOMPARE(field.kind, FieldKind::Number);
                    for (const QString &item : std::as_const(items))
                        QVERIFY2(item.toInt() >= field.minimum && item.toInt() <= field.maximum,
                                 qPrintable(where + QLatin1Char(' ') + item));
                }
            } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
                QVERIFY2(spin->minimum() == field.minimum && spin->maximum() == field.maximum,
                         qPrintable(where));
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                if (boundChoice(button) >= 0)
                    QVERIFY2(button->text() == field.choices.value(boundChoice(button)), qPrintable(where));
                else
                    QVERIFY2(field.kind == FieldKind::Flag, qPrintable(where));
            } else {
                QFAIL(qPrintable(where + QStringLiteral(": a widget no binding makes")));
            }
        }
    }

    // A field added to a block a tab shows, and no widget bound to it, would be read and written by
    // the data tab and the command line but never shown.
    void everyFieldOfATabsBlock_isBound()
    {
        WindowFixture w;
        const QList<QWidget *> bound = boundWidgets(w);
        int checked = 0;
        for (const BlockRecord *record : blockRecords()) {
            if (record->tab == TabId::None)
                continue;
            for (int i = 0; i < int(blockCodecOf(record->id).fields.size()); ++i) {
                const QString key = fieldKey({record->id, i});
                const Place place = placeOf(bound, key);
                QVERIFY2(place.grid || !place.widgets.isEmpty(),
                         qPrintable(key + QStringLiteral(" is bound to no widget")));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    // One row per block. The eight analog channels share one view: channels 1, 3 (another sensor
    // type) and 8 stand for them. Calibration has no view of its own (the channels tab shows only
    // coefficients): its row is checked through the data tab's row, read and written.
    void blockThroughTheDescription_isTheBlockOfTheTab_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("row");  // the block's text, as the demo controller holds it
        QTest::addColumn<QString>("writeButton");
        QTest::addColumn<QString>("setKey");
        QTest::addColumn<QString>("setValue");

        QTest::newRow("calibration (data tab)")
            << int(entryOf(BlockId::Calibration)) << sample(BlockId::Calibration) << "Button42"
            << "raw"
            << "001.00001.02000.98701.00000.99901.01101.00000.990";
        for (const int channel : {1, 3, 8})
            QTest::addRow("channel%d", channel)
                << int(entryOf(BlockId::Channel1)) + channel - 1
                << sample(BlockId(int(BlockId::Channel1) + channel - 1)) << "Button31"
                << "upperAlarm"
                << "+15.5";
        QTest::newRow("discrete000") << int(entryOf(BlockId::Discrete000)) << sample(BlockId::Discrete000)
                                     << "Button31"
                                     << "input3"
                                     << "0";
        QTest::newRow("discrete999") << int(entryOf(BlockId::Discrete999)) << sample(BlockId::Discrete999)
                                     << "Button31"
                                     << "input1"
                                     << "1";
        QTest::newRow("period") << int(entryOf(BlockId::Period)) << sample(BlockId::Period) << "Button40"
                                << "seconds"
                                << "45";
        QTest::newRow("timeout") << int(entryOf(BlockId::LevelTimeout)) << sample(BlockId::LevelTimeout)
                                 << "Button51"
                                 << "seconds"
                                 << "120";
        QTest::newRow("configuration")
            << int(entryOf(BlockId::DeviceTable)) << sample(BlockId::DeviceTable) << "Button5"
            << "2.number"
            << "777";
        QTest::newRow("ftp") << int(entryOf(BlockId::Ftp)) << sample(BlockId::Ftp) << "Button7"
                             << "server"
                             << "10.0.0.7";
        QTest::newRow("phones") << int(entryOf(BlockId::Phones)) << sample(BlockId::Phones) << "Button2"
                                << "3.number"
                                << "4951112233";
        QTest::newRow("permissions") << int(entryOf(BlockId::AlarmModes)) << sample(BlockId::AlarmModes)
                                     << "Button9"
                                     << "alarmsToFtp"
                                     << "1";
        QTest::newRow("koral-k") << int(entryOf(BlockId::KoralK)) << sample(BlockId::KoralK) << "Button46"
                                 << "level4.lower"
                                 << "123";
        QTest::newRow("koral-k, a choice")
            << int(entryOf(BlockId::KoralK)) << sample(BlockId::KoralK) << "Button46"
            << "driveMode"
            << "1";
        QTest::newRow("ntp") << int(entryOf(BlockId::Ntp)) << sample(BlockId::Ntp) << "Button56"
                             << "zone"
                             << "-5";
        QTest::newRow("koral-pch") << int(entryOf(BlockId::KoralPc)) << sample(BlockId::KoralPc)
                                   << "TabSheet10/Записать"
                                   << "setPressure"
                                   << "0450";
        QTest::newRow("pumps") << int(entryOf(BlockId::PumpControl)) << sample(BlockId::PumpControl)
                               << "Button58"
                               << "mode"
                               << "2";
    }

    void blockThroughTheDescription_isTheBlockOfTheTab()
    {
        QFETCH(int, entry);
        QFETCH(QString, row);
        QFETCH(QString, writeButton);
        QFETCH(QString, setKey);
        QFETCH(QString, setValue);
        const zent::BlockCodec &codec = blockCodec(entry);
        const QString blockName = rowRecord(entry).name;

        WindowFixture w;
        w.start();
        w.sentCommands();
        const QList<QWidget *> bound = boundWidgets(w);
        prepareView(w, entry);
        feedBlock(w, entry, answerOf(entry, row));
        QCOMPARE(w.messages, QStringList());
        const std::optional<QStringList> values = zent::blockValues(entry, row);
        QVERIFY(values);
        for (qsizetype i = 0; i < codec.fields.size(); ++i) {
            const FieldDescription &field = codec.fields.at(i);
            const QString key = blockName + QLatin1Char('.') + field.key;
            const QString shown = widgetValue(placeIn(w, bound, entry, key), field);
            QVERIFY2(shown == values->at(i),
                     qPrintable(QStringLiteral("%1: the tab shows \"%2\", the description reads \"%3\"")
                                    .arg(key, shown, values->at(i))));
        }

        const std::optional<FieldRef> ref = findField(blockName + QLatin1Char('.') + setKey);
        QVERIFY(ref);
        RowTexts rows;
        rows[std::size_t(entry)] = row;
        const FieldEdit edit = applyFields(rows, {}, {{*ref, setValue}});
        QCOMPARE(edit.error, QString());
        QCOMPARE(edit.changedEntries, QList<int>{entry});

        const FieldDescription &field = codec.fields.at(ref->index);
        typeValue(w, placeIn(w, bound, entry, fieldKey(*ref)), field, setValue);
        pressWrite(w, entry, writeButton);
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(writtenRow(w, entry), edit.rows.at(std::size_t(entry)));
    }
};

QTEST_MAIN(TestFieldBindings)
#include "tst_fieldbindings.moc"
