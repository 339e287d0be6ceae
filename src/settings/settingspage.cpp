#include "settings/settingspage.h"

#include "ui/pagehost.h"
#include "link/answerroutes.h"
#include "settings/devicetablepanel.h"
#include "settings/ftppanel.h"
#include "settings/ntppanel.h"
#include "settings/phonepanel.h"
#include "settings/phonewritechain.h"
#include "settings/singlevaluepanels.h"
#include "settings/switchespanel.h"
#include "settings/tcppanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using zent::AnswerRoutes;
using zent::PhoneWriteChain;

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

    auto *ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(ScrollBox1);
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    m_switches = new SwitchesPanel(host, content);
    m_ftp = new FtpPanel(host, content);
    m_ntp = new NtpPanel(host, content);
    m_tcp = new TcpPanel(host, content);
    auto *right = new QVBoxLayout(content);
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
    right->addStretch();
    ScrollBox1->setWidget(content);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(4);
    columns->addLayout(left);
    columns->addWidget(ScrollBox1, 1);
}

void SettingsPage::clear()
{
    m_deviceTable->clear();
    m_phones->clear();
    m_switches->clear();
    m_ftp->clear();
    m_ntp->clear();
    m_singleValues->clear();
    m_phoneChain.clear();
}

void SettingsPage::prepareGrid()
{
    m_deviceTable->prepareGrid();
}

void SettingsPage::clearForLinkStart()
{
    m_singleValues->reset();
    m_tcp->reset();
}

void SettingsPage::registerRoutes(AnswerRoutes &routes)
{
    routes.deviceTable = [this](const QString &a) { m_deviceTable->showDeviceTable(a); };
    routes.phoneBlock = [this](const QString &a) { m_phones->showPhoneBlock(a); };
    routes.phoneSlotConfirmed = [this] { m_phoneChain.sendNextSlot(); };
    routes.refused = [this](const QString &) {
        if (!m_phoneChain.inBulk())
            m_phoneChain.phoneChainRefused();
    };
    routes.alarmModes = [this](const QString &a) { m_switches->showAlarmModes(a); };
    routes.ftpBlock = [this](const QString &a) { m_ftp->showFtpBlock(a); };
    routes.ntpBlock = [this](const QString &a) { m_ntp->showNtpBlock(a); };
    routes.tcpBlock = [this](const QString &a) { m_tcp->showTcpBlock(a); };
    routes.pollingPeriod = [this](const QString &a) { m_singleValues->showPollingPeriod(a); };
    routes.levelTimeout = [this](const QString &a) { m_singleValues->showLevelTimeout(a); };
    routes.pumpControl = [this](const QString &a) { m_singleValues->showPumpControl(a); };
    routes.limitedMode = [this](const QString &a) { m_singleValues->showLimitedMode(a); };
    routes.parameterByCode = [this](const QString &a) { m_singleValues->showParameterByCode(a); };
}
