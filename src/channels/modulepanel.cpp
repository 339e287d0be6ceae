#include "channels/modulepanel.h"

#include "channels/analogsetpointsform.h"
#include "channels/calibration.h"
#include "channels/calibrationform.h"
#include "channels/channeltexts.h"
#include "channels/choicebox.h"
#include "link/decimaltext.h"
#include "channels/discretemodesform.h"
#include "channels/moduleprotocol.h"
#include "channels/zerooffsetform.h"
#include "ui/pagehost.h"
#include "widgets/named.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace zent;

// The function is kept and called at each calculation, so the calculation works with the values of
// that moment and not with a copy made at construction.
ModulePanel::ModulePanel(PageHost &host, std::function<AnalogChannel(int channel)> channelValues,
                         QWidget *parent)
    : QWidget(parent), m_host(host), m_channelValues(std::move(channelValues))
{
    setObjectName(QStringLiteral("ModulePanel"));
    m_formTabs = named(new QTabWidget(this), "PageControl2");
    // A row of buttons rather than file-card tabs: the selected one looks pressed.
    m_formTabs->setDocumentMode(true);
    m_formTabs->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 10px;"
        " margin: 2px 4px 4px 0; background: palette(button); }"
        "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"
        "QTabWidget::tab-bar { left: 0; }"));
    m_analogForm = new AnalogSetpointsForm(this);
    m_discreteForm = new DiscreteModesForm(this);
    m_calibrationForm = new CalibrationForm(this);
    m_zeroOffsetForm = new ZeroOffsetForm(this);
    connect(m_calibrationForm, &CalibrationForm::calculateRequested, this,
            &ModulePanel::calculateCoefficient);
    // Zero offset commands go straight to queue(), without the error check that send() makes for
    // reads and writes.
    connect(m_zeroOffsetForm, &ZeroOffsetForm::commandRequested, this, &ModulePanel::queue);
    m_formTabs->addTab(m_analogForm, QStringLiteral("Аналог."));
    m_formTabs->addTab(m_discreteForm, QStringLiteral("Дискр."));
    m_formTabs->addTab(m_calibrationForm, QStringLiteral("Юст."));
    m_formTabs->addTab(m_zeroOffsetForm, QStringLiteral("Смещени 0"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_formTabs, 1);
    row->addWidget(buildSelectors(), 0, Qt::AlignTop);
}

QWidget *ModulePanel::buildSelectors()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Номер прибора"), box));
    m_moduleBox = newChoiceBox(QStringLiteral("ComboBox2"), ChannelTexts::ModuleNumbers, true, box);
    m_moduleBox->setFixedWidth(80);
    // The box is editable, so this fires for each change of its text, typed characters included,
    // and not only when an item is picked.
    connect(m_moduleBox, &QComboBox::currentTextChanged, this, &ModulePanel::moduleChanged);
    column->addWidget(m_moduleBox);
    column->addWidget(new QLabel(QStringLiteral("Канал"), box));
    m_channelBox = newChoiceBox(QStringLiteral("ComboBox3"), ChannelTexts::ChannelNumbers, true, box);
    m_channelBox->setFixedWidth(80);
    column->addWidget(m_channelBox);
    column->addSpacing(6);
    auto *readButton = named(new QPushButton(QStringLiteral("Прочитать"), box), "Button30");
    auto *writeButton = named(new QPushButton(QStringLiteral("Записать"), box), "Button31");
    connect(readButton, &QPushButton::clicked, this, &ModulePanel::readFromModule);
    connect(writeButton, &QPushButton::clicked, this, &ModulePanel::writeToModule);
    column->addWidget(readButton);
    column->addWidget(writeButton);
    return box;
}

ModuleForm *ModulePanel::currentForm() const
{
    // The cast is unchecked and relies on every page of the tab widget being a ModuleForm. Without
    // a current page the result is null, which both callers test.
    return static_cast<ModuleForm *>(m_formTabs->currentWidget());
}

bool ModulePanel::moduleChosen() const
{
    return chosenIndex(m_moduleBox) >= 0;
}

QString ModulePanel::chosenModule() const
{
    return m_moduleBox->itemText(chosenIndex(m_moduleBox));
}

int ModulePanel::chosenChannel() const
{
    // The items are "1" to "8" in order, so "3" at index 2 gives channel 3, and -1 for no match
    // gives 0.
    return chosenIndex(m_channelBox) + 1;
}

void ModulePanel::readFromModule()
{
    if (!moduleChosen()) {
        m_host.dialogs().errorBox(ChannelTexts::NoModuleSelected);
        return;
    }
    // Only the module is checked here. The channel may be 0, and it is up to the sub-form to
    // refuse that where it needs one.
    if (const ModuleForm *form = currentForm())
        send(form->readRequest({chosenModule(), chosenChannel()}));
}

