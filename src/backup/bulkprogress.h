#pragma once
// What a bulk run has done so far: which blocks it holds, which one is on the line, and which
// were done, refused or never reached. Decides nothing on the line; the data tab asks it what to
// show and say.
#include "blocks/blockcatalogue.h"

#include <QList>
#include <QString>

namespace zent {

// A run's blocks are numbered by entry: a row by its entry (1 to BulkRowCount), an extra block a
// window run holds after the rows (the TCP server, the update server) by entryOf(its id), which lies
// past the rows (the request list's spare entry is never a run's).
inline bool isRowEntry(int entry)
{
    return entry >= 1 && entry <= BulkRowCount;
}
// The block of a run's entry, a row or an extra block.
const BlockRecord &entryRecord(int entry);

enum class BulkRunKind { Read, Compare, Write };

// Why a run ended before its last block.
enum class BulkStop {
    None,  // it went to its end
    NoAnswer,  // the no-answer warning gave up, or what came back was no answer
    Checksum,  // an answer failed its checksum
    ModuleAbsent,  // an input module reported that it is absent
    TimeSet,  // a date/time confirmation came in the middle of the run
    PortClosed,  // the port was closed or the device lost
    User,  // the engineer pressed «Стоп»
};

class BulkProgress {
public:
    void begin(BulkRunKind kind, const QList<int> &entries);
    bool isRunning() const { return m_running; }
    BulkRunKind kind() const { return m_kind; }

    // The block whose command is on the line (0: none).
    int current() const { return m_current; }
    void sending(int entry) { m_current = entry; }
    // The block on the line was done (read, compared or confirmed) or refused.
    void done();
    void refused();

    int total() const { return int(m_entries.size()); }
    int doneCount() const { return int(m_done.size()); }
    const QList<int> &doneEntries() const { return m_done; }
    const QList<int> &refusedEntries() const { return m_refused; }
    // The blocks neither done nor refused (empty after a run that went to its end).
    QList<int> notReached() const;

    // Ends the run; the message for the engineer, empty when every block was done.
    QString end(BulkStop why);

private:
    bool m_running = false;
    BulkRunKind m_kind = BulkRunKind::Read;
    QList<int> m_entries;
    QList<int> m_done;
    QList<int> m_refused;
    int m_current = 0;
};

// The captions of the entries, joined for a message.
QString bulkCaptions(const QList<int> &entries);

}  // namespace zent
