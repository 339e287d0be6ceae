#include "backup/bulksession.h"
#include "blocks/liverecords.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "blocks/blockcatalogue.h"
#include "link/statustext.h"
#include "settings/phonewritechain.h"

namespace zent {

// The line and the phone chain are kept by reference, so both must outlive the session.
BulkSession::BulkSession(CommandSink &line, PhoneWriteChain &phones, QObject *parent)
    : QObject(parent), m_line(line), m_phones(phones)
{
    connect(&m_phones, &PhoneWriteChain::writtenInBulk, this, &BulkSession::phonesWrittenInBulk);
}

void BulkSession::setRow(int entry, const QString &text)
{
    m_rows[std::size_t(entry)] = text;
}

void BulkSession::fillRow(int entry, const QString &text)
{
    m_rows[std::size_t(entry)] = text;
    emit rowChanged(entry, text);
}

void BulkSession::loadRows(const RowTexts &rows)
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        fillRow(entry, rows.at(std::size_t(entry)));
    m_unread.clear();
}

void BulkSession::clearRows()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        fillRow(entry, QString());
    loadExtras({});
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        emit rowMarked(entry, false);
    for (const BlockRecord *extra : extraRecords())
        emit rowMarked(entryOf(extra->id), false);
    m_differing.clear();
    m_differingExtras.clear();
}

void BulkSession::setExtra(BlockId id, const QString &text)
{
    m_extras.insert(id, text);
}

void BulkSession::loadExtras(const ExtraTexts &extras)
{
    m_extras = extras;
    for (const BlockRecord *extra : extraRecords()) {
        emit rowChanged(entryOf(extra->id), m_extras.value(extra->id));
        m_unread.removeAll(entryOf(extra->id));
    }
}

QString BulkSession::controllerBlock(int entry) const
{
    if (isRowEntry(entry))
        return m_controller.at(std::size_t(entry));
    return m_controllerExtras.value(entryRecord(entry).id);
}

void BulkSession::startRead(const RowTicks &ticks, const QList<BlockId> &extras)
{
    startCollecting(ticks, extras, BulkRunKind::Read);
}

void BulkSession::startCompare(const RowTicks &ticks, const QList<BlockId> &extras)
{
    // The rows keep their texts: they are what the controller's blocks are compared with.
    startCollecting(ticks, extras, BulkRunKind::Compare);
}

void BulkSession::startCollecting(const RowTicks &ticks, const QList<BlockId> &extras, BulkRunKind kind)
{
    m_flags.comparing = kind == BulkRunKind::Compare;
    m_requests.fillReadRequests();
    m_requests.markTicked(ticks);
    m_extraRequests.clear();
    // Only a block the controller can be asked for (a backed-up extra block) is read.
    for (const BlockRecord *extra : extraRecords())
        if (extras.contains(extra->id) && !extra->read.isEmpty())
            m_extraRequests.append({extra->id, extra->read});
    startRun(kind);
}

int BulkSession::takeNextEntry(QString *command)
{
    if (const int entry = m_requests.takeNextEntry(); entry > 0) {
        *command = m_requests[entry].command;
        return entry;
    }
    if (m_extraRequests.isEmpty())
        return 0;
    const auto [id, text] = m_extraRequests.takeFirst();
    *command = text;
    return entryOf(id);
}

QList<int> BulkSession::pendingEntries() const
{
    QList<int> entries = m_requests.pendingEntries();
    for (const auto &request : m_extraRequests)
        entries.append(entryOf(request.first));
    return entries;
}

void BulkSession::sendNextRequest()
{
    QString command;
    const int entry = takeNextEntry(&command);
    if (entry > 0 && !m_line.isOpen()) {
        // A run on a closed port would wait for ever: it ends at once and says so.
        m_progress.sending(entry);
        endRun(BulkStop::PortClosed);
        return;
    }
    if (entry > 0) {
        m_progress.sending(entry);
        m_line.send(command, CommandOrigin::Bulk);
        return;
    }
    endRun(BulkStop::None);
}

void BulkSession::startRun(BulkRunKind kind)
{
    m_progress.begin(kind, pendingEntries());
    m_differing.clear();
    m_differingExtras.clear();
    m_controller = {};
    m_controllerExtras.clear();
    emit runningChanged(true);
    sendNextRequest();
}

