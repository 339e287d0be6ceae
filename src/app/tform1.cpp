/*
 * Builds the main window and carries commands and answers between its tabs and the controller
 * link. A page sends through pered_com or sendStatePoll, ZentLink raises a signal with the answer
 * or its absence, and onAnswerBuffer hands the answer either to the bulk session or through Otvet
 * to the handlers collected in m_routes. A run is held by m_puskKnopka, which Button1Click flips
 * before Knopka opens or closes the port; it stays true while a lost port is retried. The port
 * list is polled while no run is on. The constructor's order matters: hooks first, then the link
 * objects, then the widgets that use them, and FormCreate last.
 */
#include "app/tform1.h"

#include "app/afterfirstpaint.h"
#include "app/fieldnames.h"
#include "app/portwatcher.h"
#include "app/windowlayout.h"
#include "app/pageslot.h"
#include "backup/backuppage.h"
#include "channels/channelspage.h"
#include "link/dispatcher.h"
#include "link/linktexts.h"
#include "link/mtext.h"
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
using zent::Mtext;
using zent::MtextId;
using zent::Otvet;
using zent::PhoneWriteChain;
using zent::PortIo;
using zent::PortReconnector;
using zent::ZentLink;
namespace Colors = zent::Colors;
namespace LinkText = zent::LinkText;

namespace {

// Lets slot build its page when first needed: made, its answer handlers registered with the slot,
// cleared as start-up leaves a page.
template <typename Page, typename Make>
void buildLater(PageSlot &slot, Page *&member, Make make, void (Page::*clear)())
{
    // The slot and the member are captured by reference, because the build runs long after this
    // function returns; both must still exist then. The maker and the clear method are copied.
    // Until the build runs the member stays null, which is what OchistitVSE tests before it
    // touches a page.
    slot.setBuild([&slot, &member, make, clear](QWidget *parent) {
        member = make(parent);
        // The handlers go into the slot's own table, not into m_routes. The m_routes entries that
        // lead here are set separately with forwardAnswers, so a new kind of answer for such a
        // page has to be named there as well.
        member->registerRoutes(slot.ownRoutes());
        (member->*clear)();
        return member;
    });
}

}  // namespace

TForm1::TForm1(std::unique_ptr<PortIo> port, UiHooks hooks, QWidget *parent)
    : QWidget(parent), m_hooks(std::move(hooks)), m_preferences(m_hooks.preferencesFile)
{
    // Fills the gaps before anything is built, since buildBottomPanel copies listPorts into the
    // watcher and later calls use the hooks without testing them. The preferences file gets no
    // default: left empty, lastPort gives an empty name and setLastPort writes nothing.
    const UiHooks real = defaultUiHooks(this);
    if (!m_hooks.message)
        m_hooks.message = real.message;
    if (!m_hooks.chooseFile)
        m_hooks.chooseFile = real.chooseFile;
    if (!m_hooks.confirm)
        m_hooks.confirm = real.confirm;
    if (!m_hooks.listPorts)
        m_hooks.listPorts = &TForm1::EnumComPorts;
    if (!m_hooks.openUrl)
        m_hooks.openUrl = real.openUrl;
    if (!m_hooks.showDifferences)
        m_hooks.showDifferences = real.showDifferences;
    if (!port)
        port = std::make_unique<SerialPortIo>();
    // The link comes first because the phone chain, the bulk session and the reconnector each take
    // a reference to it. All four must exist before buildWindow, which passes the chain and the
    // session to pages.
    m_link = std::make_unique<ZentLink>(std::move(port));
    m_phoneChain = std::make_unique<PhoneWriteChain>(*m_link);
    m_session = std::make_unique<BulkSession>(*m_link, *m_phoneChain);
    m_reconnector = std::make_unique<PortReconnector>(*m_link);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    buildWindow();
    buildLogAndTraffic();

    connect(m_link.get(), &ZentLink::answerBuffer, this, &TForm1::onAnswerBuffer);
    connect(m_link.get(), &ZentLink::unanswered, this, &TForm1::onUnanswered);
    connect(m_link.get(), &ZentLink::logLine, this, &TForm1::ZvetRich);
    connect(m_link.get(), &ZentLink::portLost, this, &TForm1::onPortLost);
    connect(m_reconnector.get(), &PortReconnector::reconnected, this, &TForm1::onReconnected);
    connect(m_phoneChain.get(), &PhoneWriteChain::logLine, this, &TForm1::ZvetRich);
    connect(m_session.get(), &BulkSession::logLine, this, &TForm1::ZvetRich);

    m_routes.showVersion = [this](const QString &version) { Label44->setText(version); };

    // Comes last, as it uses the settings page, the log, the port box and the lamp without null
    // checks.
    FormCreate();
}

