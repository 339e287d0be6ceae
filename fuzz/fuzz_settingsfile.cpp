// Fuzz target: the bytes as the contents of a settings file. The 21 rows are read from it, saved
// into it again (every other line of it kept) and read back from the saved bytes: each row comes
// back as saved, or the save refuses it. All in memory:
// the file's own reading and writing are covered by the tests.
#include "backup/bulkcommands.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "fuzzsupport.h"

using zent::BulkRowCount;
using zent::fromWire;
using zent::IniFile;
using zent::PhoneEntry;
using zent::readSettings;
using zent::rowsTheFileCannotKeep;
using zent::RowTexts;
using zent::toWire;
using zent::trimControl;
using zent::writeSettings;

namespace {

const QChar CR(13);
const QChar ESC(27);

// What a row's text becomes through a save and a read: trimmed, in CP1251, the phone row with its
// final CR.
QString throughFile(int entry, const QString &row)
{
    const QString text = fromWire(toWire(trimControl(row)));
    return entry == PhoneEntry ? text + CR : text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile file{QString()};
    file.setContents(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const RowTexts first = readSettings(file);
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString &row = first.at(std::size_t(entry));
        // A line ends at LF; the line-break marker has become a CR.
        require(!row.contains(QLatin1Char('\n')));
        require(!row.contains(ESC + QStringLiteral("+#13+") + ESC));
    }
    require(first.at(PhoneEntry).endsWith(CR));

    // A save refuses the rows whose ESC the marker would swallow; every other row must come back
    // as it was saved.
    const QList<int> refused = rowsTheFileCannotKeep(first);
    writeSettings(file, first);
    IniFile saved{QString()};
    saved.setContents(file.contents());
    const RowTexts second = readSettings(saved);
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString &row = first.at(std::size_t(entry));
        if (refused.contains(entry))
            require(row.contains(ESC) && second.at(std::size_t(entry)) != throughFile(entry, row));
        else
            require(second.at(std::size_t(entry)) == throughFile(entry, row));
    }
    return 0;
}
