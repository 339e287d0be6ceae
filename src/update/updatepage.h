#pragma once
// The tab "Обновление": the loader's HTTP server and file paths, and the update start.
#include <QWidget>

class Host;
struct AnswerRoutes;

class UpdatePage : public QWidget {
    Q_OBJECT
public:
    UpdatePage(Host &host, QWidget *parent = nullptr);

    // Empties the three edits and unticks "Обновить eeprom" (part of the data tab's OchistitVSE).
    void resetForOchistitVSE();
    void registerRoutes(AnswerRoutes &routes);

private:
    Host &m_host;
};
