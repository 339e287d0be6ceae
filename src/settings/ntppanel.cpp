#include "settings/ntppanel.h"

#include "ui/pagehost.h"
#include "link/commandheads.h"
#include "settings/panelparts.h"
#include "settings/taggedblock.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using zent::checkNtp;
using zent::commandHead;
using zent::CommandId;
using zent::NtpForm;
using zent::ntpWriteCommand;
using zent::tagValue;
using zent::TextNtp;
namespace NtpTag = zent::NtpTag;

NtpPanel::NtpPanel(PageHost &host, QWidget *parent) : ElidedGroupBox(parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxNtp"));
    setFullTitle(QStringLiteral("Параметры для синхронизации времени (для терминалов SIMCOM)"));
    Edit86 = named(new QLineEdit(this), QStringLiteral("Edit86"));
    Edit87 = named(new QLineEdit(this), QStringLiteral("Edit87"));
    CheckBox55 = named(new QCheckBox(QStringLiteral("включить синхронизацию времени"), this),
                       QStringLiteral("CheckBox55"));
    Button55 = namedButton(QStringLiteral("Button55"), QStringLiteral("Прочитать"), this);
    Button56 = namedButton(QStringLiteral("Button56"), QStringLiteral("Записать"), this);
    connect(Button55, &QPushButton::clicked, this, &NtpPanel::Button55Click);
    connect(Button56, &QPushButton::clicked, this, &NtpPanel::Button56Click);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(QStringLiteral("Адрес NTP сервера"), Edit86);
    form->addRow(QStringLiteral("Часовая зона, значение от -47 до 48"), Edit87);
    form->addRow(CheckBox55);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button55);
    buttons->addWidget(Button56);
    buttons->addStretch();
    form->addRow(buttons);
}

void NtpPanel::clear()
{
    Edit86->clear();
    Edit87->clear();
    CheckBox55->setChecked(false);
}

void NtpPanel::Button55Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadNtp]);
}

void NtpPanel::Button56Click()
{
    const NtpForm form{Edit86->text(), Edit87->text(), CheckBox55->isChecked()};
    const QString error = checkNtp(form);
    if (!error.isEmpty()) {
        m_host.dialogs().errorBox(error);
        return;
    }
    m_host.sendCommand(ntpWriteCommand(form));
}

void NtpPanel::showNtpBlock(const QString &answer)
{
    const QStringList &t = TextNtp();
    if (const auto v = tagValue(answer, t[NtpTag::Server]))
        Edit86->setText(*v);
    if (const auto v = tagValue(answer, t[NtpTag::Zone]))
        Edit87->setText(*v);
    if (const auto v = tagValue(answer, t[NtpTag::Enable]))
        CheckBox55->setChecked(*v == QLatin1String("1"));
}
