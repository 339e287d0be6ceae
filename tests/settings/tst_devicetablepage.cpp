// The device table of the tab "Настройка" in the real window on a fake port: reading, writing,
// the add/change panel with its checks, deleting, and answers larger than the table.
#include "settings/settingstexts.h"
#include "widgets/maskedit.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace SettingsText = zent::SettingsText;

namespace {

// Reads a cell by its grid row counted from 1, while the table widget counts from 0. A cell
// without an item gives an empty text, so a row never filled and a row cleared again look the same
// to the tests.
QString cell(WindowFixture &w, int gridRow, int column)
{
    const QTableWidgetItem *item =
        w.widget<QTableWidget>(QStringLiteral("StringGrid1"))->item(gridRow - 1, column);
    return item ? item->text() : QString();
}

// Returns type, speed, number and flag in column order. On the wire the number comes before the
// speed.
QStringList gridRow(WindowFixture &w, int r)
{
    return {cell(w, r, 0), cell(w, r, 1), cell(w, r, 2), cell(w, r, 3)};
}

void click(WindowFixture &w, const char *button)
{
    w.widget<QPushButton>(QLatin1String(button))->click();
}

void selectRow(WindowFixture &w, int gridRow)
{
    // Setting the current cell from code counts as choosing a row for the change and delete
    // buttons. Focus alone does not, as deviceTable_focusEnteringTheGridChoosesNoRow shows.
    w.widget<QTableWidget>(QStringLiteral("StringGrid1"))->setCurrentCell(gridRow - 1, 0);
}

// Fills the add/change panel and presses "ОК".
void storeDevice(WindowFixture &w, int type, int speed, const QString &number, bool flag)
{
    // Type and speed are list indexes and equal the codes on the wire: type 5 is "ВИЛКОР" and
    // speed 3 is "19200". The panel has to be opened by the add or change button first, which
    // decides where the entry is stored.
    w.widget<QComboBox>(QStringLiteral("ComboBox14"))->setCurrentIndex(type);
    w.widget<QComboBox>(QStringLiteral("ComboBox15"))->setCurrentIndex(speed);
    w.widget<MaskEdit>(QStringLiteral("MaskEdit11"))->setEnteredText(number);
    w.widget<QCheckBox>(QStringLiteral("CheckBox12"))->setChecked(flag);
    click(w, "Button37");
}

QCheckBox *box(WindowFixture &w, const char *name)
{
    return w.widget<QCheckBox>(QLatin1String(name));
}

// "03" is the count, then five characters per device: type, three-digit number, speed. So "12343"
// is type 1, number 234, speed 3, which shows as "ЛИН1", "234", "19200". After the V comes one
// flag per device, in row order.
const QString ThreeDevices = QStringLiteral("$ZESc03000121234370000V101");

}  // namespace

class TestDeviceTablePage : public QObject {
    Q_OBJECT
private slots:
    void deviceTable_readShowsTheAnswerAndWriteSendsItBack()
    {
        WindowFixture w;
        w.start();
        click(w, "Button14");
        QCOMPARE(w.sentCommands(), QStringList{"!ZESc"});
        w.answer(ThreeDevices);
        QCOMPARE(gridRow(w, 1), (QStringList{"ВАРТО 3М", "9600", "001", "1"}));
        QCOMPARE(gridRow(w, 2), (QStringList{"ЛИН1", "19200", "234", "0"}));
        QCOMPARE(gridRow(w, 3), (QStringList{"ДЕМАР", "2400", "000", "1"}));
        click(w, "Button5");
        // The write repeats the answer character for character; just the command letter changes
        // from c to C.
        QCOMPARE(w.sentCommands(), QStringList{"!ZESC03000121234370000V101"});
        // A shorter answer replaces the whole table.
        w.answer(QStringLiteral("$ZESc00V"));
        QCOMPARE(gridRow(w, 1), (QStringList{"", "", "", ""}));
        // With no rows left, the write is refused with a message instead of sending a table with
        // count 00.
        click(w, "Button5");
        QCOMPARE(w.messages, QStringList{SettingsText::NoDataToSend});
        QVERIFY(w.sentCommands().isEmpty());
    }

