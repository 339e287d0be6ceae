// backup, compare and restore: the data tab's read, «Сравнить» and «Записать» on the bulk engine.
#include "backup/blockfields.h"
#include "backup/blocknames.h"
#include "backup/bulkcommands.h"
#include "backup/settingsfile.h"
#include "cli/choicetext.h"
#include "cli/clicommands.h"
#include "cli/cliline.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "cli/extraexchange.h"
#include "cli/fileportlock.h"
#include "cli/runfailure.h"
#include "controller/fileblockstore.h"
#include "controller/portkind.h"
#include "fields/fieldkeys.h"
#include "backup/fieldchanges.h"
#include "link/serialportio.h"

#include <QFileInfo>
#include <QJsonArray>

using namespace zent;

namespace {

// Entries count from 1 and index ticks directly, so slot 0 is not looked at.
QStringList tickedNames(const RowTicks &ticks)
{
    QStringList names;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (ticks.at(std::size_t(entry)))
            names << blockName(entry);
    return names;
}

QStringList entryNames(const QList<int> &entries)
{
    QStringList names;
    for (const int entry : entries)
        names << blockName(entry);
    return names;
}

// A block's text on one line: its CRs shown as \r.
QString oneLine(const QString &text)
{
    QString shown = text;
    return shown.replace(QChar(13), QStringLiteral("\\r"));
}

// Opens the port and runs one bulk run with progress; the exit code when either failed, with
// the reason said.
class BulkRun {
public:
    BulkRun(const CliRequest &request, const CliOutput &out)
        : m_line(std::make_unique<SerialPortIo>(), request.timeoutSeconds), m_out(out)
    {
        BulkSession &session = m_line.session();
        QObject::connect(&session, &BulkSession::runEnded,
                         [this](const QString &message) { m_end.message = message; });
        QObject::connect(&m_line, &CliLine::portProblem, [this](const QString &text) {
            m_out.note(text);
            m_end.fileNotSaved = true;
        });
        QObject::connect(&session, &BulkSession::progressed, [this, &session] {
            const BulkProgress &progress = session.progress();
            m_out.progress(progress.doneCount() + int(progress.refusedEntries().size()), progress.total(),
                           QString());
        });
    }
    BulkSession &session() { return m_line.session(); }
    CliLine &line() { return m_line; }
    std::optional<int> open(const QString &port)
    {
        QString error;
        if (m_line.open(port, &error))
            return std::nullopt;
        m_out.error(error);
        return portOpenFailure(port);
    }
    // No row is chosen: run() does nothing.
    void chooseRows(bool any) { m_rowsChosen = any; }
    // Runs the run; the exit code when it did not go to its end with every block done. writing: a red
    // line from a settings file played as the controller is a block it could not save.
    std::optional<int> run(const std::function<void()> &start, bool writing)
    {
        m_end = RunEnd{};
        // Only extra blocks chosen: no row goes through the bulk engine.
        if (!m_rowsChosen)
            return std::nullopt;
        m_end.ended = m_line.runBulk(start);
        m_out.endProgress();
        m_end.fileNotSaved = m_end.fileNotSaved && writing;
        return runFailure(m_end, m_out);
    }

private:
    CliLine m_line;
    const CliOutput &m_out;
    RunEnd m_end;
    bool m_rowsChosen = true;
};

std::optional<int> loadFile(const QString &file, RowTexts *rows, ExtraTexts *extras, const CliOutput &out)
{
    QString error;
    if (loadSettingsFile(file, rows, &error, extras))
        return std::nullopt;
    out.error(BackupTexts::OpenFailed.arg(file, error));
    return ExitFile;
}

// Makes the settings file a "file:" port names, when it does not exist: a settings file holding no
// blocks yet.
std::optional<int> createTargetFile(const QString &port, const CliOutput &out)
{
    const QString path = settingsFilePath(port);
    // A port of another kind and a file that already exists both pass without a change, so
    // existing settings are not replaced by an empty file.
    if (portKind(port) != PortKind::File || QFileInfo::exists(path))
        return std::nullopt;
    QString error;
    if (FileBlockStore::create(path, &error))
        return std::nullopt;
    out.error(BackupTexts::SaveFailed.arg(path, error));
    return ExitFile;
}

// The blocks a "file:" port's settings file holds before a restore writes into it: what the
// restore's changes are told against. Nothing for another port or a file not made yet.
std::optional<RowTexts> blocksBefore(const QString &port)
{
    const QString path = settingsFilePath(port);
    RowTexts rows;
    QString error;
    if (portKind(port) != PortKind::File || !QFileInfo::exists(path)
        || !loadSettingsFile(path, &rows, &error))
        return std::nullopt;
    return rows;
}

// The fields the restore changed, old → new as the window's log says them, for the blocks the file
// held before.
QStringList restoreChanges(const std::optional<RowTexts> &before, const RowTexts &written,
                           const RowTicks &ticks)
{
    QStringList lines;
    if (!before)
        return lines;
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const auto at = std::size_t(entry);
        if (ticks.at(at) && !trimControl(before->at(at)).isEmpty())
            lines << zent::fieldChangeLines(entry, before->at(at), written.at(at));
    }
    return lines;
}

}  // namespace

