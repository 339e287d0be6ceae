#pragma once
// The settings file: the texts of the data tab's 21 rows as 21 keys in 12 sections of an INI file,
// then the blocks a backup holds besides the rows (extraRecords) in sections of their own, each CR of
// a text kept as a one-line marker.
#include "backup/backuptexts.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace zent {

class IniFile;

// The texts of the extra blocks by block; a block missing from the map is not held.
using ExtraTexts = QMap<BlockId, QString>;

// text with every CR replaced by the line-break marker ESC "+#13+" ESC.
QString markLineBreaks(const QString &text);
// text with every line-break marker replaced by a CR.
QString restoreLineBreaks(const QString &text);

// The rows (entries) the file would not give back as they are: the marker cannot be told from the
// same characters in a text, so a trimmed text whose ESC would spell or complete a marker reads
// back changed.
QList<int> rowsTheFileCannotKeep(const RowTexts &rows);

// The 21 rows written into ini, each trimmed and with its CRs marked.
void writeSettings(IniFile &ini, const RowTexts &rows);
// The 21 rows read from ini: a missing key gives an empty row, and the phone row gets its final
// CR back.
RowTexts readSettings(const IniFile &ini);
// The extra blocks written into ini as the rows are; a block not in extras, or empty, leaves its key
// as it is.
void writeExtraBlocks(IniFile &ini, const ExtraTexts &extras);
// The extra blocks ini holds (a key with an empty value holds none).
ExtraTexts readExtraBlocks(const IniFile &ini);
// ini holds at least one of the 21 keys: it is a settings file.
bool holdsSettings(const IniFile &ini);
// ini is a settings file or holds nothing but blanks and line ends (a file made empty, or missing):
// the rows may be written into it.
bool maySaveSettingsInto(const IniFile &ini);

// Why the rows would not be saved into the file, found before anything is written or waited for:
// it is no regular file, cannot be read, or is a file of another kind. Nothing when they would be.
std::optional<QString> settingsSaveProblem(const QString &fileName);

// Writes the 21 rows, each trimmed and with its CRs marked, into the file; every other line of an
// existing settings file stays. The file's lock is held from the read to the write, so that another
// program's save is neither lost nor mixed in. False, with the reason, when a row would not read back
// as it is (rowsTheFileCannotKeep), the file is no settings file (settingsSaveProblem), its lock is
// held too long by another program, or it could not be written; the old file is then unchanged.
// The extra blocks given are written after the rows in the same way.
bool saveSettingsFile(const QString &fileName, const RowTexts &rows, QString *error,
                      const ExtraTexts &extras = {});

// The 21 rows read from the file into rows: a missing key gives an empty row, and the phone row
// gets its final CR back. False, with the reason and rows untouched, when the file does not exist,
// cannot be read, is too large or holds none of the 21 keys.
// extras, when given, gets the extra blocks the file holds.
bool loadSettingsFile(const QString &fileName, RowTexts *rows, QString *error, ExtraTexts *extras = nullptr);

}  // namespace zent
