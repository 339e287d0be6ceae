/*
 * Holds a tab's place until its page is wanted, then builds the page once into its own layout.
 * Answers travel from the shared routes through forwarding handlers to m_own, which the page fills
 * while it is being built, so the build has to come before the lookup.
 */
#include "app/pageslot.h"

#include "app/fieldnames.h"
#include "app/tooltips.h"
#include "blocks/blockcatalogue.h"

#include <QVBoxLayout>
#include <algorithm>

using namespace zent;

PageSlot::PageSlot(const QString &pageName, QWidget *parent) : QWidget(parent)
{
    setObjectName(pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget *PageSlot::page()
{
    if (!m_page && m_build) {
        // Kept aside first, so that building cannot start building again.
        const Build build = std::move(m_build);
        // A moved-from std::function may still test as set, so it is emptied; a nested page() call
        // then skips this branch and returns null.
        m_build = nullptr;
        m_page = build(this);
        layout()->addWidget(m_page);
        nameFieldsFromLabels(*m_page);
        applyToolTips(*m_page);
    }
    return m_page;
}

void PageSlot::forwardAnswers(AnswerRoutes &routes, TabId tab)
{
    for (const BlockRecord *record : blockRecords()) {
        if (record->tab != tab || !routedToTab(*record))
            continue;
        const BlockId id = record->id;
        m_forwardedBlocks << id;
        // The handler is looked up when the answer arrives, as it is registered only during the
        // build. An answer with no handler is dropped.
        routes.onBlock(id, [this, id](const QString &answer, bool confirmation) {
            page();
            if (const AnswerRoutes::BlockHandler &handler = m_own.block(id))
                handler(answer, confirmation);
        });
    }
    for (const LiveRecord &live : liveRecords()) {
        if (live.tab != tab || live.route == LiveRoute::None)
            continue;
        const LiveRoute route = live.route;
        m_forwardedLive << route;
        routes.onLive(route, [this, route](const QString &answer) {
            page();
            if (const AnswerRoutes::Handler &handler = m_own.liveHandler(route))
                handler(answer);
        });
    }
}

bool PageSlot::forwardsEveryAnswer() const
{
    // An empty list passes, so a slot with nothing forwarded gives true even before its page is
    // built.
    return std::all_of(m_forwardedBlocks.begin(), m_forwardedBlocks.end(),
                       [this](BlockId id) { return bool(m_own.block(id)); })
        && std::all_of(m_forwardedLive.begin(), m_forwardedLive.end(),
                       [this](LiveRoute route) { return bool(m_own.liveHandler(route)); });
}
