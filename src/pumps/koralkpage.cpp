#include "pumps/koralkpage.h"

#include "app/host.h"
#include "link/answerroutes.h"

KoralKPage::KoralKPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet7"));
}

void KoralKPage::OchistitЗЕНТК() {}
void KoralKPage::registerRoutes(AnswerRoutes &) {}
