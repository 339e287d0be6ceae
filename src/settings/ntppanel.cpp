#include "settings/ntppanel.h"

#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace zent;

NtpPanel::NtpPanel(PageHost &host, QWidget *parent)
    : ElidedGroupBox(parent), m_fields(host, BlockId::Ntp, zent::ntpTags(), zent::checkNtp,
                                       zent::ntpWriteCommand, zent::ntpFieldTags())
{
    setObjectName(QStringLiteral("GroupBoxNtp"));
    setFullTitle(QStringLiteral("Параметры для синхронизации времени (для терминалов SIMCOM)"));
    auto *serverEdit = named(new QLineEdit(this), "Edit86");
    auto *zoneEdit = named(new QLineEdit(this), "Edit87");
    auto *enabledBox = named(new QCheckBox(SettingsText::NtpEnableLabel, this), "CheckBox55");
    const QString &serverLabel = m_fields.bindEdit("ntp.server", serverEdit, &NtpForm::server);
    const QString &zoneLabel = m_fields.bindEdit("ntp.zone", zoneEdit, &NtpForm::zone);
    m_fields.bindSwitch("ntp.enable", enabledBox, &NtpForm::enable, SwitchRule::OnOnlyForOne);

    auto *readButton = namedButton(QStringLiteral("Button55"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button56"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &NtpPanel::readNtpBlock);
    connect(writeButton, &QPushButton::clicked, this, &NtpPanel::writeNtpBlock);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 6, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(serverLabel, serverEdit);
    form->addRow(zoneLabel, zoneEdit);
    form->addRow(enabledBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    buttons->addStretch();
    form->addRow(buttons);
}

void NtpPanel::clear()
{
    m_fields.clear();
}

void NtpPanel::readNtpBlock()
{
    m_fields.read();
}

void NtpPanel::writeNtpBlock()
{
    m_fields.write();
}

void NtpPanel::showNtpBlock(const QString &answer)
{
    m_fields.show(answer);
}
