#include "app/stalepages.h"

#include "app/linkrun.h"
#include "app/pageslot.h"
#include "app/settingsfilewatch.h"
#include "app/staletexts.h"
#include "backup/bulksession.h"
#include "blocks/answerclass.h"
#include "blocks/blockcatalogue.h"
#include "channels/channelspage.h"
#include "controller/portkind.h"
#include "link/linktrace.h"
#include "link/zentlink.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "ui/pagehost.h"
#include "trends/trendview.h"
#include "update/updatepage.h"

#include <optional>

using namespace zent;

namespace {

std::optional<PageId> pageOf(TabId tab)
{
    switch (tab) {
    case TabId::Settings: return PageId::Settings;
    case TabId::Channels: return PageId::Channels;
    case TabId::KoralK: return PageId::KoralK;
    case TabId::KoralPc: return PageId::KoralPc;
    case TabId::Update: return PageId::Update;
    // The data tab's rows are the engineer's, not the controller's values as they stand.
    case TabId::Backup:
    case TabId::None: break;
    }
    return std::nullopt;
}

// The command that reads the block of this answer again: its read, or for a parameter read by its
// code, that code's read.
QString readAgainCommand(const BlockRecord &record, const QString &answer)
{
    if (record.id == BlockId::ParameterByCode)
        return record.read + answer.mid(record.read.size(), 3);
    return record.read;
}

}  // namespace

StalePages::StalePages(PageTabs &tabs, PageHost &host, ZentLink &link, BulkSession &session, LinkRun &run,
                       QObject *parent)
    : QObject(parent), m_tabs(tabs), m_host(host), m_link(link), m_session(session)
{
    connect(&m_tabs, &QTabWidget::currentChanged, this, &StalePages::bringShownUpToDate);
    connect(&m_session, &BulkSession::runningChanged, this, [this](bool running) {
        if (!running)
            bringShownUpToDate();
    });
    connect(&run, &LinkRun::opened, this, &StalePages::onOpened);
    connect(&run, &LinkRun::portClosed, this, &StalePages::onPortClosed);
    connect(&link, &ZentLink::traffic, this, [this](TrafficDirection direction, const QByteArray &bytes) {
        if (m_fileWatch && direction == TrafficDirection::Sent)
            m_fileWatch->commandWritten(QString::fromLatin1(bytes));
    });
}

void StalePages::onOpened(const QString &portName)
{
    // Opened again after it was lost, or another port: another controller may answer now.
    markAll();
    if (portKind(portName) != PortKind::File)
        return;
    // Made for the first settings file opened, so that the window's start-up does not pay for it.
    if (!m_fileWatch) {
        m_fileWatch = new SettingsFileWatch(this);
        connect(m_fileWatch, &SettingsFileWatch::changedElsewhere, this, &StalePages::markBlocks);
    }
    m_fileWatch->watch(settingsFilePath(portName));
}

void StalePages::onPortClosed()
{
    if (m_fileWatch)
        m_fileWatch->watch(QString());
    if (m_tabs.slot(PageId::Channels).isBuilt())
        static_cast<ChannelsPage *>(m_tabs.page(PageId::Channels))->trends()->endSeries();
}

void StalePages::answerShown(const QString &answer)
{
    const AnswerClass taken = classifyAnswer(answer);
    if (taken.block && (!taken.confirmation || taken.block->confirmationToTab)) {
        if (pageOf(taken.block->tab))
            m_readAgain[size_t(taken.block->id)] = readAgainCommand(*taken.block, answer);
    } else if (taken.live) {
        if (const std::optional<PageId> page = pageOf(taken.live->tab))
            m_showsLive[size_t(*page)] = true;
    }
}

void StalePages::bulkAnswerTaken(const QString &answer)
{
    const AnswerClass taken = classifyAnswer(answer, AnswerScope::DataRows);
    if (taken.block && taken.confirmation)
        markBlocks({taken.block->id});
}

void StalePages::markAll()
{
    for (int id = 0; id < PageCount; ++id)
        mark(PageId(id));
}

void StalePages::markBlocks(const QList<BlockId> &blocks)
{
    for (const BlockId block : blocks)
        if (const std::optional<PageId> page = pageOf(blockRecord(block).tab))
            mark(*page);
}

bool StalePages::showsValues(PageId id) const
{
    if (m_showsLive[size_t(id)])
        return true;
    for (const BlockRecord *record : blockRecords())
        if (pageOf(record->tab) == id && !m_readAgain[size_t(record->id)].isEmpty())
            return true;
    return false;
}

void StalePages::mark(PageId id)
{
    // A page not built, or emptied since, shows nothing to bring up to date.
    if (!m_tabs.slot(id).isBuilt() || !showsValues(id))
        return;
    m_stale[size_t(id)] = true;
    bringShownUpToDate();
}

void StalePages::bringShownUpToDate()
{
    if (m_session.isRunning())
        return;
    for (int id = 0; id < PageCount; ++id)
        if (m_stale[size_t(id)] && m_tabs.currentWidget() == &m_tabs.slot(PageId(id)))
            bringUpToDate(PageId(id));
}

void StalePages::bringUpToDate(PageId id)
{
    m_stale[size_t(id)] = false;
    // «Каналы» is emptied even on an open port: its reads are the engineer's, a module at a time.
    const bool readAgain = m_link.isOpen() && id != PageId::Channels;
    const QString caption = m_tabs.tabText(m_tabs.indexOf(&m_tabs.slot(id)));
    m_host.appendLog((readAgain ? StaleTexts::ReadAgain : StaleTexts::Emptied).arg(caption), Colors::Blue);
    QWidget *page = m_tabs.page(id);
    switch (id) {
    case PageId::Settings:
        if (readAgain) {
            readSettingsAgain();
            return;
        }
        m_tabs.settings().emptyAll();
        break;
    case PageId::Channels: static_cast<ChannelsPage *>(page)->clear(); break;
    // Their «Прочитать» empties the tab before it reads.
    case PageId::KoralK:
        readAgain ? static_cast<KoralKPage *>(page)->readSetpoints()
                  : static_cast<KoralKPage *>(page)->clear();
        break;
    case PageId::KoralPc:
        readAgain ? static_cast<KoralPcPage *>(page)->readSetpoints()
                  : static_cast<KoralPcPage *>(page)->clear();
        break;
    case PageId::Update:
        readAgain ? static_cast<UpdatePage *>(page)->readUpdateServer()
                  : static_cast<UpdatePage *>(page)->clear();
        break;
    case PageId::Backup: break;
    }
    forgetShown(id);
}

void StalePages::readSettingsAgain()
{
    // Emptied first, so that a block that does not come back is not left showing its old values.
    QStringList commands;
    for (const BlockRecord *record : blockRecords())
        if (record->tab == TabId::Settings && !m_readAgain[size_t(record->id)].isEmpty())
            commands << m_readAgain[size_t(record->id)];
    m_tabs.settings().emptyAll();
    forgetShown(PageId::Settings);
    for (const QString &command : commands)
        m_host.sendCommand(command);
}

void StalePages::readingAfresh(PageId id)
{
    m_stale[size_t(id)] = false;
    forgetShown(id);
}

void StalePages::forgetShown(PageId id)
{
    m_showsLive[size_t(id)] = false;
    for (const BlockRecord *record : blockRecords())
        if (pageOf(record->tab) == id)
            m_readAgain[size_t(record->id)].clear();
}
