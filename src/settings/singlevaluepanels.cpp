#include "settings/singlevaluepanels.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "blocks/fielddescription.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "settings/singlevalues.h"
#include "widgets/fieldbinding.h"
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

using namespace zent;

namespace {

// The page becomes the box's parent and deletes it, so the class keeps plain pointers.
QGroupBox *panel(const QString &name, const QString &title, QWidget *page)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    return box;
}

// A "Прочитать"/"Записать" pair (either may be absent) at the right end of a row.
QHBoxLayout *buttonRow(QPushButton *read, QPushButton *write)
{
    // The leading stretch takes the spare width and pushes the buttons to the right edge.
    auto *row = new QHBoxLayout;
    row->addStretch();
    if (read)
        row->addWidget(read);
    if (write)
        row->addWidget(write);
    // The row has no parent yet; the caller's addLayout takes it over.
    return row;
}

}  // namespace

// All six builders must run here: the show, write and clear methods use the widget pointers
// without testing them for null. The page is also this object's parent, so the panels and their
// handlers go away together. The host is held by reference and must outlive them.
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
    m_periodPanel = panel(QStringLiteral("GroupBoxPeriod"), QStringLiteral("Период опроса"), page);
    m_periodEdit = named(new QLineEdit(m_periodPanel), QStringLiteral("Edit60"));
    m_waitEdit = named(new QLineEdit(m_periodPanel), QStringLiteral("Edit61"));
    bindEdit(m_periodEdit, QStringLiteral("period.seconds"));
    bindEdit(m_waitEdit, QStringLiteral("period.wait"));
    auto *read = namedButton(QStringLiteral("Button39"), QStringLiteral("Прочитать"), m_periodPanel);
    auto *write = namedButton(QStringLiteral("Button40"), QStringLiteral("Записать"), m_periodPanel);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::readPollingPeriod);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writePollingPeriod);
    auto *grid = new QGridLayout(m_periodPanel);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->addWidget(new QLabel(QStringLiteral("период"), m_periodPanel), 0, 0);
    grid->addWidget(m_periodEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Сек."), m_periodPanel), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ожидание"), m_periodPanel), 1, 0);
    grid->addWidget(m_waitEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("мс"), m_periodPanel), 1, 2);
    grid->setColumnStretch(3, 1);
    grid->addLayout(buttonRow(read, write), 2, 0, 1, 4);
}

void SingleValuePanels::buildTimeout(QWidget *page)
{
    m_timeoutPanel = panel(QStringLiteral("GroupBoxTaimaut"), QStringLiteral("Таймаут"), page);
    m_timeoutEdit = named(new QLineEdit(m_timeoutPanel), QStringLiteral("Edit80"));
    m_timeoutEdit->setMaximumWidth(60);
    bindEdit(m_timeoutEdit, QStringLiteral("timeout.seconds"));
    auto *read = namedButton(QStringLiteral("Button50"), QStringLiteral("Прочитать"), m_timeoutPanel);
    auto *write = namedButton(QStringLiteral("Button51"), QStringLiteral("Записать"), m_timeoutPanel);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::readLevelTimeout);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writeLevelTimeout);
    auto *row = new QHBoxLayout(m_timeoutPanel);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(m_timeoutEdit);
    row->addWidget(new QLabel(QStringLiteral("сек"), m_timeoutPanel));
    row->addLayout(buttonRow(read, write), 1);
}

void SingleValuePanels::buildPumpControl(QWidget *page)
{
    m_pumpControlPanel =
        panel(QStringLiteral("GroupBoxUpravNasos"), QStringLiteral("Управление насосами"), page);
    m_pumpControlBox = new QComboBox(m_pumpControlPanel);
    m_pumpControlBox->setObjectName(QStringLiteral("ComboBox17"));
    bindComboBox(m_pumpControlBox, QStringLiteral("pumps.mode"));
    auto *read = namedButton(QStringLiteral("Button57"), QStringLiteral("Прочитать"), m_pumpControlPanel);
    auto *write = namedButton(QStringLiteral("Button58"), QStringLiteral("Записать"), m_pumpControlPanel);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::readPumpControl);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writePumpControl);
    auto *row = new QHBoxLayout(m_pumpControlPanel);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(m_pumpControlBox, 1);
    row->addLayout(buttonRow(read, write));
}

