// Fuzz target: a receive buffer as the controller might send it, framed into answers at their
// verified line ends, then each cut, checked and routed.
#include "blocks/blockcatalogue.h"
#include "link/answerframe.h"
#include "link/answerframer.h"
#include "link/dispatcher.h"
#include "link/wiretext.h"

#include <cstddef>
#include <cstdint>

using namespace zent;

namespace {

// The framer's pieces put back together are the buffer; every piece but the last ends at an LF
// whose line passes its checksum, and the last one does exactly when the framer calls the buffer
// complete; bytes fed in two chunks are cut the same.
QList<QByteArray> checkedFraming(const QByteArray &bytes)
{
    QList<QByteArray> pieces = splitAnswers(bytes);
    if (pieces.join() != bytes)
        __builtin_trap();
    // An answer's piece: its line checks, it holds an answer head, and it is no handshake text.
    const auto verified = [](const QByteArray &piece) {
        const bool answer = piece.contains("$ZE") || piece.contains("$~");
        const bool handshake = piece.contains("at+gmm") || piece.contains("$PZENT");
        return piece.endsWith('\n') && answer && !handshake
            && checkedAnswer(cutAnswer(fromWire(piece))).has_value();
    };
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        if (!verified(pieces.at(i)))
            __builtin_trap();
    AnswerFramer framer;
    const qsizetype at = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0)) % bytes.size();
    framer.append(bytes.left(at));
    framer.append(bytes.mid(at));
    if (framer.isComplete() != (!pieces.isEmpty() && verified(pieces.constLast())))
        __builtin_trap();
    const QList<AnswerFramer::Piece> taken = framer.take();
    if (taken.size() != pieces.size())
        __builtin_trap();
    // Each piece comes cut and checked as its bytes cut and check.
    for (qsizetype i = 0; i < taken.size(); ++i) {
        const QString cut = cutAnswer(fromWire(pieces.at(i)));
        if (taken.at(i).bytes != pieces.at(i) || fromWire(taken.at(i).line) != cut
            || taken.at(i).verified != checkedAnswer(cut).has_value())
            __builtin_trap();
    }
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> pieces = checkedFraming(bytes);
    const QString buffer = fromWire(bytes);
    int calls = 0;
    AnswerRoutes routes;
    // A handler gets the checked answer: from its "$" on, without the LF that ended it.
    const auto count = [&calls](const QString &answer) {
        ++calls;
        if (!answer.startsWith(QLatin1Char('$')) || answer.contains(QLatin1Char('\n')))
            __builtin_trap();
    };
    for (const BlockRecord *record : blockRecords())
        routes.onBlock(record->id, [&count](const QString &answer, bool) { count(answer); });
    for (const LiveRoute route :
         {LiveRoute::ModuleAnswer, LiveRoute::State, LiveRoute::Output, LiveRoute::Refused})
        routes.onLive(route, count);
    routes.onLive(LiveRoute::Version, [&calls](const QString &) { ++calls; });  // the version text alone
    dispatchAnswer(receivedAnswer(buffer), routes, [](const QString &, ColorRef) {});
    // Whatever the bytes, an answer that passed the check goes to at most one handler.
    if (calls > 1)
        __builtin_trap();
    // The same holds for each framed piece on its own.
    for (const QByteArray &piece : pieces) {
        calls = 0;
        dispatchAnswer(receivedAnswer(fromWire(piece)), routes, [](const QString &, ColorRef) {});
        if (calls > 1)
            __builtin_trap();
    }
    return 0;
}
