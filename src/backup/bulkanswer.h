#pragma once
// What a data-tab run does with one checked answer, as the catalogue classifies it among the rows:
// which row it fills, which confirmation it logs, and how the run goes on.
#include "blocks/blockrecord.h"

#include <QString>
#include <optional>

namespace zent {

enum class BulkThen {
    Next,  // send the next pending request
    End,  // the run ends here
    PhoneChain,  // a phone slot confirmation: the phone write chain goes on
};

struct BulkAnswer {
    int entry = 0;  // the row the block is filed into (0: none)
    QString block;  // the block text for that row
    QString logLine;  // the blue confirmation to log (empty: none)
    BulkThen then = BulkThen::Next;
};

// answer: the answer text from "$" on, its checksum already checked and removed.
BulkAnswer bulkAnswer(const QString &answer);

// The same for the answer to an extra block's command (the TCP server, the update server, the limited
// alarm mode), which the rows' scope would take for a row sharing its letter: the block (filed at
// entryOf(id)) or its confirmation (the data tab's line, else the tab's), an answer that ends a run
// as for a row, and nothing otherwise. written: the text a write run sent, by which a block whose
// write is answered as a read (writeEchoed) is confirmed.
BulkAnswer extraBulkAnswer(const QString &answer, BlockId id,
                           const std::optional<QString> &written = std::nullopt);

// What a classified answer means for the row a run waits on.
enum class RowVerdict {
    Done,  // the row's block was filed (read) or confirmed (write)
    Pending,  // a phone slot was confirmed: the row is done when the chain confirms its fifth slot
    Missed,  // the answer is not the row's: the controller did not give or did not take the block
};
RowVerdict rowVerdict(const BulkAnswer &taken, int entry, bool write);

// The collected text with every secret it carries (link/secretmarkers.h: the value of every "<pass>"
// tag and every "password=" pair, in any case) replaced by "***", for logging an answer that failed
// its checksum without showing the FTP or the APN password.
QString maskPassword(const QString &collected);

}  // namespace zent
