#include "link/dispatcher.h"

#include "blocks/answerclass.h"
#include "link/statustext.h"

namespace zent {

namespace {

void call(const AnswerRoutes::Handler &handler, const QString &answer)
{
    if (handler)
        handler(answer);
}

void showVersion(QString answer, const AnswerRoutes &routes, const LogFn &log)
{
    if (answer.endsWith(QChar(0)))
        answer.chop(1);
    log(statusText[StatusId::Version], Colors::Blue);
    const QString version = answer.mid(5);
    if (!version.isEmpty())
        log(version, Colors::Blue);
    call(routes.liveHandler(LiveRoute::Version), version);
}

// A block's answer: a read's goes to the block's tab; a write's goes there too where the record
// says so, and its confirmation is logged after the handler has run.
void routeBlock(const QString &answer, const AnswerClass &taken, const AnswerRoutes &routes, const LogFn &log)
{
    const BlockRecord &record = *taken.block;
    const AnswerRoutes::BlockHandler &handler = routes.block(record.id);
    if ((!taken.confirmation || record.confirmationToTab) && handler)
        handler(answer, taken.confirmation);
    if (taken.confirmation && !record.confirmation.isEmpty())
        log(record.confirmation, Colors::Blue);
}

// An answer of no block: its line in the log, then its handler.
void routeLive(const QString &answer, const LiveRecord &live, const AnswerRoutes &routes, const LogFn &log)
{
    if (live.route == LiveRoute::Version) {
        showVersion(answer, routes, log);
        return;
    }
    if (!live.confirmation.isEmpty())
        log(live.confirmation, live.error ? Colors::Red : Colors::Blue);
    if (live.route != LiveRoute::None)
        call(routes.liveHandler(live.route), answer);
}

}  // namespace

void routeAnswer(const QString &answer, const AnswerRoutes &routes, const LogFn &log)
{
    const AnswerClass taken = classifyAnswer(answer);
    // Every module answer goes to the module handler, which reads its letters itself.
    if (taken.live && taken.live->id == LiveId::ModuleAnswer)
        call(routes.liveHandler(LiveRoute::ModuleAnswer), answer);
    else if (taken.block)
        routeBlock(answer, taken, routes, log);
    else if (taken.live)
        routeLive(answer, *taken.live, routes, log);
    // Anything else (a letter without handler, a parameter answer without a code) is ignored.
}

void dispatchAnswer(const ReceivedAnswer &answer, const AnswerRoutes &routes, const LogFn &log)
{
    if (!answer.text) {
        log(checksumMismatchText(), Colors::Red);
        return;
    }
    routeAnswer(*answer.text, routes, log);
}

}  // namespace zent