void SingleValuePanels::buildGuard(QWidget *page)
{
    m_guardPanel = panel(QStringLiteral("GroupBoxOhrana"), QStringLiteral("Охрана"), page);
    m_guardBox =
        named(new QCheckBox(QStringLiteral("Охрана активна"), m_guardPanel), QStringLiteral("CheckBox11"));
    auto *write = namedButton(QStringLiteral("Button47"), QStringLiteral("Записать"), m_guardPanel);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writeGuard);
    auto *row = new QHBoxLayout(m_guardPanel);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(m_guardBox);
    // The guard has no read command in this class, so only the write button is passed.
    row->addLayout(buttonRow(nullptr, write), 1);
}

void SingleValuePanels::buildLimitedMode(QWidget *page)
{
    m_limitedModePanel = panel(QStringLiteral("GroupBoxRgimPerAvar"),
                               QStringLiteral("Режим ограниченной передачи аварий "), page);
    m_limitedModeChannelSpin = new SpinEdit(m_limitedModePanel);
    m_limitedModeChannelSpin->setObjectName(QStringLiteral("SpinEdit1"));
    // The channel's field: its range and label, as the backup reads and writes it.
    const QString channelKey = QStringLiteral("limited-mode.channel");
    const FieldDescription &channel = boundDescription(channelKey);
    m_limitedModeChannelSpin->setRange(channel.minimum, channel.maximum);
    markBound(m_limitedModeChannelSpin, channelKey);
    auto *read = namedButton(QStringLiteral("Button59"), QStringLiteral("Прочитать"), m_limitedModePanel);
    auto *write = namedButton(QStringLiteral("Button60"), QStringLiteral("Записать"), m_limitedModePanel);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::readLimitedMode);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writeLimitedMode);
    auto *row = new QHBoxLayout(m_limitedModePanel);
    row->setContentsMargins(6, 4, 6, 6);
    row->addWidget(new QLabel(channel.label, m_limitedModePanel));
    row->addWidget(m_limitedModeChannelSpin);
    row->addLayout(buttonRow(read, write), 1);
}

