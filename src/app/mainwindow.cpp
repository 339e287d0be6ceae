#include "app/mainwindow.h"

#include "app/afterfirstpaint.h"
#include "app/fieldnames.h"
#include "app/portwatcher.h"
#include "app/windowlayout.h"
#include "app/pageslot.h"
#include "backup/backuppage.h"
#include "channels/channelspage.h"
#include "link/dispatcher.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "link/portreconnector.h"
#include "link/serialportio.h"
#include "link/zentlink.h"
#include "log/logfilekeeper.h"
#include "log/trafficpanel.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "update/updatepage.h"
#include "widgets/richedit.h"
#include "widgets/shape.h"

#include <QComboBox>
#include <QDir>
#include <QUrl>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSerialPortInfo>
#include <QTabWidget>
#include <QVBoxLayout>

using zent::AnswerRoutes;
using zent::BlockDifference;
using zent::BulkSession;
using zent::ColorRef;
using zent::CommandOrigin;
using zent::DailyLog;
using zent::dispatchAnswer;
using zent::PhoneWriteChain;
using zent::PortIo;
using zent::PortReconnector;
using zent::StatusId;
using zent::statusText;
using zent::ZentLink;
namespace Colors = zent::Colors;
namespace LinkText = zent::LinkText;

namespace {

// Lets slot build its page when first needed: made, its answer handlers registered with the slot,
// cleared as start-up leaves a page.
template <typename Page, typename Make>
void buildLater(PageSlot &slot, Page *&member, Make make)
{
    slot.setBuild([&slot, &member, make](QWidget *parent) {
        member = make(parent);
        member->registerRoutes(slot.ownRoutes());
        member->clear();
        return member;
    });
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<PortIo> port, UiHooks hooks, QWidget *parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_preferences(m_hooks.preferencesFile)
{
    const UiHooks real = defaultUiHooks(this);
    if (!m_hooks.dialogs.message)
        m_hooks.dialogs.message = real.dialogs.message;
    if (!m_hooks.dialogs.fileChooser)
        m_hooks.dialogs.fileChooser = real.dialogs.fileChooser;
    if (!m_hooks.dialogs.question)
        m_hooks.dialogs.question = real.dialogs.question;
    if (!m_hooks.listPorts)
        m_hooks.listPorts = &MainWindow::EnumComPorts;
    if (!m_hooks.openUrl)
        m_hooks.openUrl = real.openUrl;
    if (!m_hooks.showDifferences)
        m_hooks.showDifferences = real.showDifferences;
    if (!port)
        port = std::make_unique<SerialPortIo>();
    m_link = std::make_unique<ZentLink>(std::move(port));
    m_phoneChain = std::make_unique<PhoneWriteChain>(*m_link);
    m_session = std::make_unique<BulkSession>(*m_link, *m_phoneChain);
    m_reconnector = std::make_unique<PortReconnector>(*m_link);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    buildWindow();
    buildLogAndTraffic();

    connect(m_link.get(), &ZentLink::answerBuffer, this, &MainWindow::onAnswerBuffer);
    connect(m_link.get(), &ZentLink::unanswered, this, &MainWindow::onUnanswered);
    connect(m_link.get(), &ZentLink::logLine, this, &MainWindow::appendLog);
    connect(m_link.get(), &ZentLink::portLost, this, &MainWindow::onPortLost);
    connect(m_reconnector.get(), &PortReconnector::reconnected, this, &MainWindow::onReconnected);
    connect(m_phoneChain.get(), &PhoneWriteChain::logLine, this, &MainWindow::appendLog);
    connect(m_session.get(), &BulkSession::logLine, this, &MainWindow::appendLog);

    m_routes.showVersion = [this](const QString &version) { Label44->setText(version); };

    FormCreate();
}

MainWindow::~MainWindow()
{
    // Closing the window closes the port with it, without a log line.
    m_link->close();
}

void MainWindow::buildWindow()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    setFont(font);
    resize(WindowLayout::DesignSize);
    setMinimumSize(WindowLayout::MinimumSize);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    // Each page is built when its tab is first shown or an answer for it comes, cleared as
    // start-up leaves it; the first tab's page at once.
    PageSlot *settings = addPage(QStringLiteral("TabSheet1"), QStringLiteral("Настройка"));
    settings->setBuild([this](QWidget *parent) {
        m_settings = new SettingsPage(*this, *m_phoneChain, parent);
        m_settings->registerRoutes(m_routes);
        return m_settings;
    });
    PageSlot *channels = addPage(QStringLiteral("TabSheet2"), QStringLiteral("Каналы"));
    buildLater(*channels, m_channels, [this](QWidget *parent) { return new ChannelsPage(*this, parent); });
    channels->forwardAnswers(
        m_routes, {&AnswerRoutes::stateAnswer, &AnswerRoutes::outputAnswer, &AnswerRoutes::moduleAnswer});
    PageSlot *koralK = addPage(QStringLiteral("TabSheet7"), QStringLiteral("КОРАЛ-К"));
    buildLater(*koralK, m_koralK, [this](QWidget *parent) { return new KoralKPage(*this, parent); });
    koralK->forwardAnswers(m_routes, {&AnswerRoutes::koralKBlock});
    PageSlot *koralPc = addPage(QStringLiteral("TabSheet10"), QStringLiteral("КОРАЛ-ПЧ"));
    buildLater(*koralPc, m_koralPc, [this](QWidget *parent) { return new KoralPcPage(*this, parent); });
    koralPc->forwardAnswers(m_routes, {&AnswerRoutes::koralPcBlock});
    addPage(QStringLiteral("TabSheet8"), QStringLiteral("Данные"))->setBuild([this](QWidget *parent) {
        m_backup = new BackupPage(*this, *this, *m_session, parent);
        return m_backup;
    });
    PageSlot *update = addPage(QStringLiteral("TabSheet9"), QStringLiteral("Обновление"));
    buildLater(*update, m_update, [this](QWidget *parent) { return new UpdatePage(*this, parent); });
    update->forwardAnswers(m_routes, {&AnswerRoutes::updateServer});
    settings->page();
    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // On a small screen or at a large scale the tabs scroll; the port row and the log stay in view.
    PageControl1->setMinimumWidth(WindowLayout::DesignSize.width());
    layout->addWidget(WindowLayout::scrollable(PageControl1, this), 1);
    QWidget *bottom = buildBottomPanel();
    m_traffic = new TrafficPanel(this);
    m_traffic->setFixedHeight(180);
    m_traffic->hide();
    layout->addWidget(m_traffic);
    layout->addWidget(bottom);
    nameFieldsFromLabels(*this);
    ComboBox1->setFocus();
}

void MainWindow::buildLogAndTraffic()
{
    m_logFile = new LogFileKeeper(*RichEdit1, DailyLog::defaultFolder(), this);
    RichEdit1->chooseSaveFile = [this] { return m_hooks.dialogs.chooseFile(FileDialogKind::SaveText); };
    RichEdit1->openLogFolder = [this] {
        QDir().mkpath(m_logFile->folder());
        m_hooks.openUrl(QUrl::fromLocalFile(m_logFile->folder()));
    };
    RichEdit1->saveFailed = [this](const QString &text) { m_hooks.dialogs.errorBox(text); };
    m_traffic->chooseSaveFile = RichEdit1->chooseSaveFile;
    m_traffic->saveFailed = RichEdit1->saveFailed;
    connect(m_link.get(), &ZentLink::traffic, m_traffic, &TrafficPanel::add);
    connect(ButtonTraffic, &QPushButton::toggled, m_traffic, &QWidget::setVisible);
}

PageSlot *MainWindow::addPage(const QString &name, const QString &caption)
{
    auto *slot = new PageSlot(name);
    PageControl1->addTab(slot, caption);
    m_pages.push_back(slot);
    return slot;
}

SettingsPage &MainWindow::settingsPage()
{
    m_pages.at(0)->page();
    return *m_settings;
}

BackupPage &MainWindow::backupPage()
{
    m_pages.at(4)->page();
    return *m_backup;
}

void MainWindow::buildAllPages()
{
    for (PageSlot *slot : m_pages)
        slot->page();
}

QWidget *MainWindow::buildBottomPanel()
{
    auto *Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(124);
    RichEdit1 = new RichEdit(Panel3);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    QFont logFont;
    logFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    logFont.setPixelSize(11);
    RichEdit1->setFont(logFont);

    auto *Panel4 = new QWidget(Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(35);
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setAccessibleName(QStringLiteral("Порт"));
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for /dev/ttyUSB10 and a typed pseudo-terminal path.
    ComboBox1->setMinimumContentsLength(16);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::onPortReturnPressed);
    m_portWatcher = new PortWatcher(*ComboBox1, m_hooks.listPorts, this);
    // Looking at the system's ports takes a while: the window is shown first.
    afterFirstPaint(*this, *this, [this] { fillPortList(); });
    Shape1 = new Shape(Panel4);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Button1 = new QPushButton(QStringLiteral("Пуск"), Panel4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button6 = new QPushButton(QStringLiteral("Версия"), Panel4);
    Button6->setObjectName(QStringLiteral("Button6"));
    ButtonTraffic = new QPushButton(QStringLiteral("Обмен"), Panel4);
    ButtonTraffic->setObjectName(QStringLiteral("ButtonTraffic"));
    ButtonTraffic->setCheckable(true);
    Label44 = new QLabel(Panel4);
    Label44->setObjectName(QStringLiteral("Label44"));
    Button34 = new QPushButton(QStringLiteral("Сброс тер."), Panel4);
    Button34->setObjectName(QStringLiteral("Button34"));
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &MainWindow::Button6Click);
    connect(Button34, &QPushButton::clicked, this, &MainWindow::Button34Click);

    auto *row = new QHBoxLayout(Panel4);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(ComboBox1);
    row->addWidget(Shape1);
    row->addWidget(Button1);
    row->addWidget(Button6);
    row->addWidget(ButtonTraffic);
    row->addWidget(Label44, 1);
    row->addWidget(Button34);

    auto *column = new QVBoxLayout(Panel3);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(RichEdit1, 1);
    column->addWidget(Panel4);
    return Panel3;
}

void MainWindow::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    // The other pages are cleared as they are built.
    clear();
    clearForLinkStart();
    PageControl1->setCurrentIndex(0);
    m_session->flags() = {};
    ComboBox1->setEditText(m_preferences.lastPort());
    // The port list (some 20 ms of udev) is looked at first just after the window's first paint;
    // from then on the watcher follows the adapters while the port is closed.
    m_settings->prepareGrid();
    Shape1->setBrushColor(Colors::Red);
    m_started = false;
    Button1->setText(QStringLiteral("Пуск"));
}

