#include "settings/phonepanel.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "settings/panelparts.h"
#include "settings/phonerecords.h"
#include "settings/phonewritechain.h"
#include "settings/settingstexts.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace zent;

namespace {

// The widgets' names, slot 1 first.
const char *const NumberEditNames[PhoneSlots] = {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4",
                                                 "MaskEdit5"};
// The widget numbers do not run in sequence; the position in the array is what assigns a box to
// its slot.
const char *const SmsBoxNames[PhoneSlots] = {"CheckBox43", "CheckBox44", "CheckBox40", "CheckBox41",
                                             "CheckBox42"};
const char *const CsdBoxNames[PhoneSlots] = {"CheckBox2", "CheckBox3", "CheckBox45", "CheckBox46",
                                             "CheckBox47"};
// The leading 8 and the punctuation are fixed parts of the mask and the ten 9s take digits. The
// entered text is handled as digits without the 8, which phoneSlotCommand() puts in front.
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
        m_numberEdits[i] = named(new MaskEdit(PhoneMask, this), NumberEditNames[i]);
        m_smsBoxes[i] = named(new QCheckBox(QString(), this), SmsBoxNames[i]);
        m_csdBoxes[i] = named(new QCheckBox(QString(), this), CsdBoxNames[i]);
        const QString slot = QStringLiteral("phones.%1.").arg(i + 1);
        bindMaskEdit(m_numberEdits[i], slot + QStringLiteral("number"));
        bindCheckBox(m_smsBoxes[i], slot + QStringLiteral("sms"));
        bindCheckBox(m_csdBoxes[i], slot + QStringLiteral("csd"));
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), this), i + 1, 0);
        grid->addWidget(m_numberEdits[i], i + 1, 1);
        grid->addWidget(m_smsBoxes[i], i + 1, 2, Qt::AlignHCenter);
        grid->addWidget(m_csdBoxes[i], i + 1, 3, Qt::AlignHCenter);
    }
    grid->setColumnStretch(1, 1);
    auto *readButton = namedButton(QStringLiteral("Button8"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button2"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &PhonePanel::readPhones);
    connect(writeButton, &QPushButton::clicked, this, &PhonePanel::writePhones);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    grid->addLayout(buttons, PhoneSlots + 1, 0, 1, 4);
}

void PhonePanel::clear()
{
    for (int i = 0; i < PhoneSlots; ++i) {
        m_numberEdits[i]->clearEntry();
        m_smsBoxes[i]->setChecked(false);
        m_csdBoxes[i]->setChecked(false);
    }
    // Dropped together with the fields, so readRecords() does not report numbers that are no
    // longer shown.
    m_readRecords.clear();
}

void PhonePanel::readPhones()
{
    m_host.sendCommand(blockRecord(BlockId::Phones).read);
}

void PhonePanel::writePhones()
{
    // A number with some of its digits missing would go out as a record of the wrong length.
    for (int i = 0; i < PhoneSlots; ++i) {
        // Every slot is checked before a command is built, so a bad number in slot 4 keeps slots 1
        // to 3 from being sent as well. An empty field passes.
        const int typed = int(m_numberEdits[i]->enteredText().size());
        if (typed > 0 && typed != PhoneDigits) {
            m_host.dialogs().errorBox(SettingsText::PhoneIncomplete.arg(i + 1));
            return;
        }
    }
    // Empty slots get a command too. Leaving them out would keep the old number in the controller
    // after its field was emptied.
    QStringList commands;
    for (int i = 0; i < PhoneSlots; ++i)
        commands << phoneSlotCommand(i + 1, m_numberEdits[i]->enteredText(), m_smsBoxes[i]->isChecked(),
                                     m_csdBoxes[i]->isChecked());
    // The chain must hold the new commands before it is told to send.
    m_chain.setPhoneWrite(commands, 0);
    m_chain.sendNextSlot();
}

// Works through the records in order. A record that is too short stops the reading with a red log
// line; slots filled before it keep their new values, and slots without a record keep what they
// showed.
void PhonePanel::showPhoneBlock(const QString &answer)
{
    const QStringList records = splitPhoneRecords(answer);
    // splitPhoneRecords() returns at most PhoneSlots records, which keeps the index within the
    // widget arrays.
    for (int i = 0; i < records.size(); ++i) {
        PhoneSlot slot;
        if (!readPhoneRecord(records.at(i), &slot)) {
            m_host.appendLog(SettingsText::PhonesReadError, Colors::Red);
            return;
        }
        // Replaces the record of an earlier read or appends one. The index grows by one at a time,
        // so an appended record lands at its own slot's position.
        if (i < m_readRecords.size())
            m_readRecords[i] = records.at(i);
        else
            m_readRecords << records.at(i);
        m_numberEdits[i]->setEnteredText(slot.digits);
        m_smsBoxes[i]->setChecked(slot.sms);
        m_csdBoxes[i]->setChecked(slot.csd);
    }
}
