#include "settings/singlevaluepanels.h"

#include "ui/pagehost.h"
#include "link/commandheads.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "settings/singlevalues.h"
#include "widgets/spinedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using zent::answerNumber;
using zent::commandHead;
using zent::CommandId;
using zent::limitedModeChannel;
using zent::parameterCommand;
using zent::periodWrite;
using zent::PeriodWrite;
using zent::pumpControlIndex;
using zent::timeoutWrite;
namespace Colors = zent::Colors;
namespace SettingsText = zent::SettingsText;

namespace {

QGroupBox *panel(const QString &name, const QString &title, QWidget *page)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    return box;
}

// A "Прочитать"/"Записать" pair (either may be absent) at the right end of a row.
QHBoxLayout *buttonRow(QPushButton *read, QPushButton *write)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    if (read)
        row->addWidget(read);
    if (write)
        row->addWidget(write);
    return row;
}

}  // namespace

SingleValuePanels::SingleValuePanels(PageHost &host, QWidget *page) : QObject(page), m_host(host)
{
    buildPeriod(page);
    buildTimeout(page);
    buildPumpControl(page);
    buildGuard(page);
    buildLimitedMode(page);
    buildParameter(page);
}

void SingleValuePanels::buildPeriod(QWidget *page)
{
    m_period = panel(QStringLiteral("GroupBoxPeriod"), QStringLiteral("Период опроса"), page);
    Edit60 = named(new QLineEdit(m_period), QStringLiteral("Edit60"));
    Edit61 = named(new QLineEdit(m_period), QStringLiteral("Edit61"));
    auto *read = namedButton(QStringLiteral("Button39"), QStringLiteral("Прочитать"), m_period);
    auto *write = namedButton(QStringLiteral("Button40"), QStringLiteral("Записать"), m_period);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::Button39Click);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button40Click);
    auto *grid = new QGridLayout(m_period);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->addWidget(new QLabel(QStringLiteral("период"), m_period), 0, 0);
    grid->addWidget(Edit60, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Сек."), m_period), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ожидание"), m_period), 1, 0);
    grid->addWidget(Edit61, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("мс"), m_period), 1, 2);
    grid->setColumnStretch(3, 1);
    grid->addLayout(buttonRow(read, write), 2, 0, 1, 4);
}

void SingleValuePanels::buildTimeout(QWidget *page)
{
    m_timeout = panel(QStringLiteral("GroupBoxTaimaut"), QStringLiteral("Таймаут"), page);
    Edit80 = named(new QLineEdit(m_timeout), QStringLiteral("Edit80"));
    Edit80->setMaximumWidth(60);
    auto *read = namedButton(QStringLiteral("Button50"), QStringLiteral("Прочитать"), m_timeout);
    auto *write = namedButton(QStringLiteral("Button51"), QStringLiteral("Записать"), m_timeout);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::Button50Click);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button51Click);
    auto *row = new QHBoxLayout(m_timeout);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(Edit80);
    row->addWidget(new QLabel(QStringLiteral("сек"), m_timeout));
    row->addLayout(buttonRow(read, write), 1);
}

void SingleValuePanels::buildPumpControl(QWidget *page)
{
    m_pumpControl = panel(QStringLiteral("GroupBoxUpravNasos"), QStringLiteral("Управление насосами"), page);
    ComboBox17 = new QComboBox(m_pumpControl);
    ComboBox17->setObjectName(QStringLiteral("ComboBox17"));
    ComboBox17->addItems({QStringLiteral("Управление запрещено"), QStringLiteral("Управление ВАРТО 3м"),
                          QStringLiteral("Управление ПЧ")});
    ComboBox17->setCurrentIndex(-1);
    auto *read = namedButton(QStringLiteral("Button57"), QStringLiteral("Прочитать"), m_pumpControl);
    auto *write = namedButton(QStringLiteral("Button58"), QStringLiteral("Записать"), m_pumpControl);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::Button57Click);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button58Click);
    auto *row = new QHBoxLayout(m_pumpControl);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(ComboBox17, 1);
    row->addLayout(buttonRow(read, write));
}

void SingleValuePanels::buildGuard(QWidget *page)
{
    m_guard = panel(QStringLiteral("GroupBoxOhrana"), QStringLiteral("Охрана"), page);
    CheckBox11 =
        named(new QCheckBox(QStringLiteral("Охрана активна"), m_guard), QStringLiteral("CheckBox11"));
    auto *write = namedButton(QStringLiteral("Button47"), QStringLiteral("Записать"), m_guard);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button47Click);
    auto *row = new QHBoxLayout(m_guard);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(CheckBox11);
    row->addLayout(buttonRow(nullptr, write), 1);
}

