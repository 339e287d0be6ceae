/*
 * Runs the request cycle of the tab and passes answers to its panels. A timer tick sends one
 * thing, a waiting command or the state request, and registerRoutes leads the answers to the live
 * panel, the trends and the module panel. The panels report values read from answers by signal;
 * the page gathers them per channel in m_channelValues, from which the module panel fetches them
 * through a function. Routes must be registered and polling started from outside before data
 * flows.
 */
#include "channels/channelspage.h"

#include "blocks/liverecords.h"
#include "channels/livepanel.h"
#include "channels/modulepanel.h"
#include "link/answerroutes.h"
#include "trends/trendview.h"
#include "ui/pagehost.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace zent;

namespace {

constexpr int FastPollMs = 1000;
constexpr int SlowPollMs = 5000;

}  // namespace

ChannelsPage::ChannelsPage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet2"));
    m_pollTimer = new QTimer(this);
    m_pollTimer->setObjectName(QStringLiteral("Timer3"));
    m_pollTimer->setInterval(FastPollMs);
    // The timer is only prepared here; it first runs when startPolling is called.
    connect(m_pollTimer, &QTimer::timeout, this, &ChannelsPage::onPollTick);

    // Inputs on the left; outputs and clock at the top right, the module setpoints below them.
    auto *content = new QWidget;
    m_live = new LivePanel(host, content);
    // The function returns a copy of the values held at the moment of the call, so later answers
    // do not change what the panel already took.
    m_modules = new ModulePanel(
        host, [this](int channel) -> AnalogChannel { return m_channelValues[channel]; }, content);
    connect(m_live, &LivePanel::commandRequested, this, &ChannelsPage::queueCommand);
    connect(m_live, &LivePanel::liveValueRead, this,
            [this](int channel, double value) { m_channelValues[channel].live = value; });
    connect(m_live, &LivePanel::slowPollingToggled, this, &ChannelsPage::applyPollingRate);
    connect(m_modules, &ModulePanel::commandRequested, this, &ChannelsPage::queueCommand);
    // The stored values belong to one module: after a change, its live value and limits must not
    // enter a calculation for the next.
    connect(m_modules, &ModulePanel::moduleChanged, this, [this] { m_channelValues.reset(); });
    connect(m_modules, &ModulePanel::sensorMaxRead, this,
            [this](int channel, double value) { m_channelValues[channel].sensorMax = value; });
    connect(m_modules, &ModulePanel::sensorMinRead, this,
            [this](int channel, double value) { m_channelValues[channel].sensorMin = value; });
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_live->inputsBlock(), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_live->outputsBlock(), 0, 1, Qt::AlignTop);
    grid->addWidget(m_modules, 1, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of content, which was made without a parent.
    scroll->setWidget(content);
    // The trends below the fields.
    m_trends = new TrendView(host, this);
    connect(m_modules, &ModulePanel::unitRead, m_trends, &TrendView::setChannelUnit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_trends, 1);
}

void ChannelsPage::clear()
{
    m_live->clear();
    m_modules->clear();
    m_channelValues.reset();
}

void ChannelsPage::startPolling()
{
    applyPollingRate();
    // An enabled timer keeps its rhythm: only a stopped one is started.
    if (!m_pollTimer->isActive())
        m_pollTimer->start();
}

void ChannelsPage::stopPolling()
{
    m_pollTimer->stop();
}

void ChannelsPage::applyPollingRate()
{
    const int interval = m_live->slowPolling() ? SlowPollMs : FastPollMs;
    // Setting the interval of a running timer restarts its countdown, so an unchanged rate is left
    // alone.
    if (m_pollTimer->interval() != interval)
        m_pollTimer->setInterval(interval);
}

void ChannelsPage::queueCommand(const QString &command)
{
    m_pendingCommand = command;
}

void ChannelsPage::onPollTick()
{
    // A command takes the place of the state request for this tick, so at the slow rate it can
    // wait up to five seconds.
    if (m_pendingCommand.isEmpty())
        m_host.sendStatePoll(liveCommand(LiveId::State));
    else
        m_host.sendCommand(m_pendingCommand);
    // Without this the same command would go out again on the next tick and the state request
    // would stay shut out.
    m_pendingCommand.clear();
}

void ChannelsPage::registerRoutes(AnswerRoutes &routes)
{
    routes.onLive(LiveRoute::State, [this](const QString &answer) {
        m_live->showStateAnswer(answer);
        m_trends->showStateAnswer(answer);
    });
    routes.onLive(LiveRoute::Output, [this](const QString &answer) { m_live->showOutputAnswer(answer); });
    routes.onLive(LiveRoute::ModuleAnswer,
                  [this](const QString &answer) { m_modules->showModuleAnswer(answer); });
}
