#pragma once
// The commands and answers that carry no settings block: the live state, the outputs, the clock,
// the version, the restarts and the update start; the controller's refusals; the input modules'
// answers; and the heads every controller command, controller answer and module command begins
// with. Together with the block catalogue, these are the only place a command head is written.
#include "blocks/blockrecord.h"

#include <QChar>
#include <QString>

namespace zent {

// Every controller command begins with ControllerCommandHead, every controller answer with
// ControllerAnswerHead, every input-module command (inside a controller command) with
// ModuleCommandHead and every module answer the controller passes on with ModuleAnswerHead.
inline constexpr char ControllerCommandHead[] = "!ZE";
inline constexpr char ControllerAnswerHead[] = "$ZE";
inline constexpr char ModuleCommandHead[] = "#VLK";
inline constexpr char ModuleAnswerHead[] = "$~";
// The letter a controller answers with when it refuses a command it does not know or allow ("Z"),
// and when the command reached it with a bad checksum ("K").
inline constexpr char RefusalLetter = 'Z';
inline constexpr char ChecksumReportLetter = 'K';

enum class LiveId : int {
    State,  // "!ZEST": the live state, polled by the channels tab
    Output,  // "!ZECW", the output 0 to 7 and 1 or 0: switch an output
    Clock,  // "!ZECD" and the date and time: set the controller's clock
    Version,  // "!ZESV": the version text
    UpdateStart,  // "!ZESJ": start the firmware update
    ResetTerminal,  // "!ZECQ": restart the controller's GSM terminal; its answer is not routed
    ChecksumReport,  // "K": the controller got a command with a bad checksum
    Refusal,  // "Z": the controller does not know or allow the command
    ResetDone,  // "I": a reset the data tab reports
    ModuleAnswer,  // "$~": an input module's answer
};
inline constexpr int LiveCount = static_cast<int>(LiveId::ModuleAnswer) + 1;

// The handler of the window an answer goes to.
enum class LiveRoute : int { None, State, Output, Version, Refused, ModuleAnswer };
inline constexpr int LiveRouteCount = static_cast<int>(LiveRoute::ModuleAnswer) + 1;

struct LiveRecord {
    LiveId id;
    QString command;  // the command the tool sends; empty for an answer it asks for with none
    QChar letter;  // position 5 of the answer (the module answers: none)
    TabId tab = TabId::None;  // the tab whose handler takes the answer
    LiveRoute route = LiveRoute::None;
    // The window's log line for the answer, red when error, and the data tab's; a data-tab run
    // that gets the answer ends after its line when endsBulkRun.
    QString confirmation;
    bool error = false;
    QString bulkConfirmation;
    bool endsBulkRun = false;
};

const LiveRecord &liveRecord(LiveId id);
// The live records in LiveId order.
const QList<LiveRecord> &liveRecords();
// The command of a live record ("!ZEST").
inline const QString &liveCommand(LiveId id)
{
    return liveRecord(id).command;
}

// The words logged for an answer whose checksum does not match: the tool's own finding and the
// controller's report of one are worded alike.
inline const QString &checksumMismatchText()
{
    return liveRecord(LiveId::ChecksumReport).confirmation;
}

}  // namespace zent
