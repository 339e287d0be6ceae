// Fuzz target: the bytes as the contents of a settings file. The 21 rows are read from it, saved
// into it again (every other line of it kept) and read back.
#include "backup/bulkcommands.h"
#include "backup/settingsfile.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

const QChar CR(13);
const QChar ESC(27);

// A folder on the memory file system, one per fuzzing process, removed when the run ends.
struct ScratchDir {
    QString path = QStringLiteral("/dev/shm/zent-fuzz-%1").arg(getpid());
    ScratchDir() { QDir().mkpath(path); }
    ~ScratchDir() { QDir(path).removeRecursively(); }
};

const QString &filePath()
{
    static const ScratchDir dir;
    static const QString path = dir.path + QStringLiteral("/settings.ini");
    return path;
}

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
    QFile file(filePath());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();

    const RowTexts first = loadSettingsFile(filePath());
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString &row = first.at(std::size_t(entry));
        // A line ends at LF; the line-break marker has become a CR.
        require(!row.contains(QLatin1Char('\n')));
        require(!row.contains(ESC + QStringLiteral("+#13+") + ESC));
    }
    require(first.at(PhoneEntry).endsWith(CR));

    QString error;
    require(saveSettingsFile(filePath(), first, &error));
    const RowTexts second = loadSettingsFile(filePath());
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QString &row = first.at(std::size_t(entry));
        // The marker cannot tell its own characters from a text that holds them: rows with ESC are
        // left out of the exact comparison.
        if (!row.contains(ESC))
            require(second.at(std::size_t(entry)) == throughFile(entry, row));
    }
    return 0;
}