void MainWindow::clear()
{
    m_settings->clear();
    RichEdit1->clear();
    Label44->clear();
}

void MainWindow::clearForLinkStart()
{
    if (m_backup)
        m_backup->clear();
    else
        m_session->clearRows();
    m_settings->clearForLinkStart();
    if (m_update)
        m_update->clear();
}

void MainWindow::fillPortList()
{
    // The first look at the ports; what was typed meanwhile (or given with --port) stays in the box.
    if (!m_link->isOpen() && !m_started)
        m_portWatcher->setWatching(true);
}

QStringList MainWindow::EnumComPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void MainWindow::sendCommand(const QString &command)
{
    m_link->sendCommand(command, CommandOrigin::Window);
}

void MainWindow::sendStatePoll(const QString &command)
{
    m_link->sendCommand(command, CommandOrigin::StatePoll);
}

void MainWindow::appendLog(const QString &text, ColorRef color)
{
    RichEdit1->appendLog(text, color);
}

QString MainWindow::versionText() const
{
    return Label44->text();
}

void MainWindow::showDifferences(const QList<BlockDifference> &blocks)
{
    m_hooks.showDifferences(blocks);
}

void MainWindow::Button1Click()
{
    m_started = !m_started;
    Knopka();
}

void MainWindow::Knopka()
{
    if (!m_started) {
        Konec();
        return;
    }
    const QString name = ComboBox1->currentText();
    if (name.size() < 4) {
        m_started = false;
        m_hooks.dialogs.errorBox(statusText[StatusId::NoPortSelected]);
        return;
    }
    clearForLinkStart();
    m_session->flags() = {};
    QString error;
    if (!m_link->open(name, &error)) {
        m_started = false;
        m_hooks.dialogs.errorBox(error);
        return;
    }
    m_openPortName = name;
    m_preferences.setLastPort(name);
    m_portWatcher->setWatching(false);
    Nachalo();
}