TForm1::~TForm1()
{
    // Closing the window closes the port with it, without a log line.
    m_link->close();
}

// The order in which the tabs are added is part of the logic: backupPage looks for index 4,
// settingsPage for index 0, and onTabChanged treats index 1 as the channels tab. Moving or
// inserting a tab means changing those numbers too.
void TForm1::buildWindow()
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
        // Registers straight into m_routes, without a slot table between, because this page is
        // built during start-up and is there before an answer can come.
        m_settings->registerRoutes(m_routes);
        return m_settings;
    });
    PageSlot *channels = addPage(QStringLiteral("TabSheet2"), QStringLiteral("Каналы"));
    buildLater(
        *channels, m_channels, [this](QWidget *parent) { return new ChannelsPage(*this, parent); },
        &ChannelsPage::OchistitKanaki);
    channels->forwardAnswers(
        m_routes, {&AnswerRoutes::tek_sost, &AnswerRoutes::Otvet_kluch, &AnswerRoutes::Uprav_ustr});
    PageSlot *koralK = addPage(QStringLiteral("TabSheet7"), QStringLiteral("КОРАЛ-К"));
    buildLater(
        *koralK, m_koralK, [this](QWidget *parent) { return new KoralKPage(*this, parent); },
        &KoralKPage::OchistitZENTK);
    koralK->forwardAnswers(m_routes, {&AnswerRoutes::RasK});
    PageSlot *koralPc = addPage(QStringLiteral("TabSheet10"), QStringLiteral("КОРАЛ-ПЧ"));
    buildLater(
        *koralPc, m_koralPc, [this](QWidget *parent) { return new KoralPcPage(*this, parent); },
        &KoralPcPage::OchistitZENTPC);
    koralPc->forwardAnswers(m_routes, {&AnswerRoutes::RasPC});
    addPage(QStringLiteral("TabSheet8"), QStringLiteral("Данные"))->setBuild([this](QWidget *parent) {
        m_backup = new BackupPage(*this, *m_session, parent);
        return m_backup;
    });
    PageSlot *update = addPage(QStringLiteral("TabSheet9"), QStringLiteral("Обновление"));
    buildLater(
        *update, m_update, [this](QWidget *parent) { return new UpdatePage(*this, parent); },
        &UpdatePage::resetForOchistitVSE);
    update->forwardAnswers(m_routes, {&AnswerRoutes::RasObnov});
    // FormCreate and OchistitVSE use m_settings without a null check, so this page cannot wait for
    // its tab to be shown. RichEdit1 and Label44 do not exist yet at this point: the page's
    // constructor must not write to the log or ask for the version.
    settings->page();
    // Connected after the tabs are added, so the change of current tab caused by adding the first
    // one does not reach onTabChanged.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::onTabChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // On a small screen or at a large scale the tabs scroll; the port row and the log stay in view.
    PageControl1->setMinimumWidth(WindowLayout::DesignSize.width());
    layout->addWidget(WindowLayout::scrollable(PageControl1, this), 1);
    QWidget *bottom = buildBottomPanel();
    m_traffic = new TrafficPanel(this);
    m_traffic->setFixedHeight(180);
    // Hidden to agree with ButtonTraffic, which starts unchecked; from then on its toggled signal
    // shows and hides the panel.
    m_traffic->hide();
    layout->addWidget(m_traffic);
    layout->addWidget(bottom);
    nameFieldsFromLabels(*this);
    ComboBox1->setFocus();
}

// Needs the widgets buildWindow made: RichEdit1, m_traffic and ButtonTraffic. File dialogs and
// error boxes go through the window's own methods, so a replaced hook serves the log as well.
void TForm1::buildLogAndTraffic()
{
    m_logFile = new LogFileKeeper(*RichEdit1, DailyLog::defaultFolder(), this);
    RichEdit1->chooseSaveFile = [this] { return chooseFile(FileDialogKind::SaveText); };
    RichEdit1->openLogFolder = [this] {
        // Makes the folder with its parents if it is missing and leaves an existing one as it is,
        // so that the desktop has something to open even before a log was written.
        QDir().mkpath(m_logFile->folder());
        m_hooks.openUrl(QUrl::fromLocalFile(m_logFile->folder()));
    };
    RichEdit1->saveFailed = [this](const QString &text) { errorBox(text); };
    // Taken over after both callbacks are set above; assigned earlier, the traffic panel would get
    // empty ones.
    m_traffic->chooseSaveFile = RichEdit1->chooseSaveFile;
    m_traffic->saveFailed = RichEdit1->saveFailed;
    connect(m_link.get(), &ZentLink::traffic, m_traffic, &TrafficPanel::add);
    connect(ButtonTraffic, &QPushButton::toggled, m_traffic, &QWidget::setVisible);
}

