#include "settings/tcppanel.h"

#include "ui/pagehost.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "settings/taggedblock.h"
#include "widgets/spinedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using zent::checkTcp;
using zent::tagValue;
using zent::TcpForm;
using zent::tcpWriteCommand;
using zent::TextTcp;
using zent::wholeNumber;
namespace Colors = zent::Colors;
namespace SettingsText = zent::SettingsText;
namespace TcpTag = zent::TcpTag;

TcpPanel::TcpPanel(PageHost &host, QWidget *parent) : QGroupBox(QStringLiteral("TCP"), parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxTcp"));
    CheckBox57 = named(new QCheckBox(QStringLiteral("Разрешить периодическую передачу состояния"), this),
                       QStringLiteral("CheckBox57"));
    SpinEdit6 = new SpinEdit(this);
    SpinEdit6->setObjectName(QStringLiteral("SpinEdit6"));
    SpinEdit6->setRange(0, 100000);
    Edit99 = named(new QLineEdit(this), QStringLiteral("Edit99"));
    Edit100 = named(new QLineEdit(this), QStringLiteral("Edit100"));
    Edit101 = named(new QLineEdit(this), QStringLiteral("Edit101"));
    Button63 = namedButton(QStringLiteral("Button63"), QStringLiteral("Прочитать"), this);
    Button64 = namedButton(QStringLiteral("Button64"), QStringLiteral("Записать"), this);
    connect(Button63, &QPushButton::clicked, this, &TcpPanel::Button63Click);
    connect(Button64, &QPushButton::clicked, this, &TcpPanel::Button64Click);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(CheckBox57);
    form->addRow(QStringLiteral("Период  передачи в минутах"), SpinEdit6);
    form->addRow(QStringLiteral("Название устройства \n(макс. 10 символов)"), Edit99);
    form->addRow(QStringLiteral("Адрес TCP - сервера \n(255.255.255.255)"), Edit100);
    form->addRow(QStringLiteral("Порт (5000)"), Edit101);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button63);
    buttons->addWidget(Button64);
    buttons->addStretch();
    form->addRow(buttons);
}

void TcpPanel::reset()
{
    CheckBox57->setChecked(false);
    SpinEdit6->setValue(15);
    Edit99->clear();
    Edit100->clear();
    Edit101->clear();
}

void TcpPanel::Button63Click()
{
    m_host.sendCommand(QStringLiteral("!ZECf<tcp>"));
}

void TcpPanel::Button64Click()
{
    const TcpForm form{CheckBox57->isChecked(), Edit100->text(), Edit101->text(), Edit99->text(),
                       SpinEdit6->enteredValue()};
    const QString error = checkTcp(form);
    if (!error.isEmpty()) {
        m_host.dialogs().errorBox(error);
        return;
    }
    m_host.sendCommand(tcpWriteCommand(form));
    m_host.appendLog(SettingsText::TcpWritten, Colors::Blue);
}

void TcpPanel::showTcpBlock(const QString &answer)
{
    const QStringList &t = TextTcp();
    if (const auto v = tagValue(answer, t[TcpTag::Enable]))
        CheckBox57->setChecked(*v != QLatin1String("0"));
    if (const auto v = tagValue(answer, t[TcpTag::Period]))
        SpinEdit6->setValue(wholeNumber(*v).value_or(0));
    if (const auto v = tagValue(answer, t[TcpTag::Name]))
        Edit99->setText(*v);
    if (const auto v = tagValue(answer, t[TcpTag::Host]))
        Edit100->setText(*v);
    if (const auto v = tagValue(answer, t[TcpTag::Port]))
        Edit101->setText(*v);
}
