/*
 * Moves block texts between memory and an INI file, with each CR turned into a marker so that a
 * text stays on one line. A save first tests that the texts survive this, then takes the lock,
 * loads the existing lines, checks the kind of file, replaces the keys and saves. A load fills its
 * outputs only after its checks have passed. Writing and reading walk the same record lists, so a
 * block is looked up under the section and key it was saved with.
 */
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

// Tries the round trip. The text ESC "+#13+" CR is marked as ESC "+#13+" ESC "+#13+" ESC;
// restoring takes the first marker from the left and gives CR "+#13+" ESC, another text. Without
// an ESC in the text, the only ones are the markers' own, so the trial is skipped.
bool fileCannotKeep(const QString &trimmed)
{
    return trimmed.contains(QChar(27)) && restoreLineBreaks(markLineBreaks(trimmed)) != trimmed;
}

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
        if (fileCannotKeep(trimControl(rows.at(std::size_t(row->entry())))))
            entries << row->entry();
    }
    // Puts the entries in ascending order, whatever order the file keeps its rows in.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void writeSettings(IniFile &ini, const RowTexts &rows)
{
    // Empty rows are written too, so a cleared row does not leave its old value in the file.
    for (const BlockRecord *row : fileOrder())
        ini.writeString(row->iniSection, row->iniKey,
                        markLineBreaks(trimControl(rows.at(std::size_t(row->entry())))));
}

RowTexts readSettings(const IniFile &ini)
{
    RowTexts rows;
    for (const BlockRecord *row : fileOrder()) {
        QString text = restoreLineBreaks(ini.readString(row->iniSection, row->iniKey));
        // Added even when the key is missing: the phone row then reads as a single CR, not as an
        // empty text.
        if (row->id == BlockId::Phones)
            text += QChar(13);
        rows[std::size_t(row->entry())] = text;
    }
    return rows;
}

void writeExtraBlocks(IniFile &ini, const ExtraTexts &extras)
{
    for (const BlockRecord *extra : extraRecords())
        if (const QString text = trimControl(extras.value(extra->id)); !text.isEmpty())
            ini.writeString(extra->iniSection, extra->iniKey, markLineBreaks(text));
}

ExtraTexts readExtraBlocks(const IniFile &ini)
{
    ExtraTexts extras;
    for (const BlockRecord *extra : extraRecords()) {
        QString text = restoreLineBreaks(ini.readString(extra->iniSection, extra->iniKey));
        if (trimControl(text).isEmpty())
            continue;
        // The update block's last field ends with a CR, which the trimmed text lost: without it the
        // update tab and the controller would not take the last field.
        if (extra->id == BlockId::UpdateServer)
            text += QChar(13);
        extras.insert(extra->id, text);
    }
    return extras;
}

bool saveSettingsFile(const QString &fileName, const RowTexts &rows, QString *error, const ExtraTexts &extras)
{
    // Refused rather than saved into a file that would give another text back.
    QStringList changed;
    if (const QList<int> entries = rowsTheFileCannotKeep(rows); !entries.isEmpty())
        changed << bulkCaptions(entries);
    // A block absent from extras gives an empty text here, which passes.
    for (const BlockRecord *extra : extraRecords())
        if (fileCannotKeep(trimControl(extras.value(extra->id))))
            changed << extra->caption;
    if (!changed.isEmpty()) {
        if (error)
            *error = BackupTexts::RowsNotKept.arg(changed.join(QStringLiteral(", ")));
        return false;
    }
    FileLock lock(fileName);
    if (!lock.lock(error))
        return false;
    IniFile ini(fileName);
    // An existing file that cannot be read whole is not written over: its other lines would be lost.
    if (!ini.load(error))
        return false;
    // Checked under the lock even if settingsSaveProblem was asked before, since the file may have
    // changed in between.
    if (!maySaveSettingsInto(ini)) {
        if (error)
            *error = BackupTexts::NotASettingsFile;
        return false;
    }
    writeSettings(ini, rows);
    writeExtraBlocks(ini, extras);
    return ini.save(error);
}

// Takes no lock and does not look at the row texts, so a save can still be refused after this
// found no problem.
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
    // The key's presence counts, not its value, and a file holding only extra blocks does not
    // pass.
    for (const BlockRecord *row : fileOrder())
        if (ini.contains(row->iniSection, row->iniKey))
            return true;
    return false;
}

bool maySaveSettingsInto(const IniFile &ini)
{
    return holdsSettings(ini) || ini.contents().trimmed().isEmpty();
}

bool loadSettingsFile(const QString &fileName, RowTexts *rows, QString *error, ExtraTexts *extras)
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
    // The map is replaced whole: a block the file lacks is gone from the caller's map as well.
    if (extras)
        *extras = readExtraBlocks(ini);
    return true;
}

}  // namespace zent