// Tab and slot are appended together, so an index in m_pages is also the tab's index, which
// onTabChanged relies on. addTab gives the slot to the tab widget, so m_pages only points to it.
PageSlot *TForm1::addPage(const QString &name, const QString &caption)
{
    auto *slot = new PageSlot(name);
    PageControl1->addTab(slot, caption);
    m_pages.push_back(slot);
    return slot;
}

SettingsPage &TForm1::settingsPage()
{
    m_pages.at(0)->page();
    return *m_settings;
}

BackupPage &TForm1::backupPage()
{
    m_pages.at(4)->page();
    return *m_backup;
}

// Makes the pages whose tabs have not been opened yet; the builds run in tab order.
void TForm1::buildAllPages()
{
    for (PageSlot *slot : m_pages)
        slot->page();
}

QWidget *TForm1::buildBottomPanel()
{
    auto *Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // With Panel4 fixed at 35 pixels and no margins or spacing in the column, the log gets the
    // remaining 124 - 35 = 89 pixels.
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
    // Pressing Enter on a typed path starts the run but does not add the path to the list, which
    // the watcher alone fills.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for /dev/ttyUSB10 and a typed pseudo-terminal path.
    ComboBox1->setMinimumContentsLength(16);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // lineEdit() is null for a box that is not editable, so setEditable(true) has to come before
    // this.
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &TForm1::onPortReturnPressed);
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
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button34, &QPushButton::clicked, this, &TForm1::Button34Click);

    auto *row = new QHBoxLayout(Panel4);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(ComboBox1);
    row->addWidget(Shape1);
    row->addWidget(Button1);
    row->addWidget(Button6);
    row->addWidget(ButtonTraffic);
    // The label takes the spare width, which keeps the reset button at the right edge however long
    // the version text is.
    row->addWidget(Label44, 1);
    row->addWidget(Button34);

    auto *column = new QVBoxLayout(Panel3);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(RichEdit1, 1);
    column->addWidget(Panel4);
    return Panel3;
}

// Brings the window to its stopped state. The remembered port is put into the box before the
// watcher's first look, which keeps text it finds there.
void TForm1::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    // The other pages are cleared as they are built.
    OchistitNastroiki();
    OchistitVSE();
    PageControl1->setCurrentIndex(0);
    m_session->flags() = {};
    ComboBox1->setEditText(m_preferences.lastPort());
    // The port list (some 20 ms of udev) is looked at first just after the window's first paint;
    // from then on the watcher follows the adapters while the port is closed.
    m_settings->prepareGrid();
    Shape1->setBrushColor(Colors::Red);
    m_puskKnopka = false;
    Button1->setText(QStringLiteral("Пуск"));
}

void TForm1::OchistitNastroiki()
{
    m_settings->OchistitNastroiki();
    RichEdit1->clear();
    Label44->clear();
}

// Clears what was read from the controller. It runs at start-up and before each opening of a port
// from Knopka, when the data and update pages may not be built: the data rows are then cleared in
// the session itself, and the update page needs nothing, as it is cleared when built.
void TForm1::OchistitVSE()
{
    if (m_backup)
        m_backup->OchistitVSE();
    else
        m_session->clearRows();
    m_settings->resetForOchistitVSE();
    if (m_update)
        m_update->resetForOchistitVSE();
}

void TForm1::fillPortList()
{
    // The first look at the ports; what was typed meanwhile (or given with --port) stays in the box.
    if (!m_link->isOpen() && !m_puskKnopka)
        m_portWatcher->setWatching(true);
}

QStringList TForm1::EnumComPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    // Plain text order, so "COM10" comes before "COM2": the characters '1' and '2' decide.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

// The origin given here comes back with the answer. Marked as Window, an answer goes to the
// dispatcher even while a bulk run is going on.
void TForm1::pered_com(const QString &command)
{
    m_link->pered_com(command, CommandOrigin::Window);
}

void TForm1::sendStatePoll(const QString &command)
{
    m_link->pered_com(command, CommandOrigin::StatePoll);
}

void TForm1::ZvetRich(const QString &text, ColorRef color)
{
    RichEdit1->ZvetRich(text, color);
}

void TForm1::errorBox(const QString &text)
{
    m_hooks.message(text, true);
}

void TForm1::messageBox(const QString &text)
{
    m_hooks.message(text, false);
}

bool TForm1::confirm(const QString &question)
{
    return m_hooks.confirm(question);
}

// The label itself is the store of the version. It is empty from start-up until showVersion writes
// to it.
QString TForm1::versionText() const
{
    return Label44->text();
}

QString TForm1::chooseFile(FileDialogKind kind)
{
    return m_hooks.chooseFile(kind);
}

void TForm1::showDifferences(const QList<BlockDifference> &blocks)
{
    m_hooks.showDifferences(blocks);
}