void BulkSession::endRun(BulkStop why)
{
    m_lastStop = why;
    m_requests.clearPending();
    m_extraRequests.clear();
    const bool write = m_progress.kind() == BulkRunKind::Write;
    if (write && m_progress.current() == PhoneEntry)
        m_phones.setPhoneWrite({}, 0);
    const QList<int> left = m_progress.notReached();
    const QString message = m_progress.end(why);
    for (const int entry : left)
        emit rowProblem(entry, write ? BackupTexts::NotWritten : BackupTexts::NotRead, false);
    if (m_progress.kind() == BulkRunKind::Read)
        m_unread = left + m_progress.refusedEntries();
    emit runningChanged(false);
    const bool compare = m_progress.kind() == BulkRunKind::Compare;
    if (compare) {
        const qsizetype differing = m_differing.size() + m_differingExtras.size();
        emit logLine(BackupTexts::BlocksDiffer.arg(differing), differing == 0 ? Colors::Blue : Colors::Red);
    }
    if (message.isEmpty())
        emit logLine(statusText[StatusId::CommandDone], Colors::Blue);
    else
        // The engineer's own «Стоп» is no error: said in blue.
        emit logLine(message.section(QLatin1Char('\n'), 0, 0),
                     why == BulkStop::User ? Colors::Blue : Colors::Red);
    if (compare)
        emit compared();
    emit runEnded(message);
}

void BulkSession::stop()
{
    // Without this test a call that comes after the end would report a second end. The two methods
    // below keep the same rule.
    if (m_progress.isRunning())
        endRun(BulkStop::User);
}

void BulkSession::unanswered()
{
    if (m_progress.isRunning())
        endRun(BulkStop::NoAnswer);
}

void BulkSession::portClosed()
{
    // Another controller may answer on the next start: what was known of this one is forgotten.
    m_known.forget();
    if (m_progress.isRunning())
        endRun(BulkStop::PortClosed);
}

void BulkSession::answer(const ReceivedAnswer &answer)
{
    if (!answer.text) {
        // The run ends; the collected text is shown, the FTP password hidden.
        emit logLine(checksumMismatchText(), Colors::Red);
        emit logLine(maskPassword(answer.line), Colors::Red);
        endRun(BulkStop::Checksum);
        return;
    }
    // An extra block's answer is looked for among every block: the rows' scope would take the TCP
    // server's answer for the FTP row, which shares its letter.
    const int current = m_progress.current();
    BulkAnswer taken;
    if (current > 0 && !isRowEntry(current)) {
        const BlockId id = entryRecord(current).id;
        const bool write = m_progress.kind() == BulkRunKind::Write;
        taken = extraBulkAnswer(*answer.text, id, write ? std::optional(m_extras.value(id)) : std::nullopt);
    } else {
        taken = bulkAnswer(*answer.text);
    }
    if (taken.entry > 0)
        fileBlock(taken.entry, taken.block);
    if (!taken.logLine.isEmpty())
        emit logLine(taken.logLine, Colors::Blue);
    if (taken.then == BulkThen::End) {
        endRun(taken.logLine.isEmpty() ? BulkStop::ModuleAbsent : BulkStop::TimeSet);
        return;
    }
    countAnswer(taken);
    if (taken.then == BulkThen::PhoneChain && m_progress.current() == PhoneEntry)
        m_phones.sendNextSlot();
    else
        sendNextRequest();
}

void BulkSession::countAnswer(const BulkAnswer &taken)
{
    const int entry = m_progress.current();
    if (entry == 0)
        return;
    const RowVerdict verdict = rowVerdict(taken, entry, m_progress.kind() == BulkRunKind::Write);
    if (verdict == RowVerdict::Pending)
        return;
    if (verdict == RowVerdict::Done) {
        m_progress.done();
        if (m_progress.kind() == BulkRunKind::Write)
            logWrittenChanges(entry);
    } else if (m_progress.kind() == BulkRunKind::Write) {
        if (entry == PhoneEntry)
            m_phones.phoneChainRefused();
        emit logLine(BackupTexts::BlockRefused.arg(bulkCaptions({entry})), Colors::Red);
        emit rowProblem(entry, BackupTexts::Refused, true);
        m_progress.refused();
    } else {
        emit logLine(BackupTexts::BlockNotGiven.arg(bulkCaptions({entry})), Colors::Red);
        emit rowProblem(entry, BackupTexts::NotGiven, true);
        m_progress.refused();
    }
    emit progressed();
}

void BulkSession::logWrittenChanges(int entry)
{
    const QString text =
        isRowEntry(entry) ? m_rows.at(std::size_t(entry)) : m_extras.value(entryRecord(entry).id);
    for (const QString &line : m_known.written(entry, text))
        emit logLine(line, Colors::Black);
}

void BulkSession::fileExtra(int entry, const QString &block)
{
    const BlockId id = entryRecord(entry).id;
    if (m_progress.kind() != BulkRunKind::Write)
        m_known.remember(entry, block);
    emit rowMarked(entry, false);
    m_unread.removeAll(entry);
    m_controllerExtras.insert(id, block);
    if (!m_flags.comparing) {
        m_extras.insert(id, block);
        emit rowChanged(entry, block);
    } else if (bulkCompareText(m_extras.value(id)) != bulkCompareText(block)) {
        if (!m_differingExtras.contains(id))
            m_differingExtras.append(id);
        emit rowMarked(entry, true);
    }
}

