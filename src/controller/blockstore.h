#pragma once
// Where a controller keeps its settings blocks as text: in memory (the demo, the simulator) or in
// a settings file. The controller's rules read and write blocks by key ("c" for the device table,
// "000/u/3" for channel 3 of module 000); the store decides where each one lives.
#include <QString>
#include <optional>

namespace zent {

class BlockStore {
public:
    virtual ~BlockStore() = default;

    // Whether the store has a place for the block at all. A command on a block without one (the
    // live state, the clock, a block a settings file has no key for) needs a real controller.
    virtual bool keeps(const QString &key) const = 0;
    // The block's text; nothing when the store holds no such block, with the line to log in why.
    virtual std::optional<QString> block(const QString &key, QString *why) = 0;
    // Replaces the block's text. note: the line to log (where it was kept, or why it was not);
    // false when it could not be kept, and the old text stays.
    virtual bool setBlock(const QString &key, const QString &text, QString *note) = 0;
    // Whether the store is still there (a file not deleted meanwhile); why: the reason when not.
    virtual bool isThere(QString *why) const
    {
        Q_UNUSED(why);
        return true;
    }
};

}  // namespace zent
