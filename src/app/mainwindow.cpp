#include "app/mainwindow.h"

#include "app/apptitle.h"
#include "app/afterfirstpaint.h"
#include "app/fieldnames.h"
#include "app/filedialogplaces.h"
#include "app/helpmenu.h"
#include "app/linkrun.h"
#include "app/pagetabs.h"
#include "app/readonstart.h"
#include "app/tooltips.h"
#include "app/portbar.h"
#include "app/stalepages.h"
#include "app/windowlayout.h"
#include "app/windowtexts.h"
#include "controller/portchooser.h"
#include "blocks/liverecords.h"
#include "link/dispatcher.h"
#include "link/serialportio.h"
#include "network/networkportio.h"
#include "report/reportfile.h"
#include "log/logfilekeeper.h"
#include "log/trafficpanel.h"
#include "settings/settingspage.h"
#include "widgets/logview.h"

#include <QDir>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace zent;

MainWindow::MainWindow(std::unique_ptr<PortIo> port, UiHooks hooks, QWidget *parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_preferences(m_hooks.preferencesFile)
{
    m_filePlaces = std::make_unique<FileDialogPlaces>(m_preferences);
    fillEmptyHooks(m_hooks, this, m_filePlaces.get());
    if (!port)
        port = std::make_unique<SerialPortIo>();
    // The port box names a serial port, a server on the network ("tcp:HOST:PORT",
    // "rfc2217:HOST:PORT"), a settings file ("file:PATH") or the demo ("demo").
    m_link = std::make_unique<ZentLink>(
        std::make_unique<PortChooser>(std::move(port), std::make_unique<NetworkPortIo>()));
    m_phoneChain = std::make_unique<PhoneWriteChain>(*m_link);
    m_session = std::make_unique<BulkSession>(*m_link, *m_phoneChain);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(appTitle());
    buildWindow();
    connectLogAndTraffic();
    m_helpMenu = new HelpMenu(*this, m_logFile->folder(), m_hooks.preferencesFile);
    m_portBar->addAtEnd(m_helpMenu->button());

    const auto log = [this](const QString &text, ColorRef color) { appendLog(text, color); };
    m_run = new LinkRun(*m_link, *m_portBar, m_preferences, m_hooks.dialogs, log, this);
    connect(m_run, &LinkRun::aboutToStart, this, [this] {
        m_filePlaces->forgetStation();
        clearForLinkStart();
        m_session->flags() = {};
    });
    connect(m_run, &LinkRun::portClosed, m_session.get(), &BulkSession::portClosed);
    // Heard first when the port opens: a tab it reads is then no stale one to read again.
    new ReadOnStart(
        *m_tabs, *m_run, m_preferences, *m_helpMenu, [this](PageId id) { m_stalePages->readingAfresh(id); },
        this);
    m_stalePages = new StalePages(*m_tabs, *this, *m_link, *m_session, *m_run, this);
    // A settings file open as the controller is named in the title until «Стоп».
    connect(m_run, &LinkRun::opened, this, [this](const QString &name) { setWindowTitle(appTitle(name)); });
    connect(m_run, &LinkRun::stopped, this, [this] { setWindowTitle(appTitle()); });
    // Looking at the system's ports takes a while: the window is shown first.
    afterFirstPaint(*this, *this, [this] { m_run->watchPortsWhileStopped(); });
    connect(m_portBar, &PortBar::readVersionClicked, this,
            [this] { sendCommand(liveCommand(LiveId::Version)); });
    connect(m_portBar, &PortBar::resetClicked, this, &MainWindow::resetTerminal);

    connect(m_link.get(), &ZentLink::answerReceived, this, &MainWindow::onAnswer);
    connect(m_link.get(), &ZentLink::unanswered, this, &MainWindow::onUnanswered);
    connect(m_link.get(), &ZentLink::logLine, this, &MainWindow::appendLog);
    connect(m_phoneChain.get(), &PhoneWriteChain::logLine, this, &MainWindow::appendLog);
    // The tab's phone slots go out through the chain, not sendCommand: the watch learns them here.
    connect(m_phoneChain.get(), &PhoneWriteChain::slotSentByTab, this,
            [this](const QString &command) { writeWatch().commandSent(command); });
    connect(m_session.get(), &BulkSession::logLine, this, &MainWindow::appendLog);
    m_routes.onLive(LiveRoute::Version,
                    [this](const QString &version) { m_portBar->setVersionText(version); });

    showStartUpState();
}

MainWindow::~MainWindow()
{
    // Closing the window closes the port with it, without a log line.
    m_link->close();
    // It follows the tabs, the link and the data-tab run, which go before the window's children do:
    // no tab change made while they are taken down may reach it.
    delete m_stalePages;
    m_stalePages = nullptr;
}

void MainWindow::buildWindow()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    setFont(font);
    resize(WindowLayout::DesignSize);
    setMinimumSize(WindowLayout::MinimumSize);

    m_tabs = new PageTabs(*this, *this, *m_phoneChain, *m_session, m_routes, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // On a small screen or at a large scale the tabs scroll; the port row and the log stay in view.
    m_tabs->setMinimumWidth(WindowLayout::DesignSize.width());
    layout->addWidget(WindowLayout::scrollable(m_tabs, this), 1);
    QWidget *bottom = buildBottomPanel();
    m_traffic = new TrafficPanel(this);
    m_traffic->setFixedHeight(180);
    m_traffic->hide();
    layout->addWidget(m_traffic);
    layout->addWidget(bottom);
    nameFieldsFromLabels(*this);
    applyToolTips(*m_portBar);
    m_portBar->focusPortBox();
}

QWidget *MainWindow::buildBottomPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    // The log gets what the port bar leaves: 124 less the bar's fixed 35 is 89 pixels, as the
    // column has no margins or spacing.
    panel->setFixedHeight(124);
    m_log = new LogView(panel);
    m_log->setObjectName(QStringLiteral("RichEdit1"));
    QFont logFont;
    logFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    logFont.setPixelSize(11);
    m_log->setFont(logFont);
    m_portBar = new PortBar(m_hooks.listPorts, panel);

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_log, 1);
    column->addWidget(m_portBar);
    return panel;
}

