#include "backup/settingsfile.h"

#include "backup/bulkcommands.h"
#include "backup/inifile.h"

#include <QFileInfo>

namespace {

struct SettingsKey {
    const char *section;
    const char *key;
    int entry;
};

// In the order the values are written into a new file.
constexpr SettingsKey keys[BulkRowCount] = {
    {"D001", "Telefon", 16},  {"D002", "Razreshenia", 17}, {"D003", "Konfig", 14},   {"D004", "Period", 12},
    {"D005", "FTP", 15},      {"D006", "KORAL-K", 18},     {"D007", "Ustirovka", 1}, {"D008", "Kanal1", 2},
    {"D008", "Kanal2", 3},    {"D008", "Kanal3", 4},       {"D008", "Kanal4", 5},    {"D008", "Kanal5", 6},
    {"D008", "Kanal6", 7},    {"D008", "Kanal7", 8},       {"D008", "Kanal8", 9},    {"D008", "Kanal9", 10},
    {"D008", "Kanal10", 11},  {"D009", "Taimaut", 13},     {"D010", "NTP", 19},      {"D011", "UprNas", 21},
    {"D012", "KORAL-PC", 20},
};

const QString Marker = QChar(27) + QStringLiteral("+#13+") + QChar(27);

}  // namespace

QString StrokaInIni(const QString &s)
{
    QString text = s;
    return text.replace(QChar(13), Marker);
}

QString StrokaOutIni(const QString &s)
{
    QString text = s;
    return text.replace(Marker, QString(QChar(13)));
}

void writeSettings(IniFile &ini, const RowTexts &rows)
{
    for (const SettingsKey &k : keys)
        ini.writeString(QLatin1String(k.section), QLatin1String(k.key),
                        StrokaInIni(trimControl(rows.at(std::size_t(k.entry)))));
}

RowTexts readSettings(const IniFile &ini)
{
    RowTexts rows;
    for (const SettingsKey &k : keys) {
        QString text = StrokaOutIni(ini.readString(QLatin1String(k.section), QLatin1String(k.key)));
        if (k.entry == PhoneEntry)
            text += QChar(13);
        rows[std::size_t(k.entry)] = text;
    }
    return rows;
}

bool saveSettingsFile(const QString &fileName, const RowTexts &rows, QString *error)
{
    IniFile ini(fileName);
    // An existing file that cannot be read whole is not written over: its other lines would be lost.
    if (!ini.load(error))
        return false;
    writeSettings(ini, rows);
    return ini.save(error);
}

bool holdsSettings(const IniFile &ini)
{
    for (const SettingsKey &k : keys)
        if (ini.contains(QLatin1String(k.section), QLatin1String(k.key)))
            return true;
    return false;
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
    if (!QFileInfo::exists(fileName))
        return refuse(BackupTexts::FileMissing);
    IniFile ini(fileName);
    if (!ini.load(error))
        return false;
    if (!holdsSettings(ini))
        return refuse(BackupTexts::NotASettingsFile);
    *rows = readSettings(ini);
    return true;
}
