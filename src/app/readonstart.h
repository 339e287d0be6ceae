#pragma once
// «Читать вкладку при пуске»: once «Пуск» has opened the port, the tab shown reads what it shows,
// as its own «Прочитать» buttons would, one after another (the link sends them in turn). The
// choice is kept in the preferences. «Каналы» reads its state by polling anyway, and «Данные» reads
// the rows the engineer ticks, so neither is read here.
#include "app/pagetabs.h"

#include <QObject>
#include <functional>
#include <utility>

class HelpMenu;
class LinkRun;
class PageTabs;
class Preferences;

class ReadOnStart : public QObject {
public:
    // The check item of menu turns it on and off. readingAfresh is told of the tab it reads, before
    // anything else hears that the port opened, so that the tab is not read a second time as one
    // whose values may have changed.
    ReadOnStart(PageTabs &tabs, LinkRun &run, Preferences &preferences, HelpMenu &menu,
                std::function<void(PageId)> readingAfresh, QObject *parent = nullptr);

    // Presses the read buttons of the tab shown; the link takes the commands in turn.
    void readShownTab();

private:
    PageTabs &m_tabs;
    Preferences &m_preferences;
    std::function<void(PageId)> m_readingAfresh;
    bool m_startPending = false;  // «Пуск» pressed, the port not open yet
};
