#pragma once
// The main window: creates the tabs, the link and the log, wires them together and runs the
// start-up sequence. It is the one place where things are connected.
#include "backup/backuphost.h"
#include "ui/pagehost.h"
#include "app/preferences.h"
#include "app/uihooks.h"
#include "backup/bulksession.h"
#include "link/answerroutes.h"
#include "link/portio.h"
#include "link/zentlink.h"
#include "settings/phonewritechain.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class RichEdit;
class Shape;
class PageSlot;
class BackupPage;
class ChannelsPage;
class KoralKPage;
namespace zent {
class PortReconnector;
}  // namespace zent
class PortWatcher;
class KoralPcPage;
class LogFileKeeper;
class TrafficPanel;
class SettingsPage;
class UpdatePage;

inline constexpr char AppTitle[] = "ПрогЗЕНТ1 " ZENT_VERSION;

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
    void showDifferences(const QList<zent::BlockDifference> &blocks) override;
    void clearForLinkStart() override;

    zent::ZentLink &link() { return *m_link; }
    zent::BulkSession &bulkSession() { return *m_session; }
    zent::BulkFlags &bulk() { return m_session->flags(); }
    zent::PhoneWriteChain &phoneChain() { return *m_phoneChain; }
    // The tabs, for tests that look at them; a page not built yet is built now.
    SettingsPage &settingsPage();
    BackupPage &backupPage();
    // The pages are built when first shown or needed; this builds every one now.
    void buildAllPages();
    const zent::AnswerRoutes &answerRoutes() const { return m_routes; }
    bool isStarted() const { return m_started; }
    PortWatcher &portWatcher() { return *m_portWatcher; }
    zent::PortReconnector &reconnector() { return *m_reconnector; }
    // Puts a port name into the port box, as if typed (the --port option).
    void setPortText(const QString &name);

    void Button1Click();
    void Button6Click();
    void Button34Click();

    // The system's serial port names, sorted as text without regard to case.
    static QStringList EnumComPorts();

private:
    void buildWindow();
    // The log kept on disk, the log's menu and the traffic panel with its button «Обмен».
    void buildLogAndTraffic();
    PageSlot *addPage(const QString &name, const QString &caption);
    void fillPortList();
    QWidget *buildBottomPanel();
    void FormCreate();
    void clear();
    void Knopka();
    void Nachalo();
    void Konec();
    void onAnswerBuffer(const QString &buffer, zent::CommandOrigin origin);
    void onUnanswered(zent::CommandOrigin origin);
    void onPortLost(const QString &errorText);
    void onReconnected();
    void onPortReturnPressed();
    void onTabChanged(int index);

    UiHooks m_hooks;
    std::unique_ptr<zent::ZentLink> m_link;
    std::unique_ptr<zent::PhoneWriteChain> m_phoneChain;
    std::unique_ptr<zent::BulkSession> m_session;
    std::unique_ptr<zent::PortReconnector> m_reconnector;
    PortWatcher *m_portWatcher = nullptr;
    Preferences m_preferences;
    zent::AnswerRoutes m_routes;
    bool m_started = false;
    QString m_openPortName;

    QTabWidget *PageControl1 = nullptr;
    std::vector<PageSlot *> m_pages;  // in tab order
    SettingsPage *m_settings = nullptr;
    ChannelsPage *m_channels = nullptr;
    KoralKPage *m_koralK = nullptr;
    KoralPcPage *m_koralPc = nullptr;
    BackupPage *m_backup = nullptr;
    UpdatePage *m_update = nullptr;
    RichEdit *RichEdit1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    Shape *Shape1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button6 = nullptr;
    QLabel *Label44 = nullptr;
    QPushButton *Button34 = nullptr;
    QPushButton *ButtonTraffic = nullptr;
    TrafficPanel *m_traffic = nullptr;
    LogFileKeeper *m_logFile = nullptr;
    int m_shownTab = 0;
};
