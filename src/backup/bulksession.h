#pragma once
// The bulk engine: the 21 rows, the request list, and a run that reads, compares or writes them
// block by block over the link, the phone row through the phone write chain; a run may hold extra
// blocks too (the TCP server, the update server), each read and written after the rows with its
// tab's own command. The data tab and the command line are views over it: they hand in the ticks
// and the engineer's texts, and show the rows, marks, log lines and end message it reports. An extra
// block is reported as the row at its entry (entryRecord, backup/bulkprogress.h).
#include "backup/bulkflags.h"
#include "backup/bulklist.h"
#include "backup/bulkprogress.h"
#include "backup/knownblocks.h"
#include "backup/settingsfile.h"
#include "link/answerframe.h"
#include "link/colorref.h"
#include "link/commandsink.h"

#include <QObject>
#include <optional>
#include <utility>

namespace zent {

class PhoneWriteChain;
struct BulkAnswer;

class BulkSession : public QObject {
    Q_OBJECT
public:
    BulkSession(CommandSink &line, PhoneWriteChain &phones, QObject *parent = nullptr);

    BulkFlags &flags() { return m_flags; }
    bool isRunning() const { return m_progress.isRunning(); }
    // Why the last run ended (None: it went to its end).
    BulkStop lastStop() const { return m_lastStop; }
    const BulkProgress &progress() const { return m_progress; }

    // The rows by entry (index 0 unused).
    const RowTexts &rows() const { return m_rows; }
    // The engineer's text of a row, as the view holds it; nothing is reported back.
    void setRow(int entry, const QString &text);
    // Rows loaded from a settings file: each is reported, and none counts as unread any more.
    void loadRows(const RowTexts &rows);
    // Empties the rows and the extra blocks and takes away their marks.
    void clearRows();
    // The extra blocks' texts as the view holds them (a block missing is empty).
    const ExtraTexts &extras() const { return m_extras; }
    // The engineer's text of an extra block; nothing is reported back.
    void setExtra(BlockId id, const QString &text);
    // The extra blocks a settings file brought: each extra block is reported (one the file does not
    // hold as empty).
    void loadExtras(const ExtraTexts &extras);
    // Rows the last read did not fill (not reached or not given).
    const QList<int> &unread() const { return m_unread; }
    // After a compare: the rows that differed, and the controller's block of each compared row.
    const QList<int> &differing() const { return m_differing; }
    // After a compare: the extra blocks that differed.
    const QList<BlockId> &differingExtras() const { return m_differingExtras; }
    // What the runs and the window's own writes know of the controller's blocks.
    KnownBlocks &knownBlocks() { return m_known; }
    // The controller's block of a compared row or extra block (by its entry) as the last run read it.
    QString controllerBlock(int entry) const;
    // The controller's extra blocks the last read or compare brought.
    const ExtraTexts &controllerExtras() const { return m_controllerExtras; }

    // Reads the ticked rows' blocks into the rows, then the extra blocks named.
    void startRead(const RowTicks &ticks, const QList<BlockId> &extras = {});
    // Reads the ticked rows' blocks (and the extra blocks named) and compares them with the rows
    // (and the extra blocks' texts), which keep their texts.
    void startCompare(const RowTicks &ticks, const QList<BlockId> &extras = {});
    // Prepares a write of the ticked rows and the extra blocks named: the message to show when one
    // is empty or does not fit its block (nothing is sent then); nothing when the write may start.
    std::optional<QString> prepareWrite(const RowTicks &ticks, const QList<BlockId> &extras = {});
    // The blocks a prepared write would send.
    qsizetype pendingCount() const { return m_requests.pendingEntries().size() + m_extraRequests.size(); }
    void startWrite();
    // The engineer declined a prepared write: nothing of it goes out.
    void cancelWrite();

    // A received answer to a command of the run.
    void answer(const ReceivedAnswer &answer);
    // The command on the line got no answer the run could take.
    void unanswered();
    // The port was closed or lost: a run still going ends.
    void portClosed();
    // «Стоп»: the run ends.
    void stop();

signals:
    void logLine(const QString &text, ColorRef color);
    void rowChanged(int entry, const QString &text);
    // Red for a row that differed in a compare; false also takes away a problem mark.
    void rowMarked(int entry, bool marked);
    // A run's mark: a block not reached, or (refused) one the controller refused or did not give.
    void rowProblem(int entry, const QString &tooltip, bool refused);
    void runningChanged(bool running);
    // One more block done or refused.
    void progressed();
    // A compare run ended (however it ended): differing() holds the blocks that differed.
    void compared();
    // The run ended; message is empty when every block was done.
    void runEnded(const QString &message);

private:
    void fillRow(int entry, const QString &text);
    // Puts the ticked rows' read requests on the list and starts a read or compare run.
    void startCollecting(const RowTicks &ticks, const QList<BlockId> &extras, BulkRunKind kind);
    // The next pending entry: a row's first, then an extra block's; 0 when none is left.
    int takeNextEntry(QString *command);
    // A block the run read into the extra block at its entry (filed, or compared with its text).
    void fileExtra(int entry, const QString &block);
    // The run's entries: the pending rows', then the extra blocks'.
    QList<int> pendingEntries() const;
    void sendNextRequest();
    void startRun(BulkRunKind kind);
    void endRun(BulkStop why);
    void countAnswer(const BulkAnswer &taken);
    void fileBlock(int entry, const QString &block);
    // A write of the entry's row was confirmed: the fields it changed go into the log.
    void logWrittenChanges(int entry);
    void phonesWrittenInBulk();
    // A ticked row without data: nothing of the list goes out, a run still going ends.
    QString refuseWrite(int entry);
    // The write command of one row, or the message when the row is ticked and empty.
    std::optional<QString> prepareRow(const RowTicks &ticks, int entry);
    std::optional<QString> rowsFitTheirBlocks() const;

    CommandSink &m_line;
    PhoneWriteChain &m_phones;
    BulkFlags m_flags;
    BulkList m_requests;
    BulkProgress m_progress;
    BulkStop m_lastStop = BulkStop::None;
    RowTexts m_rows;
    RowTexts m_controller;
    QList<int> m_unread;
    QList<int> m_differing;
    // The extra blocks: the view's texts, the run's commands still to go (after the rows'), what the
    // controller gave and which differed in a compare.
    ExtraTexts m_extras;
    QList<std::pair<BlockId, QString>> m_extraRequests;
    ExtraTexts m_controllerExtras;
    QList<BlockId> m_differingExtras;
    // The controller's blocks as last read, compared or written in this run of the program: what a
    // write's log lines say the fields changed from. Forgotten when the port closes.
    KnownBlocks m_known;
};

}  // namespace zent
