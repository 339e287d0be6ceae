#pragma once
// A settings file as a controller's block store: its 21 rows are the blocks of the data tab, and
// its extra sections the blocks a backup holds besides them (extraRecords). The
// file is read afresh for every block, and a write replaces only its own row in what is on disk
// then, under the file's lock, atomically and keeping the file's mode and owner, so that two
// programs on one file never undo each other's blocks. Everything else (the live state, blocks the file has
// no key for) has no place.
#include "controller/blockstore.h"

namespace zent {

class IniFile;
struct BlockRecord;

class FileBlockStore : public BlockStore {
public:
    explicit FileBlockStore(QString path);

    // Whether the file can serve as a controller: it exists, can be read, and is a settings file
    // or empty. Otherwise false, with the data tab's message ("Не удалось открыть файл …") in why.
    static bool canOpen(const QString &path, QString *why);
    // Makes a new settings file that holds no blocks yet (its 21 keys empty), readable by its
    // owner only; false with the reason.
    static bool create(const QString &path, QString *why);
    // The block a store key is kept as in the file (a row or an extra block); null when the file has
    // no place for it.
    static const BlockRecord *recordOf(const QString &key);

    const QString &path() const { return m_path; }

    bool keeps(const QString &key) const override { return recordOf(key) != nullptr; }
    std::optional<QString> block(const QString &key, QString *why) override;
    bool setBlock(const QString &key, const QString &text, QString *note) override;
    bool isThere(QString *why) const override;

private:
    // The file as it is on disk now; false with the reason when it cannot be read or is no
    // settings file (a block is then neither read nor written).
    bool load(IniFile &ini, QString *why) const;
    QString shownPath() const;

    QString m_path;
};

}  // namespace zent
