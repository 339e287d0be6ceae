/*
 * Presses the read buttons of the tab shown once a start has opened the port, if the preference is
 * on. A flag carries the start across the run's signals: aboutToStart sets it, stopped clears it,
 * and opened takes it, so an opening without a start before it reads nothing. The buttons come
 * from a fixed table by tab; a tab with no entry there is left alone.
 */
#include "app/readonstart.h"

#include "app/helpmenu.h"
#include "app/linkrun.h"
#include "app/pageslot.h"
#include "app/pagetabs.h"
#include "app/preferences.h"

#include <QAbstractButton>
#include <QAction>
#include <array>
#include <initializer_list>

namespace {

struct TabReads {
    // The names are objectNames in UTF-8, pressed from left to right.
    PageId page;
    std::initializer_list<const char *> buttons;
};

// Each tab's «Прочитать» buttons that need nothing chosen first, in the order they stand.
const std::array<TabReads, 4> ReadButtons{{
    {PageId::Settings,
     {"Button14", "Button8", "Button50", "Button10", "Button13", "Button55", "Button63", "Button39",
      "Button57", "Button59"}},
    {PageId::KoralK, {"Button45"}},
    {PageId::KoralPc, {"Прочитать"}},
    {PageId::Update, {"Button52"}},
}};

}  // namespace

ReadOnStart::ReadOnStart(PageTabs &tabs, LinkRun &run, Preferences &preferences, HelpMenu &menu,
                         std::function<void(PageId)> readingAfresh, QObject *parent)
    : QObject(parent), m_tabs(tabs), m_preferences(preferences), m_readingAfresh(std::move(readingAfresh))
{
    QAction *toggle = menu.readOnStartAction();
    // The preferences are read when asked for, not at start-up.
    connect(&menu, &HelpMenu::menuAboutToShow, toggle,
            [toggle, this] { toggle->setChecked(m_preferences.readOnStart()); });
    // Listens to triggered, not toggled: setChecked() above does not emit triggered, so showing
    // the stored choice does not write it back.
    connect(toggle, &QAction::triggered, this, [this](bool on) { m_preferences.setReadOnStart(on); });
    connect(&run, &LinkRun::aboutToStart, this, [this] { m_startPending = true; });
    connect(&run, &LinkRun::stopped, this, [this] { m_startPending = false; });
    // Opened again after a lost port is no «Пуск»: only the first opening reads.
    connect(&run, &LinkRun::opened, this, [this] {
        // Taken and cleared before anything is read, whether or not the preference is on.
        const bool started = m_startPending;
        m_startPending = false;
        if (started && m_preferences.readOnStart())
            readShownTab();
    });
}

void ReadOnStart::readShownTab()
{
    for (const TabReads &tab : ReadButtons) {
        if (m_tabs.currentWidget() != &m_tabs.slot(tab.page))
            continue;
        // Must come before the clicks: it drops what the tab showed, not what these reads bring.
        m_readingAfresh(tab.page);
        QWidget *page = m_tabs.page(tab.page);
        // Each button is looked at just before its click, so one missing or disabled by then is
        // passed over.
        for (const char *name : tab.buttons)
            if (auto *button = page->findChild<QAbstractButton *>(QString::fromUtf8(name));
                button && button->isEnabled())
                button->click();
    }
}