void SingleValuePanels::buildParameter(QWidget *page)
{
    m_parameterPanel =
        panel(QStringLiteral("GroupBoxKodParam"), QStringLiteral("Команды для параметров ЗЕНТ"), page);
    m_parameterCodeSpin = new SpinEdit(m_parameterPanel);
    m_parameterCodeSpin->setObjectName(QStringLiteral("SpinEdit2"));
    // Three digits are the limit because parameterCommand pads the code to three but does not
    // shorten a longer one, which would shift the value behind it.
    m_parameterCodeSpin->setRange(0, 999);
    m_parameterValueEdit = named(new QLineEdit(m_parameterPanel), QStringLiteral("Edit98"));
    auto *read = namedButton(QStringLiteral("Button61"), QStringLiteral("Прочитать"), m_parameterPanel);
    auto *write = namedButton(QStringLiteral("Button62"), QStringLiteral("Записать"), m_parameterPanel);
    connect(read, &QPushButton::clicked, this, &SingleValuePanels::readParameterByCode);
    connect(write, &QPushButton::clicked, this, &SingleValuePanels::writeParameterByCode);
    auto *grid = new QGridLayout(m_parameterPanel);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->addWidget(new QLabel(QStringLiteral("Адрес"), m_parameterPanel), 0, 0);
    grid->addWidget(m_parameterCodeSpin, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Данные"), m_parameterPanel), 1, 0);
    grid->addWidget(m_parameterValueEdit, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->addLayout(buttonRow(read, write), 2, 0, 1, 3);
}

// Limited mode and the parameter fields are left to clearForLinkStart; the pump-control choice is
// kept by both.
void SingleValuePanels::clear()
{
    m_periodEdit->clear();
    m_waitEdit->clear();
    m_timeoutEdit->clear();
    m_guardBox->setChecked(false);
}

void SingleValuePanels::clearForLinkStart()
{
    m_limitedModeChannelSpin->setValue(0);
    m_parameterCodeSpin->setValue(0);
    m_parameterValueEdit->clear();
}

void SingleValuePanels::readPollingPeriod()
{
    m_host.sendCommand(blockRecord(BlockId::Period).read);
}

// Both entries travel in one command, so both must pass before anything is sent. With a bad period
// and a bad wait, only the period's message appears, as periodWrite stops at the first failure.
void SingleValuePanels::writePollingPeriod()
{
    const CheckedWrite write = periodWrite(m_periodEdit->text(), m_waitEdit->text());
    // CheckedWrite carries either a command or an error, so testing the error is enough. On
    // failure the entries stay for correction.
    if (!write.error.isEmpty()) {
        m_host.dialogs().errorBox(write.error);
        return;
    }
    m_host.sendCommand(write.command);
}

// The period sits at positions 6 to 8 and the wait at 9 to 12: "0300500" there shows 30 and 500.
void SingleValuePanels::showPollingPeriod(const QString &answer)
{
    const std::optional<int> period = answerNumber(answer, 6, 3);
    // Without a readable period the whole answer is dropped, and the wait is not touched either.
    if (!period)
        return;
    m_periodEdit->setText(QString::number(*period));
    // A missing wait leaves the old text in its field while the new period is already shown.
    if (const std::optional<int> wait = answerNumber(answer, 9, 4))
        m_waitEdit->setText(QString::number(*wait));
}

void SingleValuePanels::readLevelTimeout()
{
    m_host.sendCommand(blockRecord(BlockId::LevelTimeout).read);
}

void SingleValuePanels::writeLevelTimeout()
{
    const CheckedWrite write = timeoutWrite(m_timeoutEdit->text());
    if (!write.error.isEmpty()) {
        m_host.dialogs().errorBox(write.error);
        return;
    }
    m_host.sendCommand(write.command);
}

// Takes three digits from position 6, so "045" there is shown as 45. An answer without a number
// leaves the field as it was, with no message.
void SingleValuePanels::showLevelTimeout(const QString &answer)
{
    if (const std::optional<int> seconds = answerNumber(answer, 6, 3))
        m_timeoutEdit->setText(QString::number(*seconds));
}

void SingleValuePanels::readPumpControl()
{
    m_host.sendCommand(blockRecord(BlockId::PumpControl).read);
}

void SingleValuePanels::writePumpControl()
{
    // With nothing chosen there is no selector value to send.
    if (m_pumpControlBox->currentIndex() < 0) {
        m_host.dialogs().errorBox(SettingsText::NoPumpControl);
        return;
    }
    m_host.sendCommand(blockRecord(BlockId::PumpControl).writeHead
                       + QString::number(m_pumpControlBox->currentIndex()));
}

// The item count is passed along so that a digit beyond the list is refused instead of clearing
// the selection. A refused answer raises a message and keeps the current choice.
void SingleValuePanels::showPumpControl(const QString &answer)
{
    const std::optional<int> index = pumpControlIndex(answer, m_pumpControlBox->count());
    if (!index) {
        m_host.dialogs().messageBox(SettingsText::ReadError);
        return;
    }
    m_pumpControlBox->setCurrentIndex(*index);
}

void SingleValuePanels::writeGuard()
{
    // The controller takes "0" for an active guard.
    m_host.sendCommand(blockRecord(BlockId::Guard).writeHead
                       + (m_guardBox->isChecked() ? QLatin1Char('0') : QLatin1Char('1')));
}

// Limited mode has no command of its own; it is the parameter LimitedModeCode, read here by
// sending that code without a value.
void SingleValuePanels::readLimitedMode()
{
    m_host.sendCommand(parameterCommand(LimitedModeCode));
}

// Channel 4 becomes "!ZEX", "257" and "4". The channel is not padded, as it is the last part of
// the command.
void SingleValuePanels::writeLimitedMode()
{
    m_host.sendCommand(
        parameterCommand(LimitedModeCode, QString::number(m_limitedModeChannelSpin->enteredValue())));
    // Logged as soon as the command is handed over, without waiting for the controller's answer.
    m_host.appendLog(SettingsText::LimitedModeWritten, Colors::Blue);
}

// The channel is what follows the three-digit code: "$ZEX2574" shows 4. If no whole number stands
// there, the operator gets a message and the spin box keeps its value.
void SingleValuePanels::showLimitedMode(const QString &answer)
{
    const std::optional<int> channel = limitedModeChannel(answer);
    if (!channel) {
        m_host.dialogs().messageBox(SettingsText::ReadError);
        return;
    }
    m_limitedModeChannelSpin->setValue(*channel);
}

void SingleValuePanels::readParameterByCode()
{
    m_host.sendCommand(parameterCommand(m_parameterCodeSpin->enteredValue()));
}

// The value is appended as typed and has no fixed width, which works only because it comes last:
// code 12 with "5" gives "!ZEX0125".
void SingleValuePanels::writeParameterByCode()
{
    m_host.sendCommand(parameterCommand(m_parameterCodeSpin->enteredValue(), m_parameterValueEdit->text()));
    m_host.appendLog(SettingsText::ParameterWritten, Colors::Blue);
}

void SingleValuePanels::showParameterByCode(const QString &answer)
{
    // Skips the four-character head and the three-digit code, so "$ZEX0125" shows "5". The rest
    // stays text, keeping leading zeros and other characters; an answer with nothing after the
    // code empties the field.
    m_parameterValueEdit->setText(answer.mid(7));
}
