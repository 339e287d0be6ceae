/*
 * Puts six slots into the tab widget, each with a function that makes its page on demand. The
 * settings page registers straight with the shared routes, four others register with their slots,
 * which pass answers on, and the backup page registers none. A change of tab reaches
 * onCurrentChanged(), which builds the page shown and starts or stops the channels polling.
 */
#include "app/pagetabs.h"

#include "app/pageslot.h"
#include "backup/backuppage.h"
#include "backup/bulksession.h"
#include "channels/channelspage.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "update/updatepage.h"

using namespace zent;

namespace {

// Lets pageSlot build its page when first needed: made, its answer handlers registered with the
// slot, cleared as start-up leaves a page.
template <typename Page, typename Make>
void buildLater(PageSlot &pageSlot, Page *&member, Make make)
{
    pageSlot.setBuild([&pageSlot, &member, make](QWidget *parent) {
        // The caller's pointer is held by reference, so it must outlive the slot's build function.
        // It stays null until the page is built.
        member = make(parent);
        member->registerRoutes(pageSlot.ownRoutes());
        member->clear();
        return member;
    });
}

}  // namespace

PageTabs::PageTabs(PageHost &host, BackupHost &backupHost, PhoneWriteChain &phoneChain, BulkSession &session,
                   AnswerRoutes &routes, QWidget *parent)
    : QTabWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("PageControl1"));
    setDocumentMode(true);
    // Connected before the first tab is added, so that tab's becoming current already calls
    // onCurrentChanged(0). Its slot has no build function yet, so nothing is built then.
    connect(this, &QTabWidget::currentChanged, this, &PageTabs::onCurrentChanged);

    add(PageId::Settings, QStringLiteral("TabSheet1"), QStringLiteral("Настройка"))
        .setBuild([this, &host, &phoneChain, &routes](QWidget *parent) {
            m_settings = new SettingsPage(host, phoneChain, parent);
            m_settings->registerRoutes(routes);
            return m_settings;
        });
    PageSlot &channels = add(PageId::Channels, QStringLiteral("TabSheet2"), QStringLiteral("Каналы"));
    buildLater(channels, m_channels, [&host](QWidget *parent) { return new ChannelsPage(host, parent); });
    channels.forwardAnswers(routes, TabId::Channels);
    PageSlot &koralK = add(PageId::KoralK, QStringLiteral("TabSheet7"), QStringLiteral("КОРАЛ-К"));
    buildLater(koralK, m_koralK, [&host](QWidget *parent) { return new KoralKPage(host, parent); });
    koralK.forwardAnswers(routes, TabId::KoralK);
    PageSlot &koralPc = add(PageId::KoralPc, QStringLiteral("TabSheet10"), QStringLiteral("КОРАЛ-ПЧ"));
    buildLater(koralPc, m_koralPc, [&host](QWidget *parent) { return new KoralPcPage(host, parent); });
    koralPc.forwardAnswers(routes, TabId::KoralPc);
    add(PageId::Backup, QStringLiteral("TabSheet8"), QStringLiteral("Данные"))
        .setBuild([this, &host, &backupHost](QWidget *parent) {
            m_backup = new BackupPage(host, backupHost, m_session, parent);
            return m_backup;
        });
    PageSlot &update = add(PageId::Update, QStringLiteral("TabSheet9"), QStringLiteral("Обновление"));
    buildLater(update, m_update, [&host](QWidget *parent) { return new UpdatePage(host, parent); });
    update.forwardAnswers(routes, TabId::Update);
    // Built explicitly, as the first tab became current too early to do it. settings() and
    // clearForLinkStart() use m_settings without a null check and rely on this.
    page(PageId::Settings);
}

PageSlot &PageTabs::add(PageId id, const QString &pageName, const QString &caption)
{
    auto *pageSlot = new PageSlot(pageName);
    // Stored before addTab(), whose currentChanged signal makes idAt() search m_slots.
    m_slots[size_t(id)] = pageSlot;
    addTab(pageSlot, caption);
    return *pageSlot;
}

PageSlot &PageTabs::slot(PageId id) const
{
    return *m_slots[size_t(id)];
}

QWidget *PageTabs::page(PageId id) const
{
    return slot(id).page();
}

void PageTabs::buildAllPages() const
{
    for (PageSlot *pageSlot : m_slots)
        pageSlot->page();
}

void PageTabs::showPage(PageId id)
{
    setCurrentWidget(&slot(id));
}

BackupPage &PageTabs::backup()
{
    page(PageId::Backup);
    return *m_backup;
}

void PageTabs::clearForLinkStart()
{
    // The data tab shows the session's rows, built or not.
    m_session.clearRows();
    m_settings->clearForLinkStart();
    // An update page not built yet needs no clearing: buildLater() clears it when it is made.
    if (m_update)
        m_update->clear();
}

std::optional<PageId> PageTabs::idAt(int index) const
{
    // widget() gives the slot, not the page inside it, so slots are compared. A negative index, as
    // when no tab is current, gives nullopt.
    for (int id = 0; id < PageCount; ++id)
        if (index >= 0 && widget(index) == m_slots[size_t(id)])
            return PageId(id);
    return std::nullopt;
}

void PageTabs::onCurrentChanged(int index)
{
    const std::optional<PageId> shown = idAt(index);
    if (shown)
        page(*shown);
    // m_shownIndex still holds the tab from before this change. Going from tab 1 to tab 0 makes
    // left Channels and shown Settings, so polling stops; a change between two other tabs leaves
    // polling alone.
    const std::optional<PageId> left = idAt(m_shownIndex);
    if (left == PageId::Channels && shown != PageId::Channels)
        m_channels->stopPolling();
    if (shown == PageId::Channels && left != PageId::Channels)
        m_channels->startPolling();
    m_shownIndex = index;
}
