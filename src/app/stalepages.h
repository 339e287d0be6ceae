#pragma once
// Keeps the tabs from showing the controller's values once they may no longer be what it holds.
// A tab that shows values the controller gave is marked when they may have changed behind it (a
// write from «Данные», the settings file played as the controller changed by another program, the
// port opened again or another port opened); a marked tab is brought up to date when it is next
// shown, at once when it is shown already: «Настройка», «КОРАЛ-К», «КОРАЛ-ПЧ» and «Обновление» are
// read again as their «Прочитать» reads them, «Каналы» is emptied (its live state comes back with
// the next poll, a module's setpoints with that module's own «Прочитать»). A tab is emptied
// instead while the port is closed. «Данные» holds the engineer's rows (read, loaded or typed, to
// be written or saved) and is never marked; a start empties it already.
#include "app/pagetabs.h"
#include "blocks/blockrecord.h"

#include <QObject>
#include <QString>
#include <array>

class LinkRun;
class SettingsFileWatch;
namespace zent {
class BulkSession;
class ZentLink;
}  // namespace zent

class StalePages : public QObject {
    Q_OBJECT
public:
    // Follows the run's ports (a new one marks every tab, an ended one ends the trend's series) and,
    // while a settings file is the port, the file. Nothing is brought up to date while a data-tab
    // run goes on (its phone write goes through the settings tab's chain): once it ends.
    StalePages(PageTabs &tabs, PageHost &host, zent::ZentLink &link, zent::BulkSession &session, LinkRun &run,
               QObject *parent = nullptr);

    // An answer the window handed to the tabs (answer: from "$" on, checked): its tab shows it now.
    void answerShown(const QString &answer);
    // An answer a data-tab run took: a write it confirms leaves the tab of its block behind.
    void bulkAnswerTaken(const QString &answer);
    // Every tab that shows values (the port opened, perhaps on another controller).
    void markAll();
    // The tabs that show these blocks (changed in the settings file by another program).
    void markBlocks(const QList<zent::BlockId> &blocks);

    // The tab is being read afresh (its «Прочитать» pressed for it): what it showed is not to be
    // brought up to date again.
    void readingAfresh(PageId id);

    bool isStale(PageId id) const { return m_stale[size_t(id)]; }
    // Whether the tab shows a value the controller gave since it was last emptied or brought up to date.
    bool showsValues(PageId id) const;

private:
    void mark(PageId id);
    // Brings the tab shown up to date if it is marked.
    void bringShownUpToDate();
    // Reads the tab again (or empties it), and forgets what it showed until the answers come.
    void bringUpToDate(PageId id);
    void readSettingsAgain();
    void forgetShown(PageId id);
    void onOpened(const QString &portName);
    void onPortClosed();

    PageTabs &m_tabs;
    PageHost &m_host;
    zent::ZentLink &m_link;
    zent::BulkSession &m_session;
    SettingsFileWatch *m_fileWatch = nullptr;  // made when a settings file is first the port
    // For each block a tab shows: the command that reads it again (empty: not shown).
    std::array<QString, zent::BlockCount> m_readAgain;
    // A tab that shows an answer of no block (the live state of «Каналы»).
    std::array<bool, PageCount> m_showsLive{};
    std::array<bool, PageCount> m_stale{};
};
