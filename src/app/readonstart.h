#pragma once
// «Читать вкладку при пуске»: once «Пуск» has opened the port, the tab shown reads what it shows,
// as its own «Прочитать» buttons would, one after another (the link sends them in turn). The
// choice is kept in the preferences. «Каналы» reads its state by polling anyway, and «Данные» reads
// the rows the engineer ticks, so neither is read here.
#include <QObject>

class HelpMenu;
class LinkRun;
class PageTabs;
class Preferences;

class ReadOnStart : public QObject {
public:
    // The check item of menu turns it on and off.
    ReadOnStart(PageTabs &tabs, LinkRun &run, Preferences &preferences, HelpMenu &menu,
                QObject *parent = nullptr);

    // Presses the read buttons of the tab shown; the link takes the commands in turn.
    void readShownTab();

private:
    PageTabs &m_tabs;
    Preferences &m_preferences;
    bool m_startPending = false;  // «Пуск» pressed, the port not open yet
};
