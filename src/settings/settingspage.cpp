#include "settings/settingspage.h"

#include "ui/pagehost.h"
#include "link/answerroutes.h"
#include "settings/devicetablepanel.h"
#include "settings/fieldblockpanel.h"
#include "settings/ftppanel.h"
#include "settings/ntppanel.h"
#include "settings/phonepanel.h"
#include "settings/phonewritechain.h"
#include "settings/singlevaluepanels.h"
#include "settings/switchespanel.h"
#include "settings/tcppanel.h"
#include "widgets/columnflowlayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace zent;

SettingsPage::SettingsPage(PageHost &host, PhoneWriteChain &phoneChain, QWidget *parent)
    : QWidget(parent), m_phoneChain(phoneChain)
{
    setObjectName(QStringLiteral("TabSheet1"));
    m_deviceTable = new DeviceTablePanel(host, this);
    m_phones = new PhonePanel(host, phoneChain, this);
    m_singleValues = new SingleValuePanels(host, this);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(m_deviceTable);
    left->addWidget(m_phones);
    left->addStretch();
    left->addWidget(m_singleValues->timeoutPanel());

    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scrollArea);
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    m_switches = new SwitchesPanel(host, content);
    m_ftp = new FtpPanel(host, content);
    m_ntp = new NtpPanel(host, content);
    m_tcp = new TcpPanel(host, content);
    // As many columns of panels as the width holds: on a wide screen the whole tab shows at once.
    auto *right = new ColumnFlowLayout(content);
    right->setContentsMargins(4, 4, 4, 4);
    right->setSpacing(4);
    right->addWidget(m_switches);
    right->addWidget(m_ftp);
    right->addWidget(m_ntp);
    right->addWidget(m_tcp);
    right->addWidget(m_singleValues->periodPanel());
    right->addWidget(m_singleValues->pumpControlPanel());
    right->addWidget(m_singleValues->guardPanel());
    right->addWidget(m_singleValues->limitedModePanel());
    right->addWidget(m_singleValues->parameterPanel());
    scrollArea->setWidget(content);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(4);
    columns->addLayout(left);
    columns->addWidget(scrollArea, 1);
}

void SettingsPage::emptyAll()
{
    clear();
    clearForLinkStart();
    prepareGrid();
}

void SettingsPage::clear()
{
    m_deviceTable->clear();
    m_phones->clear();
    m_switches->clear();
    m_ftp->clear();
    m_ntp->clear();
    m_singleValues->clear();
    for (FieldBlockPanel *panel : findChildren<FieldBlockPanel *>())
        panel->clear();
    m_phoneChain.clear();
}

void SettingsPage::prepareGrid()
{
    m_deviceTable->prepareGrid();
}

void SettingsPage::clearForLinkStart()
{
    m_singleValues->clearForLinkStart();
    m_tcp->clear();
}

void SettingsPage::registerRoutes(AnswerRoutes &routes)
{
    routes.showBlock(BlockId::DeviceTable,
                     [this](const QString &answer) { m_deviceTable->showDeviceTable(answer); });
    // A slot's confirmation sends the next slot.
    routes.onBlock(BlockId::Phones, [this](const QString &answer, bool confirmation) {
        if (confirmation)
            m_phoneChain.sendNextSlot();
        else
            m_phones->showPhoneBlock(answer);
    });
    routes.onLive(LiveRoute::Refused, [this](const QString &) {
        if (!m_phoneChain.inBulk())
            m_phoneChain.phoneChainRefused();
    });
    routes.showBlock(BlockId::AlarmModes,
                     [this](const QString &answer) { m_switches->showAlarmModes(answer); });
    routes.showBlock(BlockId::Ftp, [this](const QString &answer) { m_ftp->showFtpBlock(answer); });
    routes.showBlock(BlockId::Ntp, [this](const QString &answer) { m_ntp->showNtpBlock(answer); });
    routes.showBlock(BlockId::Tcp, [this](const QString &answer) { m_tcp->showTcpBlock(answer); });
    routes.showBlock(BlockId::Period,
                     [this](const QString &answer) { m_singleValues->showPollingPeriod(answer); });
    routes.showBlock(BlockId::LevelTimeout,
                     [this](const QString &answer) { m_singleValues->showLevelTimeout(answer); });
    routes.showBlock(BlockId::PumpControl,
                     [this](const QString &answer) { m_singleValues->showPumpControl(answer); });
    routes.showBlock(BlockId::LimitedMode,
                     [this](const QString &answer) { m_singleValues->showLimitedMode(answer); });
    routes.showBlock(BlockId::ParameterByCode,
                     [this](const QString &answer) { m_singleValues->showParameterByCode(answer); });
    for (FieldBlockPanel *panel : findChildren<FieldBlockPanel *>())
        routes.showBlock(panel->block(), [panel](const QString &answer) { panel->showBlock(answer); });
}
