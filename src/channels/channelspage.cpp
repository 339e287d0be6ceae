#include "channels/channelspage.h"

#include "app/host.h"
#include "link/answerroutes.h"

ChannelsPage::ChannelsPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet2"));
}

void ChannelsPage::OchistitKanaki() {}
void ChannelsPage::TabSheet2Show() {}
void ChannelsPage::TabSheet2Hide() {}
void ChannelsPage::registerRoutes(AnswerRoutes &) {}