    void deviceTable_addChecksInOrderThenStoresAtTheEnd()
    {
        WindowFixture w;
        w.answer(ThreeDevices);
        click(w, "Button4");
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label83"))->text(), QStringLiteral("Добавить"));
        QVERIFY(w.widget<QWidget>(QStringLiteral("Panel24"))->isVisibleTo(&w.window()));
        // Nothing is chosen yet, so the type is reported first. Each later press mends one entry
        // and reaches the next check: the speed, then the number, which needs three digits and has
        // two.
        click(w, "Button37");
        w.widget<QComboBox>(QStringLiteral("ComboBox14"))->setCurrentIndex(5);
        click(w, "Button37");
        w.widget<QComboBox>(QStringLiteral("ComboBox15"))->setCurrentIndex(3);
        w.widget<MaskEdit>(QStringLiteral("MaskEdit11"))->setEnteredText(QStringLiteral("12"));
        click(w, "Button37");
        QCOMPARE(w.messages,
                 (QStringList{SettingsText::NoDeviceType, SettingsText::NoDeviceSpeed,
                              SettingsText::NumberNeedsThreeDigits}));
        QCOMPARE(w.beeps, (QList<bool>{true, true, true}));
        // A refused entry leaves the table as it was. The panel stays open too, so storeDevice()
        // can press "ОК" again without reopening it.
        QCOMPARE(gridRow(w, 4), (QStringList{"", "", "", ""}));
        storeDevice(w, 5, 3, QStringLiteral("007"), true);
        QCOMPARE(gridRow(w, 4), (QStringList{"ВИЛКОР", "19200", "007", "1"}));
        QVERIFY(!w.widget<QWidget>(QStringLiteral("Panel24"))->isVisibleTo(&w.window()));
    }

    void deviceTable_addingAThirteenthDeviceIsRefused()
    {
        WindowFixture w;
        // Builds twelve devices of type 1 and speed 0, numbered 100 to 111. For i = 11 the entry
        // is "1", "111", "0".
        QString full = QStringLiteral("$ZESc12");
        for (int i = 0; i < 12; ++i)
            full += QStringLiteral("1%1").arg(100 + i) + QLatin1Char('0');
        w.answer(full + QStringLiteral("V000000000000"));
        // Makes sure the twelfth row is really filled, since the refusal below would prove little
        // with free rows left.
        QCOMPARE(cell(w, 12, 2), QStringLiteral("111"));
        click(w, "Button4");
        QCOMPARE(w.messages, QStringList{SettingsText::TableFull});
        QVERIFY(!w.widget<QWidget>(QStringLiteral("Panel24"))->isVisibleTo(&w.window()));
    }

    void deviceTable_changeSelectsTheRowsEntries()
    {
        WindowFixture w;
        w.answer(ThreeDevices);
        // The third row holds the device with type code 7 and speed code 0; the panel has to find
        // the list entries that match the texts in the row.
        selectRow(w, 3);
        click(w, "Button48");
        QCOMPARE(w.widget<QLabel>(QStringLiteral("Label83"))->text(), QStringLiteral("Изменить"));
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox14"))->currentText(), QStringLiteral("ДЕМАР"));
        QCOMPARE(w.widget<QComboBox>(QStringLiteral("ComboBox15"))->currentText(), QStringLiteral("2400"));
        QCOMPARE(w.widget<MaskEdit>(QStringLiteral("MaskEdit11"))->enteredText(), QStringLiteral("000"));
        QVERIFY(box(w, "CheckBox12")->isChecked());
        // After the change button "ОК" replaces the chosen row. The fourth row stays blank, which
        // shows that nothing was appended.
        storeDevice(w, 2, 1, QStringLiteral("555"), false);
        QCOMPARE(gridRow(w, 3), (QStringList{"ВАРТО 4Э", "4800", "555", "0"}));
        QCOMPARE(gridRow(w, 4), (QStringList{"", "", "", ""}));
    }

