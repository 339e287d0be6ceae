#include "channels/channelspage.h"

#include "ui/pagehost.h"
#include "channels/livepanel.h"
#include "channels/modulepanel.h"
#include "trends/trendview.h"
#include "link/answerroutes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using zent::AnswerRoutes;

namespace {

const QString StateRequest = QStringLiteral("!ZEST");
constexpr int FastPollMs = 1000;
constexpr int SlowPollMs = 5000;

}  // namespace

ChannelsPage::ChannelsPage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet2"));
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(FastPollMs);
    connect(Timer3, &QTimer::timeout, this, &ChannelsPage::Timer3Timer);

    // Inputs on the left; outputs and clock at the top right, the module setpoints below them.
    auto *content = new QWidget;
    m_live = new LivePanel(host, temp_komand, vilkor, content);
    m_modules = new ModulePanel(host, temp_komand, vilkor, content);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(m_live->inputsBlock(), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_live->outputsBlock(), 0, 1, Qt::AlignTop);
    grid->addWidget(m_modules, 1, 1, Qt::AlignTop);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    connect(m_live->checkBox58(), &QCheckBox::toggled, this, &ChannelsPage::CheckBox58Click);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The trends below the fields.
    m_trends = new TrendView(host, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_trends, 1);
}

void ChannelsPage::clear()
{
    m_live->clear();
    m_modules->clear();
    vilkor.reset();
}

void ChannelsPage::startPolling()
{
    CheckBox58Click();
    // An enabled timer keeps its rhythm: only a stopped one is started.
    if (!Timer3->isActive())
        Timer3->start();
}

void ChannelsPage::stopPolling()
{
    Timer3->stop();
}

void ChannelsPage::CheckBox58Click()
{
    const int interval = m_live->checkBox58()->isChecked() ? SlowPollMs : FastPollMs;
    if (Timer3->interval() != interval)
        Timer3->setInterval(interval);
}

void ChannelsPage::Timer3Timer()
{
    if (temp_komand.isEmpty())
        m_host.sendStatePoll(StateRequest);
    else
        m_host.sendCommand(temp_komand);
    temp_komand.clear();
}

void ChannelsPage::registerRoutes(AnswerRoutes &routes)
{
    routes.stateAnswer = [this](const QString &s) {
        m_live->showStateAnswer(s);
        m_trends->showStateAnswer(s);
    };
    routes.outputAnswer = [this](const QString &s) { m_live->showOutputAnswer(s); };
    routes.moduleAnswer = [this](const QString &s) { m_modules->showModuleAnswer(s); };
}