void MainWindow::Nachalo()
{
    Button1->setText(QStringLiteral("Стоп"));
    Shape1->setBrushColor(Colors::Lime);
    appendLog(statusText[StatusId::PortOpened] + QStringLiteral("  ") + m_openPortName, Colors::Black);
}

void MainWindow::Konec()
{
    Button1->setText(QStringLiteral("Пуск"));
    m_reconnector->stop();
    m_link->close();
    Shape1->setBrushColor(Colors::Red);
    appendLog(statusText[StatusId::PortClosed], Colors::Black);
    m_session->portClosed();
    m_portWatcher->setWatching(true);
}

void MainWindow::onPortLost(const QString &errorText)
{
    // The run stays on: «Стоп» still shows, the indicator turns red, and the same port is tried
    // again until it opens or the engineer presses «Стоп».
    appendLog(LinkText::PortLost.arg(m_openPortName, errorText), Colors::Red);
    Shape1->setBrushColor(Colors::Red);
    m_session->portClosed();
    appendLog(LinkText::Retrying.arg(m_openPortName), Colors::Blue);
    m_reconnector->start(m_openPortName);
}

void MainWindow::onReconnected()
{
    // The controller's "at+gmm" starts the handshake as after any start.
    Nachalo();
}

void MainWindow::onPortReturnPressed()
{
    // Enter starts; it never stops a running link.
    if (!m_started)
        Button1->click();
}

void MainWindow::Button6Click()
{
    sendCommand(QStringLiteral("!ZESV"));
}

void MainWindow::Button34Click()
{
    sendCommand(QStringLiteral("!ZECQ"));
}

void MainWindow::onAnswerBuffer(const QString &buffer, CommandOrigin origin)
{
    // An answer to a bulk command goes to the bulk session while its run goes on; after the run
    // ended (stopped, given up) it goes to the dispatcher like any other.
    if (origin == CommandOrigin::Bulk && m_session->isRunning()) {
        m_session->answer(buffer);
        return;
    }
    dispatchAnswer(buffer, m_routes, [this](const QString &text, ColorRef color) { appendLog(text, color); });
}

void MainWindow::onUnanswered(CommandOrigin origin)
{
    if (origin == CommandOrigin::Bulk)
        m_session->unanswered();
}

void MainWindow::onTabChanged(int index)
{
    if (index >= 0)
        m_pages.at(size_t(index))->page();
    if (m_shownTab == 1 && index != 1)
        m_channels->stopPolling();
    if (index == 1 && m_shownTab != 1)
        m_channels->startPolling();
    m_shownTab = index;
}

void MainWindow::setPortText(const QString &name)
{
    ComboBox1->setEditText(name);
}
