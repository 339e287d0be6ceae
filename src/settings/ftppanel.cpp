#include "settings/ftppanel.h"

#include "settings/panelparts.h"
#include "settings/settingstexts.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <iterator>

using namespace zent;

namespace {

// The preset buttons, in the order of OperatorPresets.
const char *const PresetButtonNames[] = {"Button35", "Button36"};
// The constructor's loop uses one index for both arrays, so a preset added without a button name
// must stop the build and not read past the end of the names.
static_assert(std::size(PresetButtonNames) == std::size(OperatorPresets));

}  // namespace

FtpPanel::FtpPanel(PageHost &host, QWidget *parent)
    : QGroupBox(QStringLiteral("FTP"), parent), m_fields(host, BlockId::Ftp, zent::ftpTags(), zent::checkFtp,
                                                         zent::ftpWriteCommand, zent::ftpFieldTags())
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
    m_fields.bindSwitch("ftp.enable", enabledBox, &FtpForm::enable, SwitchRule::OnUnlessZero);
    const QString &periodLabel = m_fields.bindEdit("ftp.period", periodEdit, &FtpForm::period);
    const QString &nameLabel = m_fields.bindEdit("ftp.name", nameEdit, &FtpForm::name);
    const QString &hostLabel = m_fields.bindEdit("ftp.server", hostEdit, &FtpForm::host);
    const QString &portLabel = m_fields.bindEdit("ftp.port", portEdit, &FtpForm::port);
    const QString &userLabel = m_fields.bindEdit("ftp.user", userEdit, &FtpForm::user);
    const QString &passwordLabel = m_fields.bindEdit("ftp.password", passwordEdit, &FtpForm::password);
    const QString &folderLabel = m_fields.bindEdit("ftp.folder", folderEdit, &FtpForm::folder);
    const QString &profileLabel = m_fields.bindEdit("ftp.profile", m_profileEdit, &FtpForm::profile);
    const QString &commandPeriodLabel =
        m_fields.bindEdit("ftp.commandPeriod", commandPeriodEdit, &FtpForm::commandPeriod);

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
    form->addRow(periodLabel, periodEdit);
    form->addRow(nameLabel, nameEdit);
    form->addRow(hostLabel, hostEdit);
    form->addRow(portLabel, portEdit);
    form->addRow(userLabel, userEdit);
    form->addRow(passwordLabel, passwordEdit);
    form->addRow(folderLabel, folderEdit);
    form->addRow(profileLabel, profileRow);
    form->addRow(commandPeriodLabel, commandPeriodEdit);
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

// Replaces the whole profile text, including anything typed by hand. The index is not checked, so
// it must lie within OperatorPresets, as the buttons' indexes do. A line edit cuts text set by
// code to its maximum length too, so a preset has to fit within ProfileTextLength.
void FtpPanel::applyOperatorPreset(int preset)
{
    m_profileEdit->setText(QString::fromUtf8(OperatorPresets[preset].profile));
}

// Takes the complete answer text; finding the tags in it is left to m_fields.
void FtpPanel::showFtpBlock(const QString &answer)
{
    m_fields.show(answer);
}
