#pragma once
// The tab "Каналы": live state polling, outputs and clock, input-module setpoints and calibration.
#include <QWidget>

class Host;
struct AnswerRoutes;

class ChannelsPage : public QWidget {
    Q_OBJECT
public:
    ChannelsPage(Host &host, QWidget *parent = nullptr);

    void OchistitKanaki();
    void TabSheet2Show();
    void TabSheet2Hide();
    void registerRoutes(AnswerRoutes &routes);

private:
    Host &m_host;
};
