#pragma once
// The bulk collector's decision for one checked answer: which row it fills, which confirmation it
// logs, and how the run goes on.
#include <QString>
#include <optional>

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
BulkAnswer classifyBulkAnswer(const QString &answer);

// The collected text with the value of every "<pass>" tag and every "password=" pair hidden, for
// logging an answer that failed its checksum without showing the FTP or the APN password.
QString maskPassword(const QString &collected);
