/*
 * Serves controller blocks out of a settings file without holding any of its content between
 * calls. Each read or write first maps the store key to a catalogue record, then loads the file
 * anew and checks that it may be used as a settings file. A write does this under the file's lock
 * and saves before the lock is released. Failures come back as ready log lines, with the path in
 * native form.
 */
#include "controller/fileblockstore.h"

#include "backup/bulkcommands.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "controller/controllertexts.h"
#include "files/filelock.h"
#include "files/filetarget.h"

#include <QDir>
#include <QFileInfo>

namespace zent {

namespace {

QString caption(const BlockRecord &record)
{
    return record.caption.trimmed();
}

}  // namespace

FileBlockStore::FileBlockStore(QString path) : m_path(std::move(path)) {}

const BlockRecord *FileBlockStore::recordOf(const QString &key)
{
    const BlockRecord *record = recordWithStoreKey(key);
    // A record without an INI section counts as no place, just like an unknown key; keeps, block
    // and setBlock all rely on this one test.
    return record && !record->iniSection.isEmpty() ? record : nullptr;
}

bool FileBlockStore::canOpen(const QString &path, QString *why)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Only a plainly absent file is reported here. A path with some other problem goes on to load,
    // which supplies the reason if it fails.
    if (const FileTarget target = fileTarget(path); target.problem.isEmpty() && !target.exists) {
        *why = BackupTexts::OpenFailed.arg(shown, BackupTexts::FileMissing);
        return false;
    }
    IniFile ini(path);
    QString reason;
    if (!FileBlockStore(path).load(ini, &reason)) {
        *why = BackupTexts::OpenFailed.arg(shown, reason);
        return false;
    }
    return true;
}

bool FileBlockStore::create(const QString &path, QString *why)
{
    return saveSettingsFile(path, RowTexts{}, why);
}

QString FileBlockStore::shownPath() const
{
    return QDir::toNativeSeparators(m_path);
}

bool FileBlockStore::load(IniFile &ini, QString *why) const
{
    if (!ini.load(why))
        return false;
    if (!maySaveSettingsInto(ini)) {
        *why = BackupTexts::NotASettingsFile;
        return false;
    }
    return true;
}

std::optional<QString> FileBlockStore::block(const QString &key, QString *why)
{
    const BlockRecord *record = recordOf(key);
    if (!record)
        return std::nullopt;
    IniFile ini(m_path);
    QString reason;
    if (!load(ini, &reason)) {
        *why = BackupTexts::OpenFailed.arg(shownPath(), reason);
        return std::nullopt;
    }
    // A key with an empty value holds no block, as a row saved empty holds none.
    const QString text = record->isRow() ? readSettings(ini).at(std::size_t(record->entry()))
                                         : readExtraBlocks(ini).value(record->id);
    // Trimming serves only this test; the caller gets the text as it was read.
    if (trimControl(text).isEmpty()) {
        *why = ControllerTexts::BlockMissing.arg(shownPath(), caption(*record));
        return std::nullopt;
    }
    return text;
}

bool FileBlockStore::setBlock(const QString &key, const QString &text, QString *note)
{
    const BlockRecord *record = recordOf(key);
    if (!record)
        return false;
    const BlockRecord &row = *record;
    IniFile ini(m_path);
    QString reason;
    // The file as it is now, and no other writer until it is saved: a block another program wrote
    // meanwhile stays, and one it writes now waits.
    FileLock lock(m_path);
    // The lock comes before the load, or another program's write between the two would be
    // overwritten by the save. If the lock fails, the file is not loaded, and reason holds the
    // message of the step that failed.
    bool kept = lock.lock(&reason) && load(ini, &reason);
    if (kept) {
        // Changes one key in the copy just loaded, so the other blocks are saved back as found.
        // Text that is blank after trimming is stored as an empty value, which the next read
        // reports as missing.
        ini.writeString(row.iniSection, row.iniKey, markLineBreaks(trimControl(text)));
        kept = ini.save(&reason);
    }
    if (!kept) {
        *note = ControllerTexts::BlockNotSaved.arg(shownPath(), caption(row), reason);
        return false;
    }
    *note = ControllerTexts::BlockSaved.arg(shownPath(), caption(row));
    return true;
}

bool FileBlockStore::isThere(QString *why) const
{
    // Tests existence alone; whether the content can still be used shows at the next load.
    if (QFileInfo::exists(m_path))
        return true;
    *why = ControllerTexts::FileGone;
    return false;
}

}  // namespace zent