void SingleValuePanels::buildLimitedMode(QWidget *page)
{
    m_limitedMode = panel(QStringLiteral("GroupBoxRgimPerAvar"),
                          QStringLiteral("Режим ограниченной передачи аварий "), page);
    SpinEdit1 = new SpinEdit(m_limitedMode);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 16);
    auto *read = namedButton(QStringLiteral("Button59"), QStringLiteral("Прочитать"), m_limitedMode);
    auto *write = namedButton(QStringLiteral("Button60"), QStringLiteral("Записать"), m_limitedMode);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::Button59Click);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button60Click);
    auto *row = new QHBoxLayout(m_limitedMode);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(new QLabel(QStringLiteral("Канал"), m_limitedMode));
    row->addWidget(SpinEdit1);
    row->addLayout(buttonRow(read, write), 1);
}

void SingleValuePanels::buildParameter(QWidget *page)
{
    m_parameter =
        panel(QStringLiteral("GroupBoxKodParam"), QStringLiteral("Команды для параметров ЗЕНТ"), page);
    SpinEdit2 = new SpinEdit(m_parameter);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 999);
    Edit98 = named(new QLineEdit(m_parameter), QStringLiteral("Edit98"));
    auto *read = namedButton(QStringLiteral("Button61"), QStringLiteral("Прочитать"), m_parameter);
    auto *write = namedButton(QStringLiteral("Button62"), QStringLiteral("Записать"), m_parameter);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::Button61Click);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::Button62Click);
    auto *grid = new QGridLayout(m_parameter);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->addWidget(new QLabel(QStringLiteral("Адрес"), m_parameter), 0, 0);
    grid->addWidget(SpinEdit2, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Данные"), m_parameter), 1, 0);
    grid->addWidget(Edit98, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->addLayout(buttonRow(read, write), 2, 0, 1, 3);
}

void SingleValuePanels::clear()
{
    Edit60->clear();
    Edit61->clear();
    Edit80->clear();
    CheckBox11->setChecked(false);
}

void SingleValuePanels::reset()
{
    SpinEdit1->setValue(0);
    SpinEdit2->setValue(0);
    Edit98->clear();
}

void SingleValuePanels::Button39Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadPeriod]);
}

void SingleValuePanels::Button40Click()
{
    const PeriodWrite write = periodWrite(Edit60->text(), Edit61->text());
    if (!write.error.isEmpty()) {
        m_host.dialogs().errorBox(write.error);
        return;
    }
    m_host.sendCommand(write.command);
}

void SingleValuePanels::showPollingPeriod(const QString &answer)
{
    const std::optional<int> period = answerNumber(answer, 6, 3);
    if (!period)
        return;
    Edit60->setText(QString::number(*period));
    if (const std::optional<int> wait = answerNumber(answer, 9, 4))
        Edit61->setText(QString::number(*wait));
}

void SingleValuePanels::Button50Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadLevelTimeout]);
}

void SingleValuePanels::Button51Click()
{
    const PeriodWrite write = timeoutWrite(Edit80->text());
    if (!write.error.isEmpty()) {
        m_host.dialogs().errorBox(write.error);
        return;
    }
    m_host.sendCommand(write.command);
}

void SingleValuePanels::showLevelTimeout(const QString &answer)
{
    if (const std::optional<int> seconds = answerNumber(answer, 6, 3))
        Edit80->setText(QString::number(*seconds));
}

void SingleValuePanels::Button57Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadPumpSelection]);
}

void SingleValuePanels::Button58Click()
{
    // With nothing chosen there is no selector value to send.
    if (ComboBox17->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoPumpControl);
        return;
    }
    m_host.sendCommand(QStringLiteral("!ZESX") + QString::number(ComboBox17->currentIndex()));
}

void SingleValuePanels::showPumpControl(const QString &answer)
{
    const std::optional<int> index = pumpControlIndex(answer, ComboBox17->count());
    if (!index) {
        m_host.dialogs().messageBox(SettingsText::ReadError);
        return;
    }
    ComboBox17->setCurrentIndex(*index);
}

void SingleValuePanels::Button47Click()
{
    // The controller takes "0" for an active guard.
    m_host.sendCommand(QStringLiteral("!ZESO")
                       + (CheckBox11->isChecked() ? QLatin1Char('0') : QLatin1Char('1')));
}

void SingleValuePanels::Button59Click()
{
    m_host.sendCommand(parameterCommand(257));
}

void SingleValuePanels::Button60Click()
{
    m_host.sendCommand(parameterCommand(257, QString::number(SpinEdit1->enteredValue())));
    m_host.appendLog(SettingsText::LimitedModeWritten, Colors::Blue);
}

void SingleValuePanels::showLimitedMode(const QString &answer)
{
    const std::optional<int> channel = limitedModeChannel(answer);
    if (!channel) {
        m_host.dialogs().messageBox(SettingsText::ReadError);
        return;
    }
    SpinEdit1->setValue(*channel);
}

void SingleValuePanels::Button61Click()
{
    m_host.sendCommand(parameterCommand(SpinEdit2->enteredValue()));
}

void SingleValuePanels::Button62Click()
{
    m_host.sendCommand(parameterCommand(SpinEdit2->enteredValue(), Edit98->text()));
    m_host.appendLog(SettingsText::ParameterWritten, Colors::Blue);
}

void SingleValuePanels::showParameterByCode(const QString &answer)
{
    Edit98->setText(answer.mid(7));
}
