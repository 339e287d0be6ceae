#include "settings/ftppanel.h"

#include "ui/pagehost.h"
#include "link/commandheads.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "settings/taggedblock.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using zent::checkFtp;
using zent::commandHead;
using zent::CommandId;
using zent::FtpForm;
using zent::ftpWriteCommand;
using zent::OperatorPresets;
using zent::tagValue;
using zent::TextFtp;
namespace FtpTag = zent::FtpTag;

FtpPanel::FtpPanel(PageHost &host, QWidget *parent) : QGroupBox(QStringLiteral("FTP"), parent), m_host(host)
{
    setObjectName(QStringLiteral("GroupBoxFtp"));
    CheckBox1 =
        named(new QCheckBox(QStringLiteral("Передача состояния на FTP"), this), QStringLiteral("CheckBox1"));
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit2 = named(new QLineEdit(this), QStringLiteral("Edit2"));
    Edit3 = named(new QLineEdit(this), QStringLiteral("Edit3"));
    Edit4 = named(new QLineEdit(this), QStringLiteral("Edit4"));
    Edit5 = named(new QLineEdit(this), QStringLiteral("Edit5"));
    Edit6 = named(new QLineEdit(this), QStringLiteral("Edit6"));
    // The password is never shown on screen.
    Edit6->setEchoMode(QLineEdit::Password);
    Edit7 = named(new QLineEdit(this), QStringLiteral("Edit7"));
    Edit8 = named(new QLineEdit(this), QStringLiteral("Edit8"));
    Edit97 = named(new QLineEdit(this), QStringLiteral("Edit97"));
    Button35 = namedButton(QStringLiteral("Button35"), QString::fromUtf8(OperatorPresets[0].button), this);
    Button36 = namedButton(QStringLiteral("Button36"), QString::fromUtf8(OperatorPresets[1].button), this);
    Button13 = namedButton(QStringLiteral("Button13"), QStringLiteral("Прочитать"), this);
    Button7 = namedButton(QStringLiteral("Button7"), QStringLiteral("Записать"), this);
    connect(Button35, &QPushButton::clicked, this, &FtpPanel::Button35Click);
    connect(Button36, &QPushButton::clicked, this, &FtpPanel::Button36Click);
    connect(Button13, &QPushButton::clicked, this, &FtpPanel::Button13Click);
    connect(Button7, &QPushButton::clicked, this, &FtpPanel::Button7Click);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(CheckBox1);
    form->addRow(QStringLiteral("Интервал передачи в минутах"), Edit1);
    form->addRow(QStringLiteral("Название устройства (макс. 10 символов)"), Edit2);
    form->addRow(QStringLiteral("Адрес FTP - сервера"), Edit3);
    form->addRow(QStringLiteral("Порт"), Edit4);
    form->addRow(QStringLiteral("Логин"), Edit5);
    form->addRow(QStringLiteral("Пароль"), Edit6);
    form->addRow(QStringLiteral("Папка (можно не указывать)"), Edit7);
    auto *profile = new QHBoxLayout;
    profile->addWidget(Edit8, 1);
    profile->addWidget(Button35);
    profile->addWidget(Button36);
    form->addRow(QStringLiteral("Настройки GPRS ОПСОС"), profile);
    form->addRow(QStringLiteral("Период проверки файла с командами в сек."), Edit97);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button13);
    buttons->addWidget(Button7);
    buttons->addStretch();
    form->addRow(buttons);
}

void FtpPanel::clear()
{
    CheckBox1->setChecked(false);
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit97})
        edit->clear();
}

void FtpPanel::Button13Click()
{
    m_host.sendCommand(commandHead[CommandId::ReadFtp]);
}

void FtpPanel::Button7Click()
{
    FtpForm form;
    form.enable = CheckBox1->isChecked();
    form.period = Edit1->text();
    form.name = Edit2->text();
    form.folder = Edit7->text();
    form.host = Edit3->text();
    form.port = Edit4->text();
    form.profile = Edit8->text();
    form.user = Edit5->text();
    form.pass = Edit6->text();
    form.ctrlPeriod = Edit97->text();
    const QString error = checkFtp(form);
    // The name is cut to the controller's ten characters where the engineer can see it.
    if (form.name != Edit2->text())
        Edit2->setText(form.name);
    if (!error.isEmpty()) {
        m_host.dialogs().errorBox(error);
        return;
    }
    m_host.sendCommand(ftpWriteCommand(form));
}

void FtpPanel::Button35Click()
{
    Edit8->setText(QString::fromUtf8(OperatorPresets[0].profile));
}

void FtpPanel::Button36Click()
{
    Edit8->setText(QString::fromUtf8(OperatorPresets[1].profile));
}

void FtpPanel::showFtpBlock(const QString &answer)
{
    const QStringList &t = TextFtp();
    if (const auto v = tagValue(answer, t[FtpTag::Enable]))
        CheckBox1->setChecked(*v != QLatin1String("0"));
    const std::pair<int, QLineEdit *> fields[] = {
        {FtpTag::Period, Edit1}, {FtpTag::Name, Edit2},    {FtpTag::Host, Edit3},
        {FtpTag::Port, Edit4},   {FtpTag::Profile, Edit8}, {FtpTag::User, Edit5},
        {FtpTag::Pass, Edit6},   {FtpTag::Folder, Edit7},  {FtpTag::CtrlPeriod, Edit97}};
    for (const auto &[tag, edit] : fields)
        if (const auto v = tagValue(answer, t[tag]))
            edit->setText(*v);
}