int runBackup(const CliRequest &request, const CliOutput &out)
{
    // A file it may not be saved into is refused before the controller is asked for anything.
    if (const std::optional<QString> problem = zent::settingsSaveProblem(request.file)) {
        out.error(BackupTexts::SaveFailed.arg(request.file, *problem));
        return ExitFile;
    }
    BulkRun run(request, out);
    if (const std::optional<int> failed = run.open(request.port))
        return *failed;
    BulkSession &session = run.session();
    run.chooseRows(anyTicked(request.ticks));
    if (const std::optional<int> failed = run.run(
            [&] {
                session.clearRows();
                session.startRead(request.ticks);
            },
            false))
        return *failed;
    ExtraTexts extras;
    const QStringList extrasRead = readExtraBlocks(run.line(), request.extras, &extras, out);
    // Saved only now that every block was read; the save itself replaces the file at once.
    QString error;
    if (!saveSettingsFile(request.file, session.rows(), &error, extras)) {
        out.error(BackupTexts::SaveFailed.arg(request.file, error));
        return ExitFile;
    }
    const QStringList names = tickedNames(request.ticks) + extrasRead;
    out.result({{QStringLiteral("file"), request.file},
                {QStringLiteral("blocks"), QJsonArray::fromStringList(names)}},
               CliTexts::saved().arg(printable(request.file), CliTexts::blockCount(names.size())));
    return ExitOk;
}

int runCompare(const CliRequest &request, const CliOutput &out)
{
    RowTexts rows;
    ExtraTexts extras;
    if (const std::optional<int> failed = loadFile(request.file, &rows, &extras, out))
        return *failed;
    BulkRun run(request, out);
    if (const std::optional<int> failed = run.open(request.port))
        return *failed;
    BulkSession &session = run.session();
    run.chooseRows(anyTicked(request.ticks));
    session.loadRows(rows);
    if (const std::optional<int> failed = run.run([&] { session.startCompare(request.ticks); }, false))
        return *failed;
    // The extra blocks the file holds (a file without them compares the rows alone).
    QList<zent::BlockId> extrasHeld;
    for (const zent::BlockId id : request.extras)
        if (extras.contains(id))
            extrasHeld << id;
    ExtraTexts controllerExtras;
    readExtraBlocks(run.line(), extrasHeld, &controllerExtras, out);

    QJsonArray differing;
    QStringList lines;
    for (const int entry : session.differing()) {
        // By field where both sides can be read and a field differs; the whole texts (passwords
        // hidden) otherwise.
        const zent::BlockDifference difference = zent::blockDifference(
            entry, session.rows().at(std::size_t(entry)), session.controllerBlock(entry));
        QJsonArray fields;
        for (qsizetype i = 0; i < difference.fields.size(); ++i) {
            const zent::FieldDifference &field = difference.fields.at(i);
            if (!field.differs)
                continue;
            const zent::FieldDescription &description = fieldDescription({rowRecord(entry).id, int(i)});
            fields.append(QJsonObject{{QStringLiteral("key"), field.key},
                                      {QStringLiteral("label"), field.name},
                                      {QStringLiteral("file"), field.row},
                                      {QStringLiteral("controller"), field.controller}});
            lines << CliTexts::fieldDiffers().arg(field.key, field.name,
                                                  withChoiceText(description, field.row),
                                                  withChoiceText(description, field.controller));
        }
        QJsonObject block{{QStringLiteral("block"), blockName(entry)},
                          {QStringLiteral("caption"), rowRecord(entry).caption.trimmed()},
                          {QStringLiteral("fields"), fields}};
        if (fields.isEmpty()) {
            block.insert(QStringLiteral("file"), difference.row);
            block.insert(QStringLiteral("controller"), difference.controller);
            lines << CliTexts::differs().arg(blockName(entry), oneLine(difference.row),
                                             oneLine(difference.controller));
        }
        differing.append(block);
    }
    for (const zent::BlockId id : extrasHeld) {
        const QString inFile = trimControl(extras.value(id));
        const QString inController = trimControl(controllerExtras.value(id));
        if (inFile == inController)
            continue;
        const zent::BlockRecord &record = zent::blockRecord(id);
        differing.append(QJsonObject{{QStringLiteral("block"), record.name},
                                     {QStringLiteral("caption"), record.caption},
                                     {QStringLiteral("fields"), QJsonArray()},
                                     {QStringLiteral("file"), inFile},
                                     {QStringLiteral("controller"), inController}});
        lines << CliTexts::differs().arg(record.name, oneLine(inFile), oneLine(inController));
    }
    const bool equal = differing.isEmpty();
    if (equal)
        lines << CliTexts::allEqual().arg(
            CliTexts::blockCount(int(tickedNames(request.ticks).size() + extrasHeld.size())));
    out.result({{QStringLiteral("equal"), equal}, {QStringLiteral("differing"), differing}},
               lines.join(QLatin1Char('\n')));
    return equal ? ExitOk : ExitDiffer;
}