// The flag is flipped first and says what is wanted; Knopka then carries it out, and sets it back
// to false if the start fails.
void TForm1::Button1Click()
{
    m_puskKnopka = !m_puskKnopka;
    Knopka();
}

void TForm1::Knopka()
{
    if (!m_puskKnopka) {
        Konec();
        return;
    }
    const QString name = ComboBox1->currentText();
    // The shortest name accepted has four characters: "COM1" passes, "COM" is refused. With the
    // flag set back, the next press is a new attempt to start and not a stop.
    if (name.size() < 4) {
        m_puskKnopka = false;
        errorBox(Mtext[MtextId::NoPortSelected]);
        return;
    }
    // The old data goes before the port is tried, so it is gone even if the opening then fails.
    OchistitVSE();
    m_session->flags() = {};
    QString error;
    if (!m_link->open(name, &error)) {
        m_puskKnopka = false;
        errorBox(error);
        return;
    }
    // Kept apart from the box, whose text can change during the run; the log lines and the retries
    // use this copy. The name is remembered for the next start only after the port has opened.
    m_openPortName = name;
    m_preferences.setLastPort(name);
    m_portWatcher->setWatching(false);
    Nachalo();
}

// Shared by a first opening and a reconnection, so it must hold nothing that is meant for a new
// run alone; that belongs in Knopka.
void TForm1::Nachalo()
{
    Button1->setText(QStringLiteral("Стоп"));
    Shape1->setBrushColor(Colors::Lime);
    ZvetRich(Mtext[MtextId::PortOpened] + QStringLiteral("  ") + m_openPortName, Colors::Black);
}

void TForm1::Konec()
{
    Button1->setText(QStringLiteral("Пуск"));
    // Ends any retries along with the run; left going, they would try to open a port the engineer
    // has just stopped.
    m_reconnector->stop();
    m_link->close();
    Shape1->setBrushColor(Colors::Red);
    ZvetRich(Mtext[MtextId::PortClosed], Colors::Black);
    m_session->portClosed();
    // Looks at the ports at once and then polls again, so adapters changed during the run show up
    // without waiting for the timer.
    m_portWatcher->setWatching(true);
}

void TForm1::onPortLost(const QString &errorText)
{
    // The run stays on: «Стоп» still shows, the indicator turns red, and the same port is tried
    // again until it opens or the engineer presses «Стоп».
    ZvetRich(LinkText::PortLost.arg(m_openPortName, errorText), Colors::Red);
    Shape1->setBrushColor(Colors::Red);
    m_session->portClosed();
    ZvetRich(LinkText::Retrying.arg(m_openPortName), Colors::Blue);
    m_reconnector->start(m_openPortName);
}

// Goes round Knopka, so OchistitVSE is not run and the last port is not written again;
// m_puskKnopka has been true all along.
void TForm1::onReconnected()
{
    // The controller's "at+gmm" starts the handshake as after any start.
    Nachalo();
}

void TForm1::onPortReturnPressed()
{
    // Enter starts; it never stops a running link.
    if (!m_puskKnopka)
        Button1->click();
}

void TForm1::Button6Click()
{
    pered_com(QStringLiteral("!ZESV"));
}

void TForm1::Button34Click()
{
    pered_com(QStringLiteral("!ZECQ"));
}

void TForm1::onAnswerBuffer(const QString &buffer, CommandOrigin origin)
{
    // An answer to a bulk command goes to the bulk session while its run goes on; after the run
    // ended (stopped, given up) it goes to the dispatcher like any other.
    if (origin == CommandOrigin::Bulk && m_session->isRunning()) {
        m_session->answer(buffer);
        return;
    }
    Otvet(buffer, m_routes, [this](const QString &text, ColorRef color) { ZvetRich(text, color); });
}

// Only the bulk session is told of a missing answer; for the window's commands and state polls
// nothing is done here.
void TForm1::onUnanswered(CommandOrigin origin)
{
    if (origin == CommandOrigin::Bulk)
        m_session->unanswered();
}

void TForm1::onTabChanged(int index)
{
    // Builds the page before the calls below, so m_channels is set by the time TabSheet2Show needs
    // it. The index is -1 when there is no current tab, and at() must not see that.
    if (index >= 0)
        m_pages.at(size_t(index))->page();
    // Uses the tab left behind: going from 1 to 3 calls TabSheet2Hide, from 0 to 1 TabSheet2Show,
    // from 2 to 3 neither. m_shownTab is therefore updated last.
    if (m_shownTab == 1 && index != 1)
        m_channels->TabSheet2Hide();
    if (index == 1 && m_shownTab != 1)
        m_channels->TabSheet2Show();
    m_shownTab = index;
}

void TForm1::setPortText(const QString &name)
{
    ComboBox1->setEditText(name);
}
