#include "settings/switchespanel.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "settings/panelparts.h"
#include "settings/phonerecords.h"
#include "widgets/fieldbinding.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

namespace {

// The check boxes' names and fields in wire order; their captions come from switchCaptions.
const char *const SwitchBoxNames[SwitchCount] = {"CheckBox4",  "CheckBox5",  "CheckBox6",  "CheckBox7",
                                                 "CheckBox10", "CheckBox53", "CheckBox54", "CheckBox56"};
const char *const SwitchFields[SwitchCount] = {"permissions.onlyAlarms",   "permissions.alarmsToFtp",
                                               "permissions.alarmsByCsd",  "permissions.csdAsReserve",
                                               "permissions.alarmsBySms",  "permissions.alarmsOff",
                                               "permissions.controlByFtp", "permissions.alarmsToTcp"};

}  // namespace

SwitchesPanel::SwitchesPanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("Параметры передачи"), parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxParametryPeredachi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(2);
    for (int k = 0; k < SwitchCount; ++k) {
        m_switches[k] = named(new QCheckBox(zent::switchCaptions().at(k), this), SwitchBoxNames[k]);
        bindCheckBox(m_switches[k], QLatin1String(SwitchFields[k]));
        column->addWidget(m_switches[k]);
    }
    auto *readButton = namedButton(QStringLiteral("Button10"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button9"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &SwitchesPanel::readAlarmModes);
    connect(writeButton, &QPushButton::clicked, this, &SwitchesPanel::writeAlarmModes);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    buttons->addStretch();
    column->addLayout(buttons);
}

void SwitchesPanel::clear()
{
    for (QCheckBox *box : m_switches)
        box->setChecked(false);
}

void SwitchesPanel::readAlarmModes()
{
    m_host.sendCommand(blockRecord(BlockId::AlarmModes).read);
}

void SwitchesPanel::writeAlarmModes()
{
    // One entry for each box, in the order of m_switches, which is the order switchesCommand
    // receives.
    QVector<bool> on;
    for (QCheckBox *box : m_switches)
        on << box->isChecked();
    m_host.sendCommand(switchesCommand(on));
}

void SwitchesPanel::showAlarmModes(const QString &answer)
{
    const QVector<bool> on = switchesFromAnswer(answer);
    // The parsed list must hold an entry for each box, as at(k) has no fallback for a short one.
    for (int k = 0; k < SwitchCount; ++k)
        m_switches[k]->setChecked(on.at(k));
}