int runRestore(const CliRequest &request, const CliOutput &out)
{
    RowTexts rows;
    ExtraTexts extras;
    if (const std::optional<int> failed = loadFile(request.file, &rows, &extras, out))
        return *failed;
    // An extra block named with --blocks that the file does not hold is refused as an empty row is.
    if (request.blocksGiven)
        for (const zent::BlockId id : request.extras)
            if (trimControl(extras.value(id)).isEmpty()) {
                out.error(CliTexts::extraMissing().arg(zent::blockRecord(id).name));
                return ExitFile;
            }
    // Without --blocks, the blocks the file holds; a named block that is empty is refused below
    // as the data tab refuses a ticked empty row.
    RowTicks ticks = request.ticks;
    if (!request.blocksGiven)
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            ticks[std::size_t(entry)] = !trimControl(rows.at(std::size_t(entry))).isEmpty();

    BulkRun run(request, out);
    BulkSession &session = run.session();
    run.chooseRows(anyTicked(ticks));
    session.loadRows(rows);
    if (const std::optional<QString> problem = session.prepareWrite(ticks)) {
        out.error(*problem);
        return ExitFile;
    }
    const QStringList extraWrites = extraNames(request.extras, extras);
    if (!request.yes) {
        const qsizetype blocks = session.pendingCount() + extraWrites.size();
        session.cancelWrite();
        out.error(CliTexts::needsYes().arg(CliTexts::blockCount(blocks)));
        return ExitUsage;
    }
    // Another program's write into a settings file played as the controller waits for this one.
    FilePortLock lock;
    if (const std::optional<int> failed = lock.take(request, out)) {
        session.cancelWrite();
        return *failed;
    }
    // A settings file to be filled is made first when it does not exist yet.
    const std::optional<RowTexts> before = blocksBefore(request.port);
    if (const std::optional<int> failed = createTargetFile(request.port, out)) {
        session.cancelWrite();
        return *failed;
    }
    if (const std::optional<int> failed = run.open(request.port)) {
        session.cancelWrite();
        return *failed;
    }
    const std::optional<int> failed = run.run([&] { session.startWrite(); }, true);
    const QStringList refused = entryNames(session.progress().refusedEntries());
    if (failed) {
        if (out.json())
            return *failed;
        // A file that could not keep a block said why already; only a controller refuses.
        if (!refused.isEmpty() && *failed != ExitFile)
            out.error(CliTexts::refused().arg(refused.join(QStringLiteral(", "))));
        return *failed;
    }
    if (const std::optional<int> failedExtra =
            writeExtraBlocks(run.line(), request.port, request.extras, extras, out))
        return *failedExtra;
    const QStringList names = tickedNames(ticks) + extraWrites;
    QStringList lines = restoreChanges(before, rows, ticks);
    const QJsonArray changes = QJsonArray::fromStringList(lines);
    lines << CliTexts::written().arg(printable(request.file), CliTexts::blockCount(names.size()));
    QJsonObject result{{QStringLiteral("file"), request.file},
                       {QStringLiteral("written"), QJsonArray::fromStringList(names)}};
    if (before)
        result.insert(QStringLiteral("changes"), changes);
    out.result(result, lines.join(QLatin1Char('\n')));
    return ExitOk;
}
