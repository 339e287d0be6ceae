// Fuzz target: the bytes as the contents of a settings file. The 21 rows are read from it, saved
// into it again (every other line of it kept) and read back from the saved bytes, in memory: each
// row comes back as saved, or the save refuses it. Then the bytes as a file on disk opened as a
// controller: each row's read request is answered with exactly the row's block, or "no data" when
// the file holds none (or is no settings file).
#include "backup/bulkcommands.h"
#include "backup/inifile.h"
#include "backup/settingsfile.h"
#include "controller/controllermodel.h"
#include "controller/fileblockstore.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zent;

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

// The bytes as a settings file opened as a controller: every row's read request gets the row's
// block, as readSettings gives it, or the refusal.
void readAsController(const QByteArray &bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    IniFile disk(path);
    QString why;
    const bool isSettings = disk.load(&why) && holdsSettings(disk);
    const RowTexts rows = isSettings ? readSettings(disk) : RowTexts{};
    FileBlockStore store(path);
    ControllerModel model(store);
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString request = readRequest(entry);
        const ControllerReply reply = model.reply(request + checksum(request));
        require(!reply.needsController);
        const QString &row = rows.at(std::size_t(entry));
        if (trimControl(row).isEmpty()) {
            require(reply.answer.endsWith(QLatin1Char('Z')));
            continue;
        }
        // A controller row's answer is its head and the block; a module row's the module framing.
        if (rowRecord(entry).module)
            require(reply.answer.contains(row));
        else
            require(reply.answer.endsWith(row));
    }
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

    readAsController(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
