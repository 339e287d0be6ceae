#pragma once
// The tab "КОРАЛ-К": the level-based pump control setpoint block.
#include <QWidget>

class Host;
struct AnswerRoutes;

class KoralKPage : public QWidget {
    Q_OBJECT
public:
    KoralKPage(Host &host, QWidget *parent = nullptr);

    void OchistitЗЕНТК();
    void registerRoutes(AnswerRoutes &routes);

private:
    Host &m_host;
};