void MainWindow::connectLogAndTraffic()
{
    m_logFile = new LogFileKeeper(*m_log, DailyLog::defaultFolder(), this);
    m_log->chooseSaveFile = [this] { return m_hooks.dialogs.chooseFile(FileDialogKind::SaveText); };
    m_log->openLogFolder = [this] {
        QDir().mkpath(m_logFile->folder());
        m_hooks.openUrl(QUrl::fromLocalFile(m_logFile->folder()));
    };
    m_log->saveFailed = [this](const QString &text) { fileFailed(text); };
    m_traffic->chooseSaveFile = m_log->chooseSaveFile;
    m_traffic->saveFailed = m_log->saveFailed;
    connect(m_link.get(), &ZentLink::traffic, m_traffic, &TrafficPanel::add);
    connect(m_portBar, &PortBar::trafficToggled, m_traffic, &QWidget::setVisible);
}

// Goes through the same clearForLinkStart() and flag reset as a real start, so the bulk rows and
// flags begin alike in both cases.
void MainWindow::showStartUpState()
{
    // The other pages are cleared as they are built.
    clear();
    clearForLinkStart();
    m_tabs->showPage(PageId::Settings);
    m_session->flags() = {};
    m_run->showStartUpState();
    m_tabs->settings().prepareGrid();
}

void MainWindow::clear()
{
    m_tabs->settings().clear();
    m_log->clear();
    m_portBar->setVersionText(QString());
}

void MainWindow::clearForLinkStart()
{
    m_tabs->clearForLinkStart();
}

SettingsPage &MainWindow::settingsPage()
{
    return m_tabs->settings();
}

BackupPage &MainWindow::backupPage()
{
    return m_tabs->backup();
}

void MainWindow::buildAllPages()
{
    m_tabs->buildAllPages();
}

bool MainWindow::isStarted() const
{
    return m_run->isStarted();
}

PortWatcher &MainWindow::portWatcher()
{
    return m_portBar->portWatcher();
}

PortReconnector &MainWindow::reconnector()
{
    return m_run->reconnector();
}

void MainWindow::setPortText(const QString &name)
{
    m_portBar->setPortName(name);
}

zent::WriteWatch &MainWindow::writeWatch()
{
    if (!m_writeWatch)
        m_writeWatch = std::make_unique<zent::WriteWatch>(m_session->knownBlocks());
    return *m_writeWatch;
}

void MainWindow::sendCommand(const QString &command)
{
    writeWatch().commandSent(command);
    m_link->sendCommand(command, CommandOrigin::Window);
}

// Differs from sendCommand() only in the origin, which onAnswerBuffer() and onUnanswered() treat
// alike for the two.
void MainWindow::sendStatePoll(const QString &command)
{
    m_link->sendCommand(command, CommandOrigin::StatePoll);
}

void MainWindow::appendLog(const QString &text, ColorRef color)
{
    m_log->appendLog(text, color);
}

QString MainWindow::versionText() const
{
    return m_portBar->versionText();
}

QString MainWindow::portName() const
{
    return m_portBar->portName();
}

void MainWindow::showDifferences(const QList<BlockDifference> &blocks,
                                 const std::function<void()> &saveReport)
{
    m_hooks.showDifferences(blocks, saveReport);
}

bool MainWindow::saveReport(const zent::StationReport &report, const QString &fileName, QString *error)
{
    return zent::saveReport(report, fileName, error);
}

void MainWindow::onAnswer(const ReceivedAnswer &answer, CommandOrigin origin)
{
    // The station's name for the file dialogs, from any FTP block read, a bulk run's too.
    if (answer.text)
        m_filePlaces->answerReceived(*answer.text);
    // An answer to a bulk command goes to the bulk session while its run goes on; after the run
    // ended (stopped, given up) it goes to the dispatcher like any other.
    if (origin == CommandOrigin::Bulk && m_session->isRunning()) {
        if (answer.text)
            m_stalePages->bulkAnswerTaken(*answer.text);
        m_session->answer(answer);
        return;
    }
    // What a tab's write changed, when the old values are known, just before its confirmation.
    if (answer.text)
        for (const QString &line : writeWatch().answered(*answer.text))
            appendLog(line, zent::Colors::Black);
    dispatchAnswer(answer, m_routes, [this](const QString &text, ColorRef color) { appendLog(text, color); });
    if (answer.text)
        m_stalePages->answerShown(*answer.text);
}

void MainWindow::resetTerminal()
{
    // The terminal's reset cuts the station off for a while: asked first, «Нет» sends nothing. With
    // the port closed there is nothing to ask: the link says so.
    if (m_link->isOpen() && !m_hooks.dialogs.confirm(WindowTexts::ResetQuestion))
        return;
    sendCommand(liveCommand(LiveId::ResetTerminal));
}

// Unlike onAnswerBuffer(), this does not ask isRunning(), so the session also hears of a bulk
// command left unanswered after its run ended. For the other origins nothing is done here.
void MainWindow::onUnanswered(CommandOrigin origin)
{
    if (origin == CommandOrigin::Bulk)
        m_session->unanswered();
}
