/*
 * Shows the device table in a grid and lets the engineer add, change and delete rows through a
 * small panel floating over it. The grid's cells are the only store of the table: row() and
 * setRow() turn them into DeviceRow values and back, counting rows from 1. Edits stay in the grid
 * until writeDeviceTable sends them, while readDeviceTable only sends a request, whose answer is
 * shown by showDeviceTable. The chosen row in m_selectedRow and the m_adding flag decide where
 * storeEntry puts an entry. prepareGrid gives the grid its headings and sizes, which the
 * constructor leaves unset.
 */
#include "settings/devicetablepanel.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zent;

namespace {

// The columns run type, speed, number, flag everywhere: in the headings, the widths, the bound
// keys and the order of DeviceRow's members. A new or moved column has to be changed in all of
// them.
const int ColumnCount = 4;
// The field each column shows, "*" being the device's row; the add/change panel edits the same fields
// of the row it adds or changes.
const char *const TypeKey = "configuration.*.type";
const char *const SpeedKey = "configuration.*.speed";
const char *const NumberKey = "configuration.*.number";
const char *const FlagKey = "configuration.*.flag";

// The fixed heading row of the grid, shown as the table's header.
const QStringList &headings()
{
    static const QStringList texts{QStringLiteral("Устройство"), QStringLiteral(" Скорость"),
                                   QStringLiteral("  Номер"), QStringLiteral(" Упр.")};
    return texts;
}

}  // namespace

