#include "settings/devicetablepanel.h"

#include "ui/pagehost.h"
#include "link/commandheads.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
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

using zent::commandHead;
using zent::CommandId;
using zent::DeviceRow;
using zent::deviceTablePayload;
using zent::MaxDevices;
using zent::parseDeviceTable;
using zent::Skoro;
using zent::Tip_Us;
namespace SettingsText = zent::SettingsText;

namespace {

const int Columns = 4;

// The fixed heading row of the grid, shown as the table's header.
const QStringList &headings()
{
    static const QStringList texts{QStringLiteral("Устройство"), QStringLiteral(" Скорость"),
                                   QStringLiteral("  Номер"), QStringLiteral(" Упр.")};
    return texts;
}

}  // namespace

DeviceTablePanel::DeviceTablePanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("Конфигурация"), parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxKonfiguracia"));
    StringGrid1 = new QTableWidget(MaxDevices, Columns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table in one step; the arrow keys move between its cells.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Entering the grid with Tab makes its first cell current without selecting it: that is no
    // choice of a row. A key that moves the current cell selects the row before it reports the
    // move; a click is taken by cellPressed.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0 && StringGrid1->selectionModel()->isRowSelected(row, QModelIndex()))
            StringGrid1SelectCell(row + 1);
    });
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int row, int) { StringGrid1SelectCell(row + 1); });

    // The add/change panel floats over the upper part of the table.
    Panel24 = new QFrame(StringGrid1);
    Panel24->setObjectName(QStringLiteral("Panel24"));
    Panel24->setFrameShape(QFrame::StyledPanel);
    Panel24->setAutoFillBackground(true);
    Label83 = new QLabel(Panel24);
    Label83->setObjectName(QStringLiteral("Label83"));
    // Blue and bold by palette and font, only those two set (the rest follows the window's): a
    // style sheet would bring Qt's style-sheet engine into every start-up for one label.
    QPalette blue;
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    Label83->setPalette(blue);
    QFont bold;
    bold.setBold(true);
    Label83->setFont(bold);
    ComboBox14 = new QComboBox(Panel24);
    ComboBox14->setObjectName(QStringLiteral("ComboBox14"));
    ComboBox15 = new QComboBox(Panel24);
    ComboBox15->setObjectName(QStringLiteral("ComboBox15"));
    MaskEdit11 = new MaskEdit(QStringLiteral("999;0;*"), Panel24);
    MaskEdit11->setObjectName(QStringLiteral("MaskEdit11"));
    MaskEdit11->setMaxLength(3);
    CheckBox12 = named(new QCheckBox(QString(), Panel24), QStringLiteral("CheckBox12"));
    Button37 = namedButton(QStringLiteral("Button37"), QStringLiteral("ОК"), Panel24);
    Button38 = namedButton(QStringLiteral("Button38"), QStringLiteral("Отмена"), Panel24);
    auto *panelGrid = new QGridLayout(Panel24);
    panelGrid->setContentsMargins(6, 4, 6, 6);
    panelGrid->setVerticalSpacing(3);
    panelGrid->addWidget(Label83, 0, 0, 1, 2);
    panelGrid->addWidget(new QLabel(QStringLiteral("Прибор"), Panel24), 1, 0);
    panelGrid->addWidget(ComboBox14, 1, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Скорость"), Panel24), 2, 0);
    panelGrid->addWidget(ComboBox15, 2, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Номер"), Panel24), 3, 0);
    panelGrid->addWidget(MaskEdit11, 3, 1);
    panelGrid->addWidget(new QLabel(QStringLiteral("Акт."), Panel24), 4, 0);
    panelGrid->addWidget(CheckBox12, 4, 1);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(Button37);
    panelButtons->addWidget(Button38);
    panelGrid->addLayout(panelButtons, 5, 0, 1, 2);
    Panel24->hide();

    Button3 = namedButton(QStringLiteral("Button3"), QStringLiteral("Удалить"), this);
    Button4 = namedButton(QStringLiteral("Button4"), QStringLiteral("Добавить"), this);
    Button48 = namedButton(QStringLiteral("Button48"), QStringLiteral("Изменить"), this);
    Button14 = namedButton(QStringLiteral("Button14"), QStringLiteral("Прочитать"), this);
    Button5 = namedButton(QStringLiteral("Button5"), QStringLiteral("Записать"), this);
    connect(Button3, &QPushButton::clicked, this, &DeviceTablePanel::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &DeviceTablePanel::Button4Click);
    connect(Button48, &QPushButton::clicked, this, &DeviceTablePanel::Button48Click);
    connect(Button14, &QPushButton::clicked, this, &DeviceTablePanel::Button14Click);
    connect(Button5, &QPushButton::clicked, this, &DeviceTablePanel::Button5Click);
    connect(Button37, &QPushButton::clicked, this, &DeviceTablePanel::Button37Click);
    connect(Button38, &QPushButton::clicked, this, &DeviceTablePanel::Button38Click);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(4);
    buttons->addWidget(Button4, 0, 0);
    buttons->addWidget(Button48, 0, 1);
    buttons->addWidget(Button3, 0, 2);
    buttons->addWidget(Button14, 1, 0);
    buttons->addWidget(Button5, 1, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(StringGrid1);
    column->addLayout(buttons);
}

void DeviceTablePanel::prepareGrid()
{
    const int widths[Columns] = {90, 70, 60, 50};
    StringGrid1->setRowCount(MaxDevices);
    StringGrid1->setColumnCount(Columns);
    StringGrid1->setHorizontalHeaderLabels(headings());
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->verticalHeader()->setMinimumSectionSize(18);
    for (int c = 0; c < Columns; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    const int header = StringGrid1->horizontalHeader()->sizeHint().height();
    const int frame = 2 * StringGrid1->frameWidth();
    StringGrid1->setFixedHeight(header + MaxDevices * 18 + frame);
    StringGrid1->setMinimumWidth(90 + 70 + 60 + 50 + frame);
    m_viborPrib = 0;
}

void DeviceTablePanel::clear()
{
    for (int r = 1; r <= MaxDevices; ++r)
        setRow(r, DeviceRow());
    ComboBox14->clear();
    ComboBox14->addItems(Tip_Us());
    ComboBox15->clear();
    ComboBox15->addItems(Skoro());
    Panel24->hide();
}

int DeviceTablePanel::Skolko() const
{
    int last = 0;
    for (int r = 1; r <= MaxDevices; ++r)
        if (!row(r).type.isEmpty())
            last = r;
    return last;
}

DeviceRow DeviceTablePanel::row(int r) const
{
    const auto cell = [&](int c) {
        const QTableWidgetItem *item = StringGrid1->item(r - 1, c);
        return item ? item->text() : QString();
    };
    return {cell(0), cell(1), cell(2), cell(3)};
}

void DeviceTablePanel::setRow(int r, const DeviceRow &device)
{
    const QString texts[Columns] = {device.type, device.speed, device.number, device.flag};
    for (int c = 0; c < Columns; ++c) {
        if (QTableWidgetItem *item = StringGrid1->item(r - 1, c))
            item->setText(texts[c]);
        else
            StringGrid1->setItem(r - 1, c, new QTableWidgetItem(texts[c]));
    }
}

void DeviceTablePanel::StringGrid1SelectCell(int row)
{
    m_viborPrib = row;
}

void DeviceTablePanel::Button14Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadDeviceTable]);
}

