#include "backup/settingsfile.h"

#include "backup/bulkcommands.h"
#include "backup/bulkprogress.h"
#include "backup/inifile.h"
#include "files/filelock.h"
#include "files/filetarget.h"

#include <algorithm>

namespace zent {

namespace {

const QString LineBreakMarker = QChar(27) + QStringLiteral("+#13+") + QChar(27);

}  // namespace

QString markLineBreaks(const QString &text)
{
    QString marked = text;
    return marked.replace(QChar(13), LineBreakMarker);
}

QString restoreLineBreaks(const QString &text)
{
    QString restored = text;
    return restored.replace(LineBreakMarker, QString(QChar(13)));
}

QList<int> rowsTheFileCannotKeep(const RowTexts &rows)
{
    QList<int> entries;
    for (const BlockRecord *row : fileOrder()) {
        const QString text = trimControl(rows.at(std::size_t(row->entry())));
        if (text.contains(QChar(27)) && restoreLineBreaks(markLineBreaks(text)) != text)
            entries << row->entry();
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

void writeSettings(IniFile &ini, const RowTexts &rows)
{
    for (const BlockRecord *row : fileOrder())
        ini.writeString(row->iniSection, row->iniKey,
                        markLineBreaks(trimControl(rows.at(std::size_t(row->entry())))));
}

RowTexts readSettings(const IniFile &ini)
{
    RowTexts rows;
    for (const BlockRecord *row : fileOrder()) {
        QString text = restoreLineBreaks(ini.readString(row->iniSection, row->iniKey));
        if (row->id == BlockId::Phones)
            text += QChar(13);
        rows[std::size_t(row->entry())] = text;
    }
    return rows;
}

bool saveSettingsFile(const QString &fileName, const RowTexts &rows, QString *error)
{
    // Refused rather than saved into a file that would give another text back.
    if (const QList<int> changed = rowsTheFileCannotKeep(rows); !changed.isEmpty()) {
        if (error)
            *error = BackupTexts::RowsNotKept.arg(bulkCaptions(changed));
        return false;
    }
    FileLock lock(fileName);
    if (!lock.lock(error))
        return false;
    IniFile ini(fileName);
    // An existing file that cannot be read whole is not written over: its other lines would be lost.
    if (!ini.load(error))
        return false;
    if (!maySaveSettingsInto(ini)) {
        if (error)
            *error = BackupTexts::NotASettingsFile;
        return false;
    }
    writeSettings(ini, rows);
    return ini.save(error);
}

std::optional<QString> settingsSaveProblem(const QString &fileName)
{
    IniFile ini(fileName);
    QString reason;
    if (!ini.load(&reason))
        return reason;
    if (!maySaveSettingsInto(ini))
        return BackupTexts::NotASettingsFile;
    return std::nullopt;
}

bool holdsSettings(const IniFile &ini)
{
    for (const BlockRecord *row : fileOrder())
        if (ini.contains(row->iniSection, row->iniKey))
            return true;
    return false;
}

bool maySaveSettingsInto(const IniFile &ini)
{
    return holdsSettings(ini) || ini.contents().trimmed().isEmpty();
}

bool loadSettingsFile(const QString &fileName, RowTexts *rows, QString *error)
{
    const auto refuse = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A missing file reads as an empty one, which is what a save into a new file needs; a load
    // must say that there is nothing there.
    if (const FileTarget target = fileTarget(fileName); target.problem.isEmpty() && !target.exists)
        return refuse(BackupTexts::FileMissing);
    IniFile ini(fileName);
    if (!ini.load(error))
        return false;
    if (!holdsSettings(ini))
        return refuse(BackupTexts::NotASettingsFile);
    *rows = readSettings(ini);
    return true;
}

}  // namespace zent
