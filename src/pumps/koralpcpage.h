#pragma once
// The tab "КОРАЛ-ПЧ": the frequency-converter pressure control setpoint block.
#include <QWidget>

class Host;
struct AnswerRoutes;

class KoralPcPage : public QWidget {
    Q_OBJECT
public:
    KoralPcPage(Host &host, QWidget *parent = nullptr);

    void OchistitЗЕНТPC();
    void registerRoutes(AnswerRoutes &routes);

private:
    Host &m_host;
};
