#pragma once
// The controller's blocks as this run of the program last saw them (read, compared or written),
// so that a write can log the fields it changed, old → new; and the watch on the window's own
// writes (a tab's «Записать», a module row written from «Каналы», a phone slot sent outside a bulk
// run) that logs them when the
// controller confirms.
#include "backup/bulklist.h"
#include "blocks/answerclass.h"
#include "blocks/blockcatalogue.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace zent {

class KnownBlocks {
public:
    // The entry's block as the controller holds it (trimmed as a write trims it): a row's, or an
    // extra block's at its entry (entryRecord, backup/bulkprogress.h).
    void remember(int entry, const QString &text);
    // A write of text to the entry was confirmed: the log lines of the fields it changed (nothing
    // when the block was not known before), and text is remembered.
    QStringList written(int entry, const QString &text);
    // The entry's block as last seen; nothing when this run has not seen it.
    std::optional<QString> text(int entry) const;
    // The port closed: another controller may answer next.
    void forget() { m_known.clear(); }

private:
    std::map<int, QString> m_known;
};

// The data-tab row a window command writes, with the block text it carries: a controller row
// written by one command (not the phones), or an input module's row written by the module command
// that carries its inner write. Nothing for another command.
struct WrittenBlock {
    int entry = 0;
    QString text;
};
std::optional<WrittenBlock> writtenBlock(const QString &command);

// Watches the window's commands and answers: remembers each block an answer brings, and when a
// write's confirmation comes, gives the log lines of what it changed. A phone slot's confirmation
// puts the slot's record into the known phone row and gives what that slot changed.
class WriteWatch {
public:
    explicit WriteWatch(KnownBlocks &known) : m_known(known) {}
    void commandSent(const QString &command);
    // answer: the answer text from "$" on, checked; the log lines to show.
    QStringList answered(const QString &answer);

private:
    KnownBlocks &m_known;
    // A phone slot's write sent and not yet confirmed.
    struct PendingSlot {
        int slot = 0;
        QString record;
    };
    QStringList slotConfirmed();
    // An answer that brings or confirms an extra block (the TCP server, the update server, the limited
    // alarm mode), which the rows' scope would take for a row sharing its letter.
    QStringList extraAnswered(const AnswerClass &taken);

    // The text of each row's write sent and not yet confirmed, by entry.
    std::map<int, QString> m_pending;
    // The same for the extra blocks, by block.
    std::map<BlockId, QString> m_pendingExtras;
    std::optional<PendingSlot> m_phoneSlot;
};

}  // namespace zent