// The widgets belong to their Qt parents, so nothing is deleted by hand. The host is kept by
// reference and must outlive the panel.
DeviceTablePanel::DeviceTablePanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("Конфигурация"), parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxKonfiguracia"));
    m_grid = new QTableWidget(MaxDevices, ColumnCount, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    bindTableColumns(
        m_grid,
        {QLatin1String(TypeKey), QLatin1String(SpeedKey), QLatin1String(NumberKey), QLatin1String(FlagKey)});
    // Cells cannot be typed into, so an entry reaches the grid only through storeEntry and its
    // checks.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table in one step; the arrow keys move between its cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Entering the grid with Tab makes its first cell current without selecting it: that is no
    // choice of a row. A key that moves the current cell selects the row before it reports the
    // move; a click is taken by cellPressed.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The grid counts rows from 0 and reports -1 when no cell is current, while this class
        // counts from 1 and keeps 0 for "none"; hence the test and the added 1.
        if (row >= 0 && m_grid->selectionModel()->isRowSelected(row, QModelIndex()))
            selectRow(row + 1);
    });
    // Pressing the cell that is already current reports no move, so without this connection such a
    // click would not choose its row.
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int) { selectRow(row + 1); });

    // The add/change panel floats over the upper part of the table.
    m_entryPanel = new QFrame(m_grid);
    // As a child of the grid, the panel is placed in the grid's coordinates, which showEntryPanel
    // relies on.
    m_entryPanel->setObjectName(QStringLiteral("Panel24"));
    m_entryPanel->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint a background by default, and the table's rows would show
    // through.
    m_entryPanel->setAutoFillBackground(true);
    m_entryTitle = new QLabel(m_entryPanel);
    m_entryTitle->setObjectName(QStringLiteral("Label83"));
    // Blue and bold by palette and font, only those two set (the rest follows the window's): a
    // style sheet would bring Qt's style-sheet engine into every start-up for one label.
    QPalette blue;
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    m_entryTitle->setPalette(blue);
    QFont bold;
    bold.setBold(true);
    m_entryTitle->setFont(bold);
    m_typeBox = new QComboBox(m_entryPanel);
    m_typeBox->setObjectName(QStringLiteral("ComboBox14"));
    m_speedBox = new QComboBox(m_entryPanel);
    m_speedBox->setObjectName(QStringLiteral("ComboBox15"));
    m_numberEdit = new MaskEdit(QStringLiteral("999;0;*"), m_entryPanel);
    m_numberEdit->setObjectName(QStringLiteral("MaskEdit11"));
    m_flagBox = named(new QCheckBox(QString(), m_entryPanel), QStringLiteral("CheckBox12"));
    bindComboBox(m_typeBox, QLatin1String(TypeKey));
    bindComboBox(m_speedBox, QLatin1String(SpeedKey));
    bindMaskEdit(m_numberEdit, QLatin1String(NumberKey));
    bindCheckBox(m_flagBox, QLatin1String(FlagKey));
    auto *storeButton = namedButton(QStringLiteral("Button37"), QStringLiteral("ОК"), m_entryPanel);
    auto *cancelButton = namedButton(QStringLiteral("Button38"), QStringLiteral("Отмена"), m_entryPanel);
    auto *panelGrid = new QGridLayout(m_entryPanel);
    panelGrid->setContentsMargins(6, 4, 6, 6);
    panelGrid->setVerticalSpacing(3);
    panelGrid->addWidget(m_entryTitle, 0, 0, 1, 2);
    panelGrid->addWidget(new QLabel(QStringLiteral("Прибор"), m_entryPanel), 1, 0);
    panelGrid->addWidget(m_typeBox, 1, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Скорость"), m_entryPanel), 2, 0);
    panelGrid->addWidget(m_speedBox, 2, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Номер"), m_entryPanel), 3, 0);
    panelGrid->addWidget(m_numberEdit, 3, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Акт."), m_entryPanel), 4, 0);
    panelGrid->addWidget(m_flagBox, 4, 1);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(storeButton);
    panelButtons->addWidget(cancelButton);
    panelGrid->addLayout(panelButtons, 5, 0, 1, 2);
    m_entryPanel->hide();

    auto *deleteButton = namedButton(QStringLiteral("Button3"), QStringLiteral("Удалить"), this);
    auto *addButton = namedButton(QStringLiteral("Button4"), QStringLiteral("Добавить"), this);
    auto *changeButton = namedButton(QStringLiteral("Button48"), QStringLiteral("Изменить"), this);
    auto *readButton = namedButton(QStringLiteral("Button14"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button5"), QStringLiteral("Записать"), this);
    connect(deleteButton, &QPushButton::clicked, this, &DeviceTablePanel::deleteSelectedRow);
    connect(addButton, &QPushButton::clicked, this, &DeviceTablePanel::startAdding);
    connect(changeButton, &QPushButton::clicked, this, &DeviceTablePanel::startChanging);
    connect(readButton, &QPushButton::clicked, this, &DeviceTablePanel::readDeviceTable);
    connect(writeButton, &QPushButton::clicked, this, &DeviceTablePanel::writeDeviceTable);
    connect(storeButton, &QPushButton::clicked, this, &DeviceTablePanel::storeEntry);
    connect(cancelButton, &QPushButton::clicked, this, &DeviceTablePanel::cancelEntry);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    buttons->addWidget(addButton, 0, 0);
    buttons->addWidget(changeButton, 0, 1);
    buttons->addWidget(deleteButton, 0, 2);
    buttons->addWidget(readButton, 1, 0);
    buttons->addWidget(writeButton, 1, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(m_grid);
    column->addLayout(buttons);
}

// Sizes the grid so that all twelve rows are visible without scrolling. It also drops the chosen
// row but leaves the cells' texts alone.
void DeviceTablePanel::prepareGrid()
{
    const int widths[ColumnCount] = {90, 70, 60, 50};
    m_grid->setRowCount(MaxDevices);
    m_grid->setColumnCount(ColumnCount);
    m_grid->setHorizontalHeaderLabels(headings());
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    // The style's own minimum may be larger than 18 pixels, which would make the rows taller than
    // the fixed height below allows for.
    m_grid->verticalHeader()->setMinimumSectionSize(18);
    for (int c = 0; c < ColumnCount; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The size hint is available before the header has been laid out, when its actual height may
    // not be final.
    const int header = m_grid->horizontalHeader()->sizeHint().height();
    const int frame = 2 * m_grid->frameWidth();
    // Twelve rows of 18 pixels take 216; with a header of 24 and a frame of 1 on each side, the
    // height would be 242. The 18 must match the section size set above.
    m_grid->setFixedHeight(header + MaxDevices * 18 + frame);
    // The same numbers as in widths, 270 in total, so a changed column width has to be changed
    // here too.
    m_grid->setMinimumWidth(90 + 70 + 60 + 50 + frame);
    // Rows count from 1, so 0 stands for no choice.
    m_selectedRow = 0;
}

// The chosen row is not reset. With the table empty lastDeviceRow gives 0, so changing and
// deleting are refused whatever number is still held.
void DeviceTablePanel::clear()
{
    for (int r = 1; r <= MaxDevices; ++r)
        setRow(r, DeviceRow());
    // The lists hold their fields' choices; the first of each is chosen.
    m_typeBox->setCurrentIndex(0);
    m_speedBox->setCurrentIndex(0);
    m_entryPanel->hide();
}

// Goes through all rows instead of stopping at the first empty one, because a type cell can be
// empty in the middle when a code names no list entry. With types in rows 1 and 3 only, the result
// is 3.
int DeviceTablePanel::lastDeviceRow() const
{
    int last = 0;
    for (int r = 1; r <= MaxDevices; ++r)
        if (!row(r).type.isEmpty())
            last = r;
    return last;
}

// A cell that has never been filled has no item and reads as an empty text, so this also works
// before the first setRow.
DeviceRow DeviceTablePanel::row(int gridRow) const
{
    const auto cell = [&](int column) {
        const QTableWidgetItem *item = m_grid->item(gridRow - 1, column);
        return item ? item->text() : QString();
    };
    return {cell(0), cell(1), cell(2), cell(3)};
}

// Reuses the cell's item when there is one; otherwise the grid takes ownership of the new one. The
// row must be within 1 to MaxDevices.
void DeviceTablePanel::setRow(int gridRow, const DeviceRow &device)
{
    const QString texts[ColumnCount] = {device.type, device.speed, device.number, device.flag};
    for (int column = 0; column < ColumnCount; ++column) {
        if (QTableWidgetItem *item = m_grid->item(gridRow - 1, column))
            item->setText(texts[column]);
        else
            m_grid->setItem(gridRow - 1, column, new QTableWidgetItem(texts[column]));
    }
}

// Only records the number; the highlight in the grid is the table widget's own affair.
void DeviceTablePanel::selectRow(int gridRow)
{
    m_selectedRow = gridRow;
}

// The grid keeps its present contents until showDeviceTable is given an answer.
void DeviceTablePanel::readDeviceTable()
{
    m_host.sendCommand(blockRecord(BlockId::DeviceTable).read);
}

void DeviceTablePanel::writeDeviceTable()
{
    const int deviceCount = lastDeviceRow();
    // A payload needs at least one row, so an empty table is refused here and nothing is sent.
    if (deviceCount == 0) {
        m_host.dialogs().errorBox(SettingsText::NoDataToSend);
        return;
    }
    QVector<DeviceRow> rows;
    // Takes every row up to the last device, including one in between whose type is empty, so the
    // rows keep their positions.
    for (int r = 1; r <= deviceCount; ++r)
        rows << row(r);
    m_host.sendCommand(blockRecord(BlockId::DeviceTable).writeHead + deviceTablePayload(rows));
}

void DeviceTablePanel::startAdding()
{
    // A thirteenth device would have no row to go to.
    if (lastDeviceRow() >= MaxDevices) {
        m_host.dialogs().errorBox(SettingsText::TableFull);
        return;
    }
    // An index of -1 leaves nothing chosen. storeEntry refuses that, so the engineer has to pick
    // both a type and a speed rather than accept a default by accident.
    m_typeBox->setCurrentIndex(-1);
    m_speedBox->setCurrentIndex(-1);
    m_numberEdit->clearEntry();
    m_flagBox->setChecked(false);
    m_adding = true;
    m_entryTitle->setText(SettingsText::AddingTitle);
    showEntryPanel();
}

void DeviceTablePanel::startChanging()
{
    // Only a device row can be changed: a row below the last device would leave a gap.
    if (m_selectedRow <= 0 || m_selectedRow > lastDeviceRow()) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    // Tells storeEntry to overwrite the selected row instead of appending one.
    m_adding = false;
    m_entryTitle->setText(SettingsText::ChangingTitle);
    const DeviceRow device = row(m_selectedRow);
    // A box whose text matches no entry keeps its previous choice.
    const int type = deviceTypeNames().indexOf(device.type);
    if (type >= 0)
        m_typeBox->setCurrentIndex(type);
    const int speed = lineSpeedCode(device.speed);
    if (speed >= 0)
        m_speedBox->setCurrentIndex(speed);
    m_numberEdit->setEnteredText(device.number);
    // Both "0" and an empty flag clear the box; storing the entry afterwards writes "0" in either
    // case.
    m_flagBox->setChecked(device.flag == QLatin1String("1"));
    showEntryPanel();
}

// Closes the gap by moving the later rows up. With five devices and row 2 chosen, rows 3, 4 and 5
// are copied to 2, 3 and 4, and row 5 is emptied. The chosen number stays, so it then stands for
// the device that moved up.
void DeviceTablePanel::deleteSelectedRow()
{
    const int last = lastDeviceRow();
    if (m_selectedRow <= 0 || m_selectedRow > last) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    // Runs upwards so that each row is read before it is overwritten. When the last device is
    // chosen the loop does nothing, and the line after it does the whole job.
    for (int r = m_selectedRow; r < last; ++r)
        setRow(r, row(r + 1));
    setRow(last, DeviceRow());
}

// Every check that fails returns with the panel still open and its fields untouched, so the
// engineer can correct the entry. The grid is written only after all of them pass.
void DeviceTablePanel::storeEntry()
{
    if (m_typeBox->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoDeviceType);
        return;
    }
    if (m_speedBox->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoDeviceSpeed);
        return;
    }
    if (m_numberEdit->enteredText().size() != 3) {
        m_host.dialogs().errorBox(SettingsText::NumberNeedsThreeDigits);
        return;
    }
    // A read while the panel was open may have changed the table under it.
    const int target = m_adding ? lastDeviceRow() + 1 : m_selectedRow;
    // With twelve devices in the table the target would be row 13, which the grid does not have.
    if (m_adding && target > MaxDevices) {
        m_host.dialogs().errorBox(SettingsText::TableFull);
        return;
    }
    // If row 7 was chosen and a read has since left five devices, storing there would leave row 6
    // empty between devices.
    if (!m_adding && (target <= 0 || target > lastDeviceRow())) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    // Changes the grid alone; the controller gets the new row with the next writeDeviceTable.
    setRow(target,
           {m_typeBox->currentText(), m_speedBox->currentText(), m_numberEdit->enteredText(),
            m_flagBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    m_entryPanel->hide();
}

// Nothing has been written to the grid before storeEntry, so hiding the panel is enough. m_adding
// can stay as it is, because both ways of opening the panel set it again.
void DeviceTablePanel::cancelEntry()
{
    m_entryPanel->hide();
}

// Writes all twelve rows, so devices of a longer earlier table do not linger: an answer with three
// rows empties rows 4 to 12. An open entry panel and the chosen row are left alone, which is why
// storeEntry checks its target again.
void DeviceTablePanel::showDeviceTable(const QString &answer)
{
    const QVector<DeviceRow> rows = parseDeviceTable(answer);
    for (int r = 1; r <= MaxDevices; ++r)
        setRow(r, r <= rows.size() ? rows.at(r - 1) : DeviceRow());
}

void DeviceTablePanel::showEntryPanel()
{
    // The size has to be settled first, since the centring below uses the panel's width.
    m_entryPanel->adjustSize();
    const int top = m_grid->horizontalHeader()->height() + m_grid->frameWidth();
    // Centres the panel just under the header: in a grid 272 wide, a panel of 200 starts at 36.
    // One wider than the grid starts at 0, so its left edge stays visible.
    m_entryPanel->move(qMax(0, (m_grid->width() - m_entryPanel->width()) / 2), top);
    // Puts the panel above the grid's other child widgets, which could otherwise cover it.
    m_entryPanel->raise();
    m_entryPanel->show();
}
