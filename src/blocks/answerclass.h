#pragma once
// What an answer of the controller is, worked out once from the catalogue: the block it brings or
// confirms, or the answer of no block it is (the live state, a refusal, a module's answer). The
// window's routing and the data tab's runs both read answers through it.
#include "blocks/blockrecord.h"
#include "blocks/liverecords.h"

#include <QString>

namespace zent {

// The blocks an answer is looked for among: every block (the window), or only the data tab's rows
// (a data-tab run, which knows no other block: an answer with another block's tag is taken by the
// row that shares its letter, and a module answer no row takes is read by its fifth character).
enum class AnswerScope { AllBlocks, DataRows };

struct AnswerClass {
    // The block the answer brings (a read's answer) or confirms (a write's); null for none.
    const BlockRecord *block = nullptr;
    bool confirmation = false;
    // The answer that carries no block, or the module answer a block's may be: null for none.
    const LiveRecord *live = nullptr;
    // A module's short status answer "N": the module is absent.
    bool moduleAbsent = false;
    // The block's text: the answer after its head (a module's after its sixth character, the
    // module's checksum and the CR after it removed; a parameter's after its code).
    QString blockText;
};

// answer: from its "$" on, the controller's checksum already checked and removed.
AnswerClass classifyAnswer(const QString &answer, AnswerScope scope = AnswerScope::AllBlocks);

// Whether taken, the answer to a write of text to record, confirms it: the write's own confirmation,
// or, for a block whose write is answered as its read is (writeEchoed), the block given back with
// the values written. Another block's answer, another value or none confirms nothing.
bool confirmsWrite(const AnswerClass &taken, const BlockRecord &record, const QString &text);

// What an answer to this command begins with: "$" in place of "!" and the command's next four
// characters ("!ZESc" gives "$ZESc", "!ZECf<ftp>" "$ZECf"), with the three-digit code of a parameter
// command ("!ZEX257" gives "$ZEX257") and, for an input-module command ("!#VLK000u1…"), "$~", the
// module and its letter ("$~000u"). Empty when the text is no such command (the identification
// reply) or when an answer with that head could be a refusal ("Z", "K").
QString answerHead(const QString &command);

}  // namespace zent
