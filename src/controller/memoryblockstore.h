#pragma once
// A controller's blocks held in memory, as the demo and the simulator keep them: every block has
// a place, and one never written reads as empty.
#include "controller/blockstore.h"

#include <QMap>

namespace zent {

class MemoryBlockStore : public BlockStore {
public:
    MemoryBlockStore() = default;
    explicit MemoryBlockStore(QMap<QString, QString> initial) : blocks(std::move(initial)) {}

    bool keeps(const QString &) const override { return true; }
    std::optional<QString> block(const QString &key, QString *) override { return blocks.value(key); }
    bool setBlock(const QString &key, const QString &text, QString *) override
    {
        blocks[key] = text;
        return true;
    }

    // The blocks by key, open to the simulator's tests.
    QMap<QString, QString> blocks;
};

}  // namespace zent
