#include "backup/bulksession.h"
#include "blocks/liverecords.h"

#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "link/statustext.h"
#include "settings/phonewritechain.h"

namespace zent {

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
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        emit rowMarked(entry, false);
    m_differing.clear();
}

void BulkSession::startRead(const RowTicks &ticks)
{
    startCollecting(ticks, BulkRunKind::Read);
}

void BulkSession::startCompare(const RowTicks &ticks)
{
    // The rows keep their texts: they are what the controller's blocks are compared with.
    startCollecting(ticks, BulkRunKind::Compare);
}

void BulkSession::startCollecting(const RowTicks &ticks, BulkRunKind kind)
{
    m_flags.comparing = kind == BulkRunKind::Compare;
    m_requests.fillReadRequests();
    m_requests.markTicked(ticks);
    startRun(kind);
}

void BulkSession::sendNextRequest()
{
    const int entry = m_requests.takeNextEntry();
    if (entry > 0 && !m_line.isOpen()) {
        // A run on a closed port would wait for ever: it ends at once and says so.
        m_progress.sending(entry);
        endRun(BulkStop::PortClosed);
        return;
    }
    if (entry > 0) {
        m_progress.sending(entry);
        m_line.send(m_requests[entry].command, CommandOrigin::Bulk);
        return;
    }
    endRun(BulkStop::None);
}

void BulkSession::startRun(BulkRunKind kind)
{
    m_progress.begin(kind, m_requests.pendingEntries());
    m_differing.clear();
    m_controller = {};
    emit runningChanged(true);
    sendNextRequest();
}

void BulkSession::endRun(BulkStop why)
{
    m_lastStop = why;
    m_requests.clearPending();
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
    if (compare)
        emit logLine(BackupTexts::BlocksDiffer.arg(m_differing.size()),
                     m_differing.isEmpty() ? Colors::Blue : Colors::Red);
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
    const BulkAnswer taken = bulkAnswer(*answer.text);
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
    for (const QString &line : m_known.written(entry, m_rows.at(std::size_t(entry))))
        emit logLine(line, Colors::Black);
}

void BulkSession::fileBlock(int entry, const QString &block)
{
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
    if (m_progress.isRunning())
        endRun(BulkStop::User);
    return rowRecord(entry).emptyMessage;
}

std::optional<QString> BulkSession::prepareRow(const RowTicks &ticks, int entry)
{
    if (!ticks.at(std::size_t(entry))) {
        m_requests[entry].pending = false;
        return std::nullopt;
    }
    const QString &text = m_rows.at(std::size_t(entry));
    if (text.isEmpty())
        return refuseWrite(entry);
    m_requests[entry] = BulkRequest{writeCommand(entry, text), true};
    return std::nullopt;
}

std::optional<QString> BulkSession::prepareWrite(const RowTicks &ticks)
{
    m_flags.comparing = false;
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
    return std::nullopt;
}

void BulkSession::cancelWrite()
{
    m_requests.clearPending();
    m_phones.setPhoneWrite({}, 0);
}

void BulkSession::startWrite()
{
    startRun(BulkRunKind::Write);
}

}  // namespace zent
