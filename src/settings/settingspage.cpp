#include "settings/settingspage.h"

#include "app/host.h"
#include "backup/backuppage.h"
#include "link/answerroutes.h"
#include "link/mtext.h"

SettingsPage::SettingsPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet1"));
}

void SettingsPage::OchistitNastroiki() {}
void SettingsPage::prepareGrid() {}
void SettingsPage::resetForOchistitVSE() {}
void SettingsPage::registerRoutes(AnswerRoutes &) {}
void SettingsPage::Peredaca_nomerov()
{
    ++m_poriadok;
    if (m_poriadok < 6) {
        if (m_poriadok <= m_phoneCommands.size())
            m_host.pered_com(m_phoneCommands.at(m_poriadok - 1));
        return;
    }
    m_host.ZvetRich(Mtext[13], Colors::Green);
    if (!m_host.bulk().DannieDliaObnovlenia)
        m_host.pered_com(QStringLiteral("!ZESf"));
    else
        m_host.backupPage().phonesWrittenInBulk();
}

void SettingsPage::setPhoneWrite(const QStringList &commands, int poriadok)
{
    m_phoneCommands = commands;
    m_poriadok = poriadok;
}
