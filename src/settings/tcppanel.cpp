#include "settings/tcppanel.h"

#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using zent::BlockId;
using zent::TcpForm;
namespace Colors = zent::Colors;
namespace SettingsText = zent::SettingsText;
namespace TcpTag = zent::TcpTag;

namespace {

const int StartPeriod = 15;

}  // namespace

TcpPanel::TcpPanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("TCP"), parent), m_host(host),
      m_fields(host, BlockId::Tcp, zent::tcpTags(), zent::checkTcp, zent::tcpWriteCommand)
{
    setObjectName(QStringLiteral("GroupBoxTcp"));
    auto *enabledBox = named(
        new QCheckBox(QStringLiteral("Разрешить периодическую передачу состояния"), this), "CheckBox57");
    auto *periodSpin = named(new SpinEdit(this), "SpinEdit6");
    periodSpin->setRange(0, 100000);
    auto *nameEdit = named(new QLineEdit(this), "Edit99");
    auto *hostEdit = named(new QLineEdit(this), "Edit100");
    auto *portEdit = named(new QLineEdit(this), "Edit101");
    m_fields.addSwitch(TcpTag::Enable, enabledBox, &TcpForm::enable, SwitchRule::OnUnlessZero);
    m_fields.addSpin(TcpTag::Period, periodSpin, &TcpForm::period, StartPeriod);
    m_fields.addEdit(TcpTag::Name, nameEdit, &TcpForm::name);
    m_fields.addEdit(TcpTag::Host, hostEdit, &TcpForm::host);
    m_fields.addEdit(TcpTag::Port, portEdit, &TcpForm::port);

    auto *readButton = namedButton(QStringLiteral("Button63"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button64"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &TcpPanel::readTcpBlock);
    connect(writeButton, &QPushButton::clicked, this, &TcpPanel::writeTcpBlock);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(enabledBox);
    form->addRow(QStringLiteral("Период  передачи в минутах"), periodSpin);
    form->addRow(SettingsText::TcpNameLabel, nameEdit);
    form->addRow(SettingsText::TcpHostLabel, hostEdit);
    form->addRow(SettingsText::TcpPortLabel, portEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    buttons->addStretch();
    form->addRow(buttons);
}

void TcpPanel::clear()
{
    m_fields.clear();
}

void TcpPanel::readTcpBlock()
{
    m_fields.read();
}

void TcpPanel::writeTcpBlock()
{
    if (m_fields.write())
        m_host.appendLog(SettingsText::TcpWritten, Colors::Blue);
}

void TcpPanel::showTcpBlock(const QString &answer)
{
    m_fields.show(answer);
}
