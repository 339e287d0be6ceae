#pragma once
// The main window: creates the tabs, the link and the log, wires them together and runs the
// start-up sequence. It is the one place where things are connected.
#include "app/preferences.h"
#include "app/uihooks.h"
#include "backup/backuphost.h"
#include "backup/bulksession.h"
#include "link/answerroutes.h"
#include "link/portio.h"
#include "link/zentlink.h"
#include "settings/phonewritechain.h"
#include "ui/pagehost.h"

#include <QWidget>
#include <memory>

class BackupPage;
class FileDialogPlaces;
class HelpMenu;
class LinkRun;
class LogFileKeeper;
class LogView;
class PageTabs;
class PortBar;
class PortWatcher;
class SettingsPage;
class StalePages;
class TrafficPanel;
namespace zent {
class PortReconnector;
}  // namespace zent

class MainWindow : public QWidget, public PageHost, public BackupHost {
    Q_OBJECT
public:
    // port: the serial port to use (the real one when null); hooks: boxes and dialogs (the real
    // ones where a hook is empty).
    explicit MainWindow(std::unique_ptr<zent::PortIo> port = nullptr, UiHooks hooks = {},
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // PageHost
    void sendCommand(const QString &command) override;
    void sendStatePoll(const QString &command) override;
    void appendLog(const QString &text, zent::ColorRef color) override;
    const Dialogs &dialogs() const override { return m_hooks.dialogs; }
    // BackupHost
    QString versionText() const override;
    QString portName() const override;
    void showDifferences(const QList<zent::BlockDifference> &blocks,
                         const std::function<void()> &saveReport) override;
    bool saveReport(const zent::StationReport &report, const QString &fileName, QString *error) override;
    void clearForLinkStart() override;

    zent::ZentLink &link() { return *m_link; }
    zent::BulkSession &bulkSession() { return *m_session; }
    zent::BulkFlags &bulk() { return m_session->flags(); }
    zent::PhoneWriteChain &phoneChain() { return *m_phoneChain; }
    FileDialogPlaces &fileDialogPlaces() { return *m_filePlaces; }
    // The tabs, for tests that look at them; a page not built yet is built now.
    SettingsPage &settingsPage();
    BackupPage &backupPage();
    // The pages are built when first shown or needed; this builds every one now.
    void buildAllPages();
    const zent::AnswerRoutes &answerRoutes() const { return m_routes; }
    bool isStarted() const;
    PortWatcher &portWatcher();
    StalePages &stalePages() { return *m_stalePages; }
    zent::PortReconnector &reconnector();
    // Puts a port name into the port box, as if typed (the --port option).
    void setPortText(const QString &name);

private:
    void buildWindow();
    // The log, the port bar under it and the traffic panel above them.
    QWidget *buildBottomPanel();
    // The log kept on disk, the log's menu and the traffic panel's saving.
    void connectLogAndTraffic();
    void showStartUpState();
    // Empties the window as at start-up: the settings page, the log and the version.
    void clear();
    void onAnswer(const zent::ReceivedAnswer &answer, zent::CommandOrigin origin);
    void onUnanswered(zent::CommandOrigin origin);
    // «Сброс тер.», once the engineer agreed.
    void resetTerminal();
    zent::WriteWatch &writeWatch();

    UiHooks m_hooks;
    std::unique_ptr<zent::ZentLink> m_link;
    std::unique_ptr<zent::PhoneWriteChain> m_phoneChain;
    std::unique_ptr<zent::BulkSession> m_session;
    // The log of what a tab's write changed, made with the first command.
    std::unique_ptr<zent::WriteWatch> m_writeWatch;
    Preferences m_preferences;
    // Where the file dialogs start.
    std::unique_ptr<FileDialogPlaces> m_filePlaces;
    zent::AnswerRoutes m_routes;

    PageTabs *m_tabs = nullptr;
    LogView *m_log = nullptr;
    PortBar *m_portBar = nullptr;
    LinkRun *m_run = nullptr;
    StalePages *m_stalePages = nullptr;
    TrafficPanel *m_traffic = nullptr;
    LogFileKeeper *m_logFile = nullptr;
    HelpMenu *m_helpMenu = nullptr;
};