void BulkSession::fileBlock(int entry, const QString &block)
{
    if (!isRowEntry(entry)) {
        fileExtra(entry, block);
        return;
    }
    if (m_progress.kind() != BulkRunKind::Write) {
        m_known.remember(entry, block);
    }
    emit rowMarked(entry, false);
    m_unread.removeAll(entry);
    m_controller[std::size_t(entry)] = block;
    if (m_flags.comparing) {
        // Compared as the write would send them, so that a row loaded from a file (which keeps no
        // final CR) equals the block it was saved from.
        if (bulkCompareText(m_rows.at(std::size_t(entry))) != bulkCompareText(block)) {
            if (!m_differing.contains(entry))
                m_differing.append(entry);
            emit rowMarked(entry, true);
        }
    } else {
        fillRow(entry, block);
    }
}

void BulkSession::phonesWrittenInBulk()
{
    m_requests[PhoneEntry].pending = false;
    if (m_progress.current() == PhoneEntry) {
        m_progress.done();
        // The fifth slot confirmed the row as a whole: what it changed goes into the log like any row's.
        logWrittenChanges(PhoneEntry);
    }
    emit progressed();
    sendNextRequest();
}

QString BulkSession::refuseWrite(int entry)
{
    // Nothing prepared so far goes out, and a run still going ends here.
    m_requests.clearPending();
    m_extraRequests.clear();
    if (m_progress.isRunning())
        endRun(BulkStop::User);
    return rowRecord(entry).emptyMessage;
}

std::optional<QString> BulkSession::prepareRow(const RowTicks &ticks, int entry)
{
    if (!ticks.at(std::size_t(entry))) {
        // Takes off a request that an earlier list may have left pending. Returning nothing means
        // no objection, both here and for a row that was prepared.
        m_requests[entry].pending = false;
        return std::nullopt;
    }
    const QString &text = m_rows.at(std::size_t(entry));
    if (text.isEmpty())
        return refuseWrite(entry);
    m_requests[entry] = BulkRequest{writeCommand(entry, text), true};
    return std::nullopt;
}

std::optional<QString> BulkSession::prepareWrite(const RowTicks &ticks, const QList<BlockId> &extras)
{
    m_flags.comparing = false;
    m_extraRequests.clear();
    for (int entry = 1; entry < PhoneEntry; ++entry)
        if (std::optional<QString> problem = prepareRow(ticks, entry))
            return problem;

    m_phones.setPhoneWrite({}, m_phones.lastSentSlot());
    if (!ticks.at(std::size_t(PhoneEntry))) {
        m_requests[PhoneEntry].pending = false;
    } else {
        // A row without five whole records is refused: the controller would get empty or cut
        // numbers.
        const std::optional<QStringList> commands = phoneWriteCommands(m_rows.at(std::size_t(PhoneEntry)));
        if (!commands)
            return refuseWrite(PhoneEntry);
        m_requests[PhoneEntry] = BulkRequest{commands->constFirst(), true};
        // The list sends slot 1 itself; the chain sends the other four.
        m_phones.setPhoneWrite(*commands, 1, true);
    }

    for (int entry = PhoneEntry + 1; entry <= BulkRowCount; ++entry)
        if (std::optional<QString> problem = prepareRow(ticks, entry))
            return problem;
    m_requests[BulkEntryCount].pending = false;
    // The extra blocks after the rows, each with its tab's write command, sent as the view holds it
    // (the update block keeps its final CR). One that is empty is left out: a file saved before the
    // extra blocks were backed up restores its rows as before.
    for (const BlockRecord *extra : extraRecords()) {
        const QString text = m_extras.value(extra->id);
        if (extras.contains(extra->id) && !trimControl(text).isEmpty())
            m_extraRequests.append({extra->id, extra->tabWriteCommand(text)});
    }
    if (std::optional<QString> problem = rowsFitTheirBlocks()) {
        cancelWrite();
        return problem;
    }
    return std::nullopt;
}

std::optional<QString> BulkSession::rowsFitTheirBlocks() const
{
    // A row cut short (an interrupted copy, a hand edit) is refused before anything goes out.
    for (const int entry : m_requests.pendingEntries())
        if (std::optional<QString> problem = bulkRowProblem(entry, m_rows.at(std::size_t(entry))))
            return problem;
    for (const auto &request : m_extraRequests)
        if (std::optional<QString> problem = extraBlockProblem(request.first, m_extras.value(request.first)))
            return problem;
    return std::nullopt;
}

void BulkSession::cancelWrite()
{
    m_requests.clearPending();
    m_extraRequests.clear();
    m_phones.setPhoneWrite({}, 0);
}

// Sends what prepareWrite left pending; with an empty list the run starts and ends at once.
void BulkSession::startWrite()
{
    startRun(BulkRunKind::Write);
}

}  // namespace zent