    void deviceTable_deleteMovesTheRowsUp()
    {
        WindowFixture w;
        w.answer(ThreeDevices);
        // Deleting the first row tests the shift of all the others, and the flags have to move
        // along with their devices.
        selectRow(w, 1);
        click(w, "Button3");
        QCOMPARE(gridRow(w, 1), (QStringList{"ЛИН1", "19200", "234", "0"}));
        QCOMPARE(gridRow(w, 2), (QStringList{"ДЕМАР", "2400", "000", "1"}));
        QCOMPARE(gridRow(w, 3), (QStringList{"", "", "", ""}));
        QVERIFY(w.messages.isEmpty());
    }

    // Entering the grid by Tab makes its first cell current; only a key that moves the current
    // cell or a click chooses a row.
    void deviceTable_focusEnteringTheGridChoosesNoRow()
    {
        WindowFixture w;
        w.answer(ThreeDevices);
        w.window().show();
        // The grid can get keyboard focus only in an active window, so the test waits for that
        // before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(&w.window()));
        auto *grid = w.widget<QTableWidget>(QStringLiteral("StringGrid1"));
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        // The current row is already 0 although the user chose nothing. The delete button
        // therefore can't go by currentRow() alone, or it would remove the first device here.
        QCOMPARE(grid->currentRow(), 0);
        click(w, "Button3");
        QCOMPARE(w.messages, QStringList{SettingsText::NoRowSelected});
        QCOMPARE(gridRow(w, 1), (QStringList{"ВАРТО 3М", "9600", "001", "1"}));

        // Moves from row 0 to row 1 and so chooses the second device; the delete then takes "ЛИН1"
        // and leaves the first row alone.
        QTest::keyClick(grid, Qt::Key_Down);
        click(w, "Button3");
        QCOMPARE(gridRow(w, 1), (QStringList{"ВАРТО 3М", "9600", "001", "1"}));
        QCOMPARE(gridRow(w, 2), (QStringList{"ДЕМАР", "2400", "000", "1"}));

        // visualItemRect() is given in viewport coordinates, so the click goes to the viewport and
        // not to the grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 1)).center());
        click(w, "Button3");
        QCOMPARE(gridRow(w, 1), (QStringList{"ДЕМАР", "2400", "000", "1"}));
        // The single message is the refusal from before the key press; both later deletes went
        // through without one.
        QCOMPARE(w.messages.size(), 1);
    }

    void deviceTable_changeOrDeleteBelowTheLastDeviceIsRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("change") << "Button48";
        QTest::newRow("delete") << "Button3";
    }
    void deviceTable_changeOrDeleteBelowTheLastDeviceIsRefused()
    {
        QFETCH(QString, button);
        WindowFixture w;
        // No row selected yet.
        click(w, qPrintable(button));
        w.answer(ThreeDevices);
        // Row 6 can be selected in the grid but holds no device, since three were read. It is
        // refused with the same message as no selection, and the table stays unchanged.
        selectRow(w, 6);
        click(w, qPrintable(button));
        QCOMPARE(w.messages, (QStringList{SettingsText::NoRowSelected, SettingsText::NoRowSelected}));
        QVERIFY(!w.widget<QWidget>(QStringLiteral("Panel24"))->isVisibleTo(&w.window()));
        QCOMPARE(gridRow(w, 3), (QStringList{"ДЕМАР", "2400", "000", "1"}));
        QCOMPARE(gridRow(w, 6), (QStringList{"", "", "", ""}));
    }

    void deviceTable_oversizedAnswerFillsTwelveRows()
    {
        WindowFixture w;
        // Fourteen entries, two more than the table holds. Each is type 2, a number from 200 on,
        // and speed 1.
        QString answer = QStringLiteral("$ZESc14");
        for (int i = 0; i < 14; ++i)
            answer += QStringLiteral("2%1").arg(200 + i) + QLatin1Char('1');
        w.answer(answer + QStringLiteral("V10101010101011"));
        // Flags follow all fourteen entries, so the reader must find them behind the entries it
        // drops. The twelfth flag is 0 and the eleventh 1; taking the last twelve flags instead
        // would give row 12 a 1.
        QCOMPARE(gridRow(w, 12), (QStringList{"ВАРТО 4Э", "4800", "211", "0"}));
        QCOMPARE(gridRow(w, 11), (QStringList{"ВАРТО 4Э", "4800", "210", "1"}));
    }
};

QTEST_MAIN(TestDeviceTablePage)
#include "tst_devicetablepage.moc"
