#include "settings/phonepanel.h"

#include "ui/pagehost.h"
#include "link/commandheads.h"
#include "settings/panelparts.h"
#include "settings/phonerecords.h"
#include "settings/phonewritechain.h"
#include "settings/settingstexts.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using zent::commandHead;
using zent::CommandId;
using zent::PhoneDigits;
using zent::PhoneSlot;
using zent::phoneSlotCommand;
using zent::PhoneSlots;
using zent::PhoneWriteChain;
using zent::readPhoneRecord;
using zent::splitPhoneRecords;
namespace Colors = zent::Colors;
namespace SettingsText = zent::SettingsText;

namespace {

const char *const NumberNames[PhoneSlots] = {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5"};
const char *const SmsNames[PhoneSlots] = {"CheckBox43", "CheckBox44", "CheckBox40", "CheckBox41",
                                          "CheckBox42"};
const char *const CsdNames[PhoneSlots] = {"CheckBox2", "CheckBox3", "CheckBox45", "CheckBox46", "CheckBox47"};
const QString PhoneMask = QStringLiteral("!\\8\\(999\\)999-99-99;0;*");

}  // namespace

PhonePanel::PhonePanel(PageHost &host, PhoneWriteChain &chain, QWidget *parent)
    : QGroupBox(QStringLiteral("Номера телефонов"), parent), m_host(host), m_chain(chain)
{
    setObjectName(QStringLiteral("GroupBoxTelefony"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(new QLabel(QStringLiteral("sms"), this), 0, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("csd"), this), 0, 3, Qt::AlignHCenter);
    for (int i = 0; i < PhoneSlots; ++i) {
        m_number[i] = new MaskEdit(PhoneMask, this);
        m_number[i]->setObjectName(QLatin1String(NumberNames[i]));
        m_number[i]->setMaxLength(15);
        m_sms[i] = named(new QCheckBox(QString(), this), QLatin1String(SmsNames[i]));
        m_csd[i] = named(new QCheckBox(QString(), this), QLatin1String(CsdNames[i]));
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), this), i + 1, 0);
        grid->addWidget(m_number[i], i + 1, 1);
        grid->addWidget(m_sms[i], i + 1, 2, Qt::AlignHCenter);
        grid->addWidget(m_csd[i], i + 1, 3, Qt::AlignHCenter);
    }
    grid->setColumnStretch(1, 1);
    Button8 = namedButton(QStringLiteral("Button8"), QStringLiteral("Прочитать"), this);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Записать"), this);
    connect(Button8, &QPushButton::clicked, this, &PhonePanel::Button8Click);
    connect(Button2, &QPushButton::clicked, this, &PhonePanel::Button2Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button8);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, PhoneSlots + 1, 0, 1, 4);
}

void PhonePanel::clear()
{
    for (int i = 0; i < PhoneSlots; ++i) {
        m_number[i]->clearEntry();
        m_sms[i]->setChecked(false);
        m_csd[i]->setChecked(false);
    }
    m_readRecords.clear();
}

void PhonePanel::Button8Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadPhones]);
}

void PhonePanel::Button2Click()
{
    // A number with some of its digits missing would go out as a record of the wrong length.
    for (int i = 0; i < PhoneSlots; ++i) {
        const int typed = int(m_number[i]->enteredText().size());
        if (typed > 0 && typed != PhoneDigits) {
            m_host.dialogs().errorBox(SettingsText::PhoneIncomplete.arg(i + 1));
            return;
        }
    }
    QStringList commands;
    for (int i = 0; i < PhoneSlots; ++i)
        commands << phoneSlotCommand(i + 1, m_number[i]->enteredText(), m_sms[i]->isChecked(),
                                     m_csd[i]->isChecked());
    m_chain.setPhoneWrite(commands, 0);
    m_chain.sendNextSlot();
}

void PhonePanel::showPhoneBlock(const QString &answer)
{
    const QStringList records = splitPhoneRecords(answer);
    for (int i = 0; i < records.size(); ++i) {
        PhoneSlot slot;
        if (!readPhoneRecord(records.at(i), &slot)) {
            m_host.appendLog(SettingsText::PhonesReadError, Colors::Red);
            return;
        }
        if (i < m_readRecords.size())
            m_readRecords[i] = records.at(i);
        else
            m_readRecords << records.at(i);
        m_number[i]->setEnteredText(slot.digits);
        m_sms[i]->setChecked(slot.sms);
        m_csd[i]->setChecked(slot.csd);
    }
}