void DeviceTablePanel::Button5Click()
{
    const int n = Skolko();
    if (n == 0) {
        m_host.dialogs().errorBox(SettingsText::NoDataToSend);
        return;
    }
    QVector<DeviceRow> rows;
    for (int r = 1; r <= n; ++r)
        rows << row(r);
    m_host.sendCommand(QStringLiteral("!ZESC") + deviceTablePayload(rows));
}

void DeviceTablePanel::Button4Click()
{
    // A thirteenth device would have no row to go to.
    if (Skolko() >= MaxDevices) {
        m_host.dialogs().errorBox(SettingsText::TableFull);
        return;
    }
    ComboBox14->setCurrentIndex(-1);
    ComboBox15->setCurrentIndex(-1);
    MaskEdit11->clearEntry();
    CheckBox12->setChecked(false);
    m_dobavitPribor = true;
    Label83->setText(SettingsText::PanelAdd);
    showPanel();
}

void DeviceTablePanel::Button48Click()
{
    // Only a device row can be changed: a row below the last device would leave a gap.
    if (m_viborPrib <= 0 || m_viborPrib > Skolko()) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    m_dobavitPribor = false;
    Label83->setText(SettingsText::PanelChange);
    const DeviceRow device = row(m_viborPrib);
    const int type = Tip_Us().indexOf(device.type);
    if (type >= 0)
        ComboBox14->setCurrentIndex(type);
    for (int code = 0; code < Skoro().size(); ++code) {
        if (device.speed.contains(Skoro().at(code))) {
            ComboBox15->setCurrentIndex(code);
            break;
        }
    }
    MaskEdit11->setEnteredText(device.number);
    CheckBox12->setChecked(device.flag == QLatin1String("1"));
    showPanel();
}

void DeviceTablePanel::Button3Click()
{
    const int n = Skolko();
    if (m_viborPrib <= 0 || m_viborPrib > n) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    for (int r = m_viborPrib; r < n; ++r)
        setRow(r, row(r + 1));
    setRow(n, DeviceRow());
}

void DeviceTablePanel::Button37Click()
{
    if (ComboBox14->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoDeviceType);
        return;
    }
    if (ComboBox15->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoDeviceSpeed);
        return;
    }
    if (MaskEdit11->enteredText().size() != 3) {
        m_host.dialogs().errorBox(SettingsText::NumberNeedsThreeDigits);
        return;
    }
    // A read while the panel was open may have changed the table under it.
    const int target = m_dobavitPribor ? Skolko() + 1 : m_viborPrib;
    if (m_dobavitPribor && target > MaxDevices) {
        m_host.dialogs().errorBox(SettingsText::TableFull);
        return;
    }
    if (!m_dobavitPribor && (target <= 0 || target > Skolko())) {
        m_host.dialogs().errorBox(SettingsText::NoRowSelected);
        return;
    }
    setRow(target,
           {ComboBox14->currentText(), ComboBox15->currentText(), MaskEdit11->enteredText(),
            CheckBox12->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    Panel24->hide();
}

void DeviceTablePanel::Button38Click()
{
    Panel24->hide();
}

void DeviceTablePanel::showDeviceTable(const QString &answer)
{
    const QVector<DeviceRow> rows = parseDeviceTable(answer);
    for (int r = 1; r <= MaxDevices; ++r)
        setRow(r, r <= rows.size() ? rows.at(r - 1) : DeviceRow());
}

void DeviceTablePanel::showPanel()
{
    Panel24->adjustSize();
    const int top = StringGrid1->horizontalHeader()->height() + StringGrid1->frameWidth();
    Panel24->move(qMax(0, (StringGrid1->width() - Panel24->width()) / 2), top);
    Panel24->raise();
    Panel24->show();
}
