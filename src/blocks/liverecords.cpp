/*
 * Holds the table of commands and answers that carry no settings block, and finds a record by
 * using its LiveId as the index. The table is made in two passes: rows with the command, letter,
 * tab and route, then log texts and flags for the few records that have them. It is built on the
 * first call and stays constant, so the references handed out remain valid while the program runs.
 */
#include "blocks/liverecords.h"

namespace zent {

namespace {

LiveRecord live(LiveId id, const char *command, char letter, TabId tab, LiveRoute route)
{
    LiveRecord record;
    record.id = id;
    record.command = QLatin1String(command);
    // A letter of 0 becomes a null QChar, as the module answers' record has it.
    record.letter = letter ? QLatin1Char(letter) : QChar();
    record.tab = tab;
    record.route = route;
    return record;
}

QList<LiveRecord> makeTable()
{
    // The rows have to stand in LiveId order: the assignments below and liveRecord index by the
    // enum's value, so a misplaced row would answer for another id.
    QList<LiveRecord> table{
        live(LiveId::State, "!ZEST", 'T', TabId::Channels, LiveRoute::State),
        live(LiveId::Output, "!ZECW", 'W', TabId::Channels, LiveRoute::Output),
        live(LiveId::Clock, "!ZECD", 'D', TabId::None, LiveRoute::None),
        live(LiveId::Version, "!ZESV", 'V', TabId::None, LiveRoute::Version),
        live(LiveId::UpdateStart, "!ZESJ", 'J', TabId::None, LiveRoute::None),
        live(LiveId::ResetTerminal, "!ZECQ", 'Q', TabId::None, LiveRoute::None),
        live(LiveId::ChecksumReport, "", ChecksumReportLetter, TabId::None, LiveRoute::Refused),
        live(LiveId::Refusal, "", RefusalLetter, TabId::None, LiveRoute::Refused),
        live(LiveId::ResetDone, "", 'I', TabId::None, LiveRoute::None),
        live(LiveId::ModuleAnswer, "", 0, TabId::Channels, LiveRoute::ModuleAnswer),
    };
    LiveRecord &clock = table[int(LiveId::Clock)];
    clock.confirmation = QStringLiteral("Дата и время установлены");
    clock.bulkConfirmation = QStringLiteral("Время установлено");
    // The clock set from the channels tab in the middle of a run ends the run.
    clock.endsBulkRun = true;
    table[int(LiveId::UpdateStart)].confirmation = QStringLiteral("Обновить прошивку ЗЕНТ");
    LiveRecord &checksum = table[int(LiveId::ChecksumReport)];
    // The same text the tool logs for an answer that fails its own check.
    checksum.confirmation = QStringLiteral("Несовпадение контрольной суммы");
    checksum.error = true;
    LiveRecord &refusal = table[int(LiveId::Refusal)];
    refusal.confirmation = QStringLiteral("Несуществующая или запрещённая команда");
    refusal.error = true;
    table[int(LiveId::ResetDone)].bulkConfirmation = QStringLiteral("Команда сброс");
    return table;
}

}  // namespace

const QList<LiveRecord> &liveRecords()
{
    static const QList<LiveRecord> table = makeTable();
    return table;
}

const LiveRecord &liveRecord(LiveId id)
{
    return liveRecords().at(int(id));
}

}  // namespace zent
