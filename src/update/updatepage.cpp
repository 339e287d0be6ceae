#include "update/updatepage.h"

#include "app/host.h"
#include "link/answerroutes.h"

UpdatePage::UpdatePage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet9"));
}

void UpdatePage::resetForOchistitVSE() {}
void UpdatePage::registerRoutes(AnswerRoutes &) {}
