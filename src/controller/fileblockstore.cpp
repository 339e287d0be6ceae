#include "controller/fileblockstore.h"

#include "backup/bulkcommands.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "controller/blockkeys.h"
#include "controller/controllertexts.h"
#include "files/filelock.h"
#include "files/filetarget.h"

#include <QDir>
#include <QFileInfo>

namespace zent {

namespace {

QString caption(int entry)
{
    return rowRecord(entry).caption.trimmed();
}

}  // namespace

FileBlockStore::FileBlockStore(QString path) : m_path(std::move(path)) {}

int FileBlockStore::rowOf(const QString &key)
{
    static const QMap<QString, int> rowsByKey = [] {
        const QString module000 = QStringLiteral("000");
        QMap<QString, int> rows{
            {BlockKey::Calibration, entryOf(BlockId::Calibration)},
            {BlockKey::channel(module000, 9), entryOf(BlockId::Discrete000)},
            {BlockKey::channel(QStringLiteral("999"), 9), entryOf(BlockId::Discrete999)},
            {BlockKey::Period, entryOf(BlockId::Period)},
            {BlockKey::LevelTimeout, entryOf(BlockId::LevelTimeout)},
            {BlockKey::DeviceTable, entryOf(BlockId::DeviceTable)},
            {BlockKey::Ftp, entryOf(BlockId::Ftp)},
            {BlockKey::Phones, entryOf(BlockId::Phones)},
            {BlockKey::AlarmModes, entryOf(BlockId::AlarmModes)},
            {BlockKey::LevelPumps, entryOf(BlockId::KoralK)},
            {BlockKey::Ntp, entryOf(BlockId::Ntp)},
            {BlockKey::Pressure, entryOf(BlockId::KoralPc)},
            {BlockKey::PumpSelection, entryOf(BlockId::PumpControl)},
        };
        for (int ch = 1; ch <= 8; ++ch)
            rows[BlockKey::channel(module000, ch)] = entryOf(BlockId::Channel1) + ch - 1;
        return rows;
    }();
    return rowsByKey.value(key);
}

bool FileBlockStore::canOpen(const QString &path, QString *why)
{
    const QString shown = QDir::toNativeSeparators(path);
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
    const int entry = rowOf(key);
    if (entry == 0)
        return std::nullopt;
    IniFile ini(m_path);
    QString reason;
    if (!load(ini, &reason)) {
        *why = BackupTexts::OpenFailed.arg(shownPath(), reason);
        return std::nullopt;
    }
    // A key with an empty value holds no block, as a row saved empty holds none.
    const QString text = readSettings(ini).at(std::size_t(entry));
    if (trimControl(text).isEmpty()) {
        *why = ControllerTexts::BlockMissing.arg(shownPath(), caption(entry));
        return std::nullopt;
    }
    return text;
}

bool FileBlockStore::setBlock(const QString &key, const QString &text, QString *note)
{
    const int entry = rowOf(key);
    if (entry == 0)
        return false;
    const BlockRecord &row = rowRecord(entry);
    IniFile ini(m_path);
    QString reason;
    // The file as it is now, and no other writer until it is saved: a block another program wrote
    // meanwhile stays, and one it writes now waits.
    FileLock lock(m_path);
    bool kept = lock.lock(&reason) && load(ini, &reason);
    if (kept) {
        ini.writeString(row.iniSection, row.iniKey, markLineBreaks(trimControl(text)));
        kept = ini.save(&reason);
    }
    if (!kept) {
        *note = ControllerTexts::BlockNotSaved.arg(shownPath(), caption(entry), reason);
        return false;
    }
    *note = ControllerTexts::BlockSaved.arg(shownPath(), caption(entry));
    return true;
}

bool FileBlockStore::isThere(QString *why) const
{
    if (QFileInfo::exists(m_path))
        return true;
    *why = ControllerTexts::FileGone;
    return false;
}

}  // namespace zent
