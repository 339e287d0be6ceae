#include "settings/settingspage.h"

#include "app/host.h"
#include "link/answerroutes.h"

SettingsPage::SettingsPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet1"));
}

void SettingsPage::OchistitNastroiki() {}
void SettingsPage::prepareGrid() {}
void SettingsPage::resetForOchistitVSE() {}
void SettingsPage::registerRoutes(AnswerRoutes &) {}
void SettingsPage::Peredaca_nomerov() {}
void SettingsPage::setPhoneWrite(const QStringList &, int) {}
