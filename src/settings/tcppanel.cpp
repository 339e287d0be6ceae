#include "settings/tcppanel.h"

#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace zent;

namespace {

// In minutes, as the spin edit's label says; clear() puts it back through the field added below.
const int StartPeriod = 15;

}  // namespace

TcpPanel::TcpPanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("TCP"), parent), m_host(host),
      m_fields(host, BlockId::Tcp, zent::tcpTags(), zent::checkTcp, zent::tcpWriteCommand,
               zent::tcpFieldTags())
{
    setObjectName(QStringLiteral("GroupBoxTcp"));
    auto *enabledBox = named(new QCheckBox(SettingsText::TcpEnableLabel, this), "CheckBox57");
    auto *periodSpin = named(new SpinEdit(this), "SpinEdit6");
    auto *nameEdit = named(new QLineEdit(this), "Edit99");
    auto *hostEdit = named(new QLineEdit(this), "Edit100");
    auto *portEdit = named(new QLineEdit(this), "Edit101");
    m_fields.bindSwitch("tcp.enable", enabledBox, &TcpForm::enable, SwitchRule::OnUnlessZero);
    const QString &periodLabel = m_fields.bindSpin("tcp.period", periodSpin, &TcpForm::period, StartPeriod);
    const QString &nameLabel = m_fields.bindEdit("tcp.name", nameEdit, &TcpForm::name);
    const QString &hostLabel = m_fields.bindEdit("tcp.host", hostEdit, &TcpForm::host);
    const QString &portLabel = m_fields.bindEdit("tcp.port", portEdit, &TcpForm::port);

    auto *readButton = namedButton(QStringLiteral("Button63"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button64"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &TcpPanel::readTcpBlock);
    connect(writeButton, &QPushButton::clicked, this, &TcpPanel::writeTcpBlock);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(enabledBox);
    form->addRow(periodLabel, periodSpin);
    form->addRow(nameLabel, nameEdit);
    form->addRow(hostLabel, hostEdit);
    form->addRow(portLabel, portEdit);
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
    // The log line means that the entries passed the check and the command went to the host, not
    // that the controller confirmed it. On false the error box has already been shown, so nothing
    // more is said.
    if (m_fields.write())
        m_host.appendLog(SettingsText::TcpWritten, Colors::Blue);
}

void TcpPanel::showTcpBlock(const QString &answer)
{
    m_fields.show(answer);
}
