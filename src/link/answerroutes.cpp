/*
 * Walks the catalogue's blocks and then the live routes, collecting the name of each one whose
 * handler is empty; blocks that no tab handler serves are passed over, and an empty list means
 * nothing is unset.
 */
#include "link/answerroutes.h"

#include "blocks/blockcatalogue.h"

namespace zent {

namespace {

// The routes' names, in LiveRoute order; None has no handler.
const char *const LiveRouteNames[LiveRouteCount] = {"",        "state",   "output",
                                                    "version", "refused", "moduleAnswer"};

}  // namespace

bool routedToTab(const BlockRecord &record)
{
    return !record.module && record.tab != TabId::None
        && (!record.read.isEmpty() || record.confirmationToTab);
}

QStringList missingRoutes(const AnswerRoutes &routes)
{
    QStringList missing;
    for (const BlockRecord *record : blockRecords())
        if (routedToTab(*record) && !routes.block(record->id))
            missing << record->name;
    // Starts at 1, since None at 0 would put an empty name in the list.
    for (int route = 1; route < LiveRouteCount; ++route)
        if (!routes.live.at(std::size_t(route)))
            missing << QLatin1String(LiveRouteNames[route]);
    return missing;
}

}  // namespace zent
