#pragma once
// The answer handlers the dispatcher can call: one per block (blocks/blockcatalogue.h) and one per
// kind of answer that carries no block; each tab fills in the ones it owns. The dispatcher skips an
// empty handler; missingRoutes names them, so that the window's test fails while a handler is left
// unset.
#include "blocks/blockrecord.h"
#include "blocks/liverecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace zent {

struct AnswerRoutes {
    using Handler = std::function<void(const QString &answer)>;
    // A block's answer: a read's, or (confirmation) a write's where the record hands that to its tab.
    using BlockHandler = std::function<void(const QString &answer, bool confirmation)>;

    std::array<BlockHandler, BlockCount> blocks;
    // The answers that carry no block, by the handler they go to (the version's gets the version text).
    std::array<Handler, LiveRouteCount> live;

    // A block whose tab shows a write's answer as it shows a read's.
    void showBlock(BlockId id, Handler show)
    {
        blocks.at(std::size_t(id)) = [show = std::move(show)](const QString &answer, bool) { show(answer); };
    }
    void onBlock(BlockId id, BlockHandler handler) { blocks.at(std::size_t(id)) = std::move(handler); }
    void onLive(LiveRoute route, Handler handler) { live.at(std::size_t(route)) = std::move(handler); }
    const BlockHandler &block(BlockId id) const { return blocks.at(std::size_t(id)); }
    const Handler &liveHandler(LiveRoute route) const { return live.at(std::size_t(route)); }
};

// Whether the window routes a block's answers to a handler of its tab: every block a tab shows but
// the module blocks (their answers all go to the module handler) and a block never read whose
// write's answer no tab takes.
bool routedToTab(const BlockRecord &record);

// The names of the handlers that are empty: a block's name ("koral-k"), or the route of an answer of
// no block ("version").
QStringList missingRoutes(const AnswerRoutes &routes);

}  // namespace zent
