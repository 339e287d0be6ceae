#include "pumps/koralpcpage.h"

#include "app/host.h"
#include "link/answerroutes.h"

KoralPcPage::KoralPcPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet10"));
}

void KoralPcPage::OchistitЗЕНТPC() {}
void KoralPcPage::registerRoutes(AnswerRoutes &) {}
