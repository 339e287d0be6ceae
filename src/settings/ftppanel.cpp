#include "settings/ftppanel.h"

#include "fields/fieldkeys.h"
#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <iterator>

using zent::BlockId;
using zent::FtpForm;
using zent::OperatorPresets;
namespace SettingsText = zent::SettingsText;
namespace FtpTag = zent::FtpTag;

namespace {

// The preset buttons, in the order of OperatorPresets.
const char *const PresetButtonNames[] = {"Button35", "Button36"};
static_assert(std::size(PresetButtonNames) == std::size(OperatorPresets));

}  // namespace

FtpPanel::FtpPanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("FTP"), parent),
      m_fields(host, BlockId::Ftp, zent::ftpTags(), zent::checkFtp, zent::ftpWriteCommand)
{
    setObjectName(QStringLiteral("GroupBoxFtp"));
    auto *enabledBox = named(new QCheckBox(SettingsText::FtpEnableLabel, this), "CheckBox1");
    auto *periodEdit = named(new QLineEdit(this), "Edit1");
    auto *nameEdit = named(new QLineEdit(this), "Edit2");
    auto *hostEdit = named(new QLineEdit(this), "Edit3");
    auto *portEdit = named(new QLineEdit(this), "Edit4");
    auto *userEdit = named(new QLineEdit(this), "Edit5");
    auto *passwordEdit = named(new QLineEdit(this), "Edit6");
    // The password is never shown on screen.
    passwordEdit->setEchoMode(QLineEdit::Password);
    auto *folderEdit = named(new QLineEdit(this), "Edit7");
    m_profileEdit = named(new QLineEdit(this), "Edit8");
    auto *commandPeriodEdit = named(new QLineEdit(this), "Edit97");
    // The texts hold no more than their fields take (the command line and the data tab's row check
    // refuse more): the device name its ten characters.
    const std::pair<QLineEdit *, const char *> texts[] = {
        {nameEdit, "ftp.name"},         {hostEdit, "ftp.server"},   {userEdit, "ftp.user"},
        {passwordEdit, "ftp.password"}, {folderEdit, "ftp.folder"}, {m_profileEdit, "ftp.profile"}};
    for (const auto &[edit, key] : texts)
        edit->setMaxLength(zent::fieldWidth(QLatin1String(key)));

    m_fields.addSwitch(FtpTag::Enable, enabledBox, &FtpForm::enable, SwitchRule::OnUnlessZero);
    m_fields.addEdit(FtpTag::Period, periodEdit, &FtpForm::period);
    m_fields.addEdit(FtpTag::Name, nameEdit, &FtpForm::name);
    m_fields.addEdit(FtpTag::Host, hostEdit, &FtpForm::host);
    m_fields.addEdit(FtpTag::Port, portEdit, &FtpForm::port);
    m_fields.addEdit(FtpTag::Profile, m_profileEdit, &FtpForm::profile);
    m_fields.addEdit(FtpTag::User, userEdit, &FtpForm::user);
    m_fields.addEdit(FtpTag::Password, passwordEdit, &FtpForm::password);
    m_fields.addEdit(FtpTag::Folder, folderEdit, &FtpForm::folder);
    m_fields.addEdit(FtpTag::CommandPeriod, commandPeriodEdit, &FtpForm::commandPeriod);

    auto *profileRow = new QHBoxLayout;
    profileRow->addWidget(m_profileEdit, 1);
    for (int preset = 0; preset < int(std::size(OperatorPresets)); ++preset) {
        auto *button = namedButton(QLatin1String(PresetButtonNames[preset]),
                                   QString::fromUtf8(OperatorPresets[preset].caption), this);
        connect(button, &QPushButton::clicked, this, [this, preset] { applyOperatorPreset(preset); });
        profileRow->addWidget(button);
    }
    auto *readButton = namedButton(QStringLiteral("Button13"), QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(QStringLiteral("Button7"), QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &FtpPanel::readFtpBlock);
    connect(writeButton, &QPushButton::clicked, this, &FtpPanel::writeFtpBlock);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(enabledBox);
    form->addRow(SettingsText::FtpPeriodLabel, periodEdit);
    form->addRow(SettingsText::DeviceNameLabel, nameEdit);
    form->addRow(SettingsText::FtpHostLabel, hostEdit);
    form->addRow(SettingsText::FtpPortLabel, portEdit);
    form->addRow(SettingsText::FtpUserLabel, userEdit);
    form->addRow(SettingsText::FtpPasswordLabel, passwordEdit);
    form->addRow(SettingsText::FtpFolderLabel, folderEdit);
    form->addRow(SettingsText::FtpProfileLabel, profileRow);
    form->addRow(SettingsText::FtpCommandPeriodLabel, commandPeriodEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    buttons->addStretch();
    form->addRow(buttons);
}

void FtpPanel::clear()
{
    m_fields.clear();
}

void FtpPanel::readFtpBlock()
{
    m_fields.read();
}

void FtpPanel::writeFtpBlock()
{
    m_fields.write();
}

void FtpPanel::applyOperatorPreset(int preset)
{
    m_profileEdit->setText(QString::fromUtf8(OperatorPresets[preset].profile));
}

void FtpPanel::showFtpBlock(const QString &answer)
{
    m_fields.show(answer);
}