void ModulePanel::writeToModule()
{
    if (!moduleChosen()) {
        m_host.dialogs().errorBox(ChannelTexts::NoModuleSelected);
        return;
    }
    if (const ModuleForm *form = currentForm())
        send(form->writeRequest({chosenModule(), chosenChannel()}));
}

void ModulePanel::send(const ModuleRequest &request)
{
    // An error text wins: the message is shown and the inner command is not queued.
    if (!request.error.isEmpty())
        m_host.dialogs().errorBox(request.error);
    else
        queue(request.inner);
}

void ModulePanel::queue(const QString &inner)
{
    emit commandRequested(moduleCommand(inner));
}

void ModulePanel::calculateCoefficient()
{
    const int channel = chosenChannel();
    // This comes before m_channelValues is called, because that function expects a channel from 1
    // to 8.
    if (channel < 1) {
        m_host.dialogs().errorBox(ChannelTexts::NoChannelSelected);
        return;
    }
    // The calculation draws on three places: the coefficient in the calibration form, the
    // channel's values, and the sensor type chosen in the analog form.
    const CalibrationResult result = zent::calculateCoefficient(
        m_calibrationForm->readCoefficient(), m_channelValues(channel), m_analogForm->sensorType());
    if (!result.error.isEmpty()) {
        m_host.dialogs().errorBox(result.error);
        return;
    }
    m_calibrationForm->showCalculatedDigits(result.digits);
}

void ModulePanel::showModuleAnswer(const QString &answer)
{
    const ModuleRouting routing = routeModuleAnswer(answer);
    // A status text stands in for data, so it is logged and no sub-form is touched.
    if (!routing.statusText.isEmpty()) {
        m_host.appendLog(routing.statusText, Colors::Red);
        return;
    }
    const QString &fromTilde = routing.fromTilde;
    // A setpoint answer that cannot be taken apart ends the answer's handling.
    if (routing.setpointsRead && !showSetpointsAnswer(fromTilde)) {
        m_host.appendLog(ChannelTexts::SetpointsReadError, Colors::Red);
        return;
    }
    // The answer to a write carries the setpoints too, so they are shown first and success is
    // logged only when that worked.
    if (routing.setpointsWritten) {
        if (!showSetpointsAnswer(fromTilde)) {
            m_host.appendLog(ChannelTexts::SetpointsReadError, Colors::Red);
            return;
        }
        m_host.appendLog(ChannelTexts::SetpointsWritten, Colors::Blue);
    }
    // The remaining kinds are tested one by one without else, so an answer marked with several of
    // them is handled for each.
    if (routing.coefficientRead)
        m_calibrationForm->showCoefficientAnswer(fromTilde);
    if (routing.coefficientWritten)
        m_calibrationForm->showCoefficientAnswer(fromTilde);
    if (routing.zeroOffsetRead)
        m_zeroOffsetForm->showZeroOffsetAnswer(fromTilde);
    if (routing.zeroOffsetWritten)
        m_zeroOffsetForm->showZeroOffsetAnswer(fromTilde);
    if (routing.calibrationWritten)
        m_host.appendLog(ChannelTexts::CalibrationWritten, Colors::Blue);
}

bool ModulePanel::showSetpointsAnswer(const QString &fromTilde)
{
    if (isDiscreteAnswer(fromTilde)) {
        m_discreteForm->showModes(discreteModes(fromTilde));
        return true;
    }
    const AnalogSetpoints setpoints = parseAnalogSetpoints(fromTilde);
    const bool channelValid = setpoints.channel && *setpoints.channel >= 1 && *setpoints.channel <= 8;
    if (setpoints.channel)
        m_channelBox->setCurrentIndex(channelValid ? *setpoints.channel - 1 : -1);
    if (!m_analogForm->showSetpoints(setpoints))
        return false;
    if (!channelValid)
        return true;
    if (setpoints.unit) {
        const int first = fromTilde.mid(1, 3) == QLatin1String("999") ? 8 : 0;
        emit unitRead(first + *setpoints.channel - 1, ChannelTexts::Units.value(*setpoints.unit).trimmed());
    }
    // The sensor range for the calibration; a value that does not convert ends the storing.
    if (setpoints.limits.size() < 1)
        return true;
    const std::optional<double> max = commaDecimal(pointAsComma(setpoints.limits.at(0)));
    if (!max)
        return true;
    emit sensorMaxRead(*setpoints.channel, *max);
    if (setpoints.limits.size() < 2)
        return true;
    if (const std::optional<double> min = commaDecimal(pointAsComma(setpoints.limits.at(1))))
        emit sensorMinRead(*setpoints.channel, *min);
    return true;
}

void ModulePanel::clear()
{
    // Emptying this box changes its text, so moduleChanged goes out if a module was shown.
    m_moduleBox->setCurrentIndex(-1);
    m_channelBox->setCurrentIndex(-1);
    m_analogForm->clear();
    m_discreteForm->clear();
    m_calibrationForm->clear();
    m_zeroOffsetForm->clear();
}
