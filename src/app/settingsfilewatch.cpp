#include "app/settingsfilewatch.h"

#include "backup/inifile.h"
#include "backup/knownblocks.h"
#include "backup/settingsfile.h"
#include "blocks/blockcatalogue.h"

#include <QFileInfo>

using namespace zent;

SettingsFileWatch::SettingsFileWatch(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SettingsFileWatch::lookAtFile);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatch::onFileChanged);
}

void SettingsFileWatch::onFileChanged()
{
    // A save that renames a new file over the old one ends the watch on the old one.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_settle.start();
}

void SettingsFileWatch::watch(const QString &path)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    m_path = path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
    m_ownWrites.clear();
    m_texts = {};
    m_settle.stop();
    if (m_path.isEmpty())
        return;
    m_watcher.addPath(m_path);
    m_texts = readTexts();
}

void SettingsFileWatch::commandWritten(const QString &command)
{
    if (m_path.isEmpty())
        return;
    // A module's row is known by the inner command it carries; every other block by its write's
    // beginning (the phones' slots too).
    if (const std::optional<WrittenBlock> row = writtenBlock(command))
        m_ownWrites.insert(rowRecord(row->entry).id);
    for (const BlockRecord *record : blockRecords())
        if (!record->module && !record->writeHead.isEmpty() && command.startsWith(record->writePrefix()))
            m_ownWrites.insert(record->id);
}

void SettingsFileWatch::lookAtFile()
{
    if (m_path.isEmpty())
        return;
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    const Texts now = readTexts();
    QList<BlockId> changed;
    for (int id = 0; id < BlockCount; ++id) {
        if (now[size_t(id)] == m_texts[size_t(id)])
            continue;
        // Our own write is taken as the change it made; one sent and not yet saved stays ours.
        if (!m_ownWrites.remove(BlockId(id)))
            changed << BlockId(id);
    }
    m_texts = now;
    if (!changed.isEmpty())
        emit changedElsewhere(changed);
}

SettingsFileWatch::Texts SettingsFileWatch::readTexts() const
{
    Texts texts;
    IniFile ini(m_path);
    QString why;
    // A file that cannot be read now holds nothing: each block it held has changed.
    if (!ini.load(&why))
        return texts;
    const RowTexts rows = readSettings(ini);
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (!rows.at(size_t(entry)).trimmed().isEmpty())
            texts[size_t(rowRecord(entry).id)] = rows.at(size_t(entry));
    const ExtraTexts extras = readExtraBlocks(ini);
    for (auto extra = extras.cbegin(); extra != extras.cend(); ++extra)
        texts[size_t(extra.key())] = extra.value();
    return texts;
}
