/*
 * Shows and edits the setpoints of one analog channel: sensor type, unit and four limits. A
 * request is either an inner module command or, when a choice is missing or a limit fails its
 * check, a message with no command. Setpoints from an answer go through showSetpoints into the
 * same widgets that writeRequest reads. The limits travel as a list in one fixed order, upper and
 * lower sensor value, then upper and lower alarm value, which the edits follow too.
 */
#include "channels/analogsetpointsform.h"

#include "channels/channeltexts.h"
#include "channels/choicebox.h"
#include "link/decimaltext.h"
#include "channels/moduleprotocol.h"
#include "channels/setpointchecks.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace zent;

namespace {

const QString LimitMask = QStringLiteral("#9CCC;0;*");

}  // namespace

AnalogSetpointsForm::AnalogSetpointsForm(QWidget *parent) : ModuleForm(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    // The form shows the channel chosen: its widgets are bound to the fields every channel shares.
    m_sensorTypeBox = newChoiceBox(QStringLiteral("ComboBox4"), {}, false, this);
    m_unitBox = newChoiceBox(QStringLiteral("ComboBox5"), {}, false, this);
    bindComboBox(m_sensorTypeBox, QStringLiteral("channel*.sensorType"));
    bindComboBox(m_unitBox, QStringLiteral("channel*.unit"));
    m_sensorTypeBox->setFixedWidth(110);
    m_unitBox->setFixedWidth(60);
    grid->addWidget(new QLabel(QStringLiteral("Тип датчика"), this), 0, 0);
    grid->addWidget(m_sensorTypeBox, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Единицы измерения"), this), 1, 0);
    grid->addWidget(m_unitBox, 1, 1);
    const char *const limitKeys[] = {"channel*.upperSensor", "channel*.lowerSensor", "channel*.upperAlarm",
                                     "channel*.lowerAlarm"};
    const QStringList captions{
        QStringLiteral("Верхнее значение датчика"), QStringLiteral("Нижнее значение датчика"),
        QStringLiteral("Верхнее аварийное значение"), QStringLiteral("Нижнее аварийное значение")};
    // The index ties a limit's key, caption and edit together, so a change of order has to be made
    // in all of them. The edits become MaskEdit6 to MaskEdit9 in grid rows 2 to 5, below the two
    // boxes.
    for (int i = 0; i < int(m_limitEdits.size()); ++i) {
        auto *edit = named(new MaskEdit(LimitMask, this), QStringLiteral("MaskEdit%1").arg(6 + i));
        edit->setFixedWidth(60);
        bindMaskEdit(edit, QLatin1String(limitKeys[i]));
        m_limitEdits[i] = edit;
        grid->addWidget(new QLabel(captions.at(i), this), 2 + i, 0);
        grid->addWidget(edit, 2 + i, 1);
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
}

ModuleRequest AnalogSetpointsForm::readRequest(const ModuleSelection &selection) const
{
    if (selection.channel < 1)
        return {ChannelTexts::NoChannelSelected, {}};
    return {{}, readSetpointsInner(selection.module, selection.channel)};
}

ModuleRequest AnalogSetpointsForm::writeRequest(const ModuleSelection &selection) const
{
    if (selection.channel < 1)
        return {ChannelTexts::NoChannelSelected, {}};
    // An empty box has index -1, which would otherwise go into the command as the sensor type.
    if (m_sensorTypeBox->currentIndex() < 0)
        return {ChannelTexts::NoSensorType, {}};
    const QString unit = unitCode(m_unitBox->currentIndex());
    QStringList texts;
    for (const MaskEdit *edit : m_limitEdits)
        texts << edit->enteredText();
    const LimitValues limits = checkLimits(texts);
    if (!limits.error.isEmpty())
        return {limits.error, {}};
    return {{}, writeSetpointsInner(selection.channel, m_sensorTypeBox->currentIndex(), unit, limits.values)};
}

void AnalogSetpointsForm::clear()
{
    // With the index at -1, writeRequest refuses until a sensor type is chosen or shown again.
    m_sensorTypeBox->setCurrentIndex(-1);
    m_unitBox->setCurrentIndex(-1);
    for (MaskEdit *edit : m_limitEdits)
        edit->clearEntry();
}

bool AnalogSetpointsForm::showSetpoints(const AnalogSetpoints &setpoints)
{
    // An absent type leaves the box as it was, while one outside the list empties it: with 5
    // items, 4 is selected and 5 gives -1.
    if (setpoints.type)
        m_sensorTypeBox->setCurrentIndex(
            *setpoints.type >= 0 && *setpoints.type < m_sensorTypeBox->count() ? *setpoints.type : -1);
    if (setpoints.unit)
        m_unitBox->setCurrentIndex(
            *setpoints.unit >= 0 && *setpoints.unit < m_unitBox->count() ? *setpoints.unit : -1);
    // The type and unit are already on show here; a bad field holds back only the limits, whose
    // edits keep their earlier contents.
    if (setpoints.badField)
        return false;
    // A shorter list leaves the remaining edits untouched; it must not hold more limits than there
    // are edits.
    for (int i = 0; i < setpoints.limits.size(); ++i)
        m_limitEdits[i]->setEnteredText(leadingZeroAsPlus(setpoints.limits.at(i)));
    return true;
}

int AnalogSetpointsForm::sensorType() const
{
    return m_sensorTypeBox->currentIndex();
}
