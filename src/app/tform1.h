#pragma once
// The main window: creates the tabs, the link and the log, wires them together and runs the
// start-up sequence. It is the one place where things are connected.
#include "app/host.h"
#include "app/uihooks.h"
#include "backup/bulksession.h"
#include "link/answerroutes.h"
#include "link/portio.h"
#include "link/zentlink.h"
#include "settings/phonewritechain.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class RichEdit;
class Shape;
class BackupPage;
class ChannelsPage;
class KoralKPage;
class KoralPcPage;
class SettingsPage;
class UpdatePage;

inline constexpr char AppTitle[] = "ПрогЗЕНТ1 " ZENT_VERSION;

class TForm1 : public QWidget, public Host {
    Q_OBJECT
public:
    // port: the serial port to use (the real one when null); hooks: boxes and dialogs (the real
    // ones where a hook is empty).
    explicit TForm1(std::unique_ptr<PortIo> port = nullptr, UiHooks hooks = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    // Host
    void pered_com(const QString &command) override;
    void sendStatePoll(const QString &command) override;
    void ZvetRich(const QString &text, ColorRef color) override;
    void errorBox(const QString &text) override;
    void messageBox(const QString &text) override;
    bool confirm(const QString &question) override;
    QString versionText() const override;
    QString chooseFile(FileDialogKind kind) override;
    void OchistitVSE() override;

    ZentLink &link() { return *m_link; }
    BulkSession &bulkSession() { return *m_session; }
    BulkFlags &bulk() { return m_session->flags(); }
    PhoneWriteChain &phoneChain() { return *m_phoneChain; }
    // The tabs, for tests that look at them.
    SettingsPage &settingsPage() { return *m_settings; }
    BackupPage &backupPage() { return *m_backup; }
    const AnswerRoutes &answerRoutes() const { return m_routes; }
    bool Pusk_Knopka() const { return m_puskKnopka; }
    // Puts a port name into the port box, as if typed (the --port option).
    void setPortText(const QString &name);

    void Button1Click();
    void Button6Click();
    void Button34Click();

    // The system's serial port names, sorted as text without regard to case.
    static QStringList EnumComPorts();

private:
    void buildWindow();
    QWidget *buildBottomPanel();
    void FormCreate();
    void OchistitNastroiki();
    void Knopka();
    void Nachalo();
    void Konec();
    void onAnswerBuffer(const QString &buffer, CommandOrigin origin);
    void onUnanswered(CommandOrigin origin);
    void onPortLost(const QString &errorText);
    void onTabChanged(int index);

    UiHooks m_hooks;
    std::unique_ptr<ZentLink> m_link;
    std::unique_ptr<PhoneWriteChain> m_phoneChain;
    std::unique_ptr<BulkSession> m_session;
    AnswerRoutes m_routes;
    bool m_puskKnopka = false;
    QString m_openPortName;

    QTabWidget *PageControl1 = nullptr;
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
    int m_shownTab = 0;
};
