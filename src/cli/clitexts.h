#pragma once
// The command line's own texts. Port errors and the end of a bulk run use the window's texts.
#include <QString>

namespace CliTexts {
inline const QString Description = QStringLiteral(
    "Backs up, compares and restores the settings blocks of a ZENT controller, sets its clock\n"
    "and reads its state, without a window.\n"
    "\n"
    "Commands:\n"
    "  ports                              serial ports with description, manufacturer, USB ids\n"
    "  blocks                             the block names --blocks accepts\n"
    "  version --port PORT                the controller's version text\n"
    "  backup  --port PORT FILE           read the blocks and save them into FILE\n"
    "  compare --port PORT FILE           compare the controller's blocks with FILE\n"
    "  restore --port PORT FILE --yes     write the blocks of FILE to the controller\n"
    "  clock   --port PORT                set the controller's clock from this computer's\n"
    "  state   --port PORT                one state answer, decoded\n"
    "  show    --port PORT                every field of the blocks, as KEY = VALUE\n"
    "  set     --port PORT KEY=VALUE...   change fields with the tabs' checks\n"
    "  report  --port PORT OUT            a station report, OUT.pdf or OUT.html; with\n"
    "          [--against FILE]           --against the fields that differ from FILE marked\n"
    "\n"
    "PORT is a serial port (/dev/ttyUSB0, COM3), a serial port behind a server on the network\n"
    "(tcp:HOST:PORT raw bytes, rfc2217:HOST:PORT Telnet with the far port set to 9600 8N1; also\n"
    "tcp://, socket://, rfc2217://; IPv6 as [::1]:2000), file:PATH (a settings file answering as\n"
    "the controller: every block is read from it and written into it at once; state and clock are\n"
    "refused; restore creates a missing file) or demo (the built-in demo controller).\n"
    "\n"
    "Exit codes:\n"
    "  0  done: every block read, written or equal\n"
    "  1  compare found blocks that differ\n"
    "  2  the command line was wrong, restore lacked --yes, or set refused a value\n"
    "  3  the port could not be used, or the controller did not answer or refused\n"
    "  4  the settings file could not be read or saved (a file: port's file included)");
inline const QString NoAnswer = QStringLiteral("Нет ответа от ЗЕНТ");
inline const QString BadChecksum = QStringLiteral("Несовпадение контрольной суммы");
inline const QString TimedOut = QStringLiteral("no answer within %1 s");
inline const QString UnknownCommand = QStringLiteral("unknown command: %1");
inline const QString NoCommand = QStringLiteral("no command given; see --help");
inline const QString NeedsPort = QStringLiteral("%1 needs --port PORT");
inline const QString NeedsFile = QStringLiteral("%1 needs a FILE");
inline const QString UnknownBlock = QStringLiteral("unknown block name: %1 (see: progzent-cli blocks)");
// %1: the longest time taken.
inline const QString BadTimeout = QStringLiteral("--timeout needs a whole number of seconds from 1 to %1");
// %1: the number of blocks with its noun ("1 block", "21 blocks").
inline const QString NeedsYes =
    QStringLiteral("nothing written: restore changes the controller's settings; add --yes to write %1");
inline const QString Refused = QStringLiteral("the controller refused: %1");
// An extra block (%1: its name) the controller did not give or confirm (%2: why).
inline const QString ExtraNotRead = QStringLiteral("%1: not read (%2)");
inline const QString ExtraMissing = QStringLiteral("%1: the file holds no such block");
inline const QString ExtraNotWritten = QStringLiteral("%1: not written (%2)");
inline const QString ClockSet = QStringLiteral("clock set to %1");
inline const QString ClockRefused = QStringLiteral("the controller did not confirm the clock");
inline const QString Saved = QStringLiteral("%1: %2 saved");  // %1: the file, %2: the blocks
inline const QString Written = QStringLiteral("%1: %2 written");  // %1: the file, %2: the blocks
inline const QString AllEqual = QStringLiteral("%1 equal");  // %1: the blocks compared
// A block that differs: %1 its name, %2 the file's text, %3 the controller's.
inline const QString Differs = QStringLiteral("%1: file \"%2\" controller \"%3\"");

// report: %1 the blocks that differ, %2 the file compared with.
inline const QString ReportDiffers = QStringLiteral("; %1 differ from %2");

// show and set.
inline const QString SetNeedsAssignments = QStringLiteral("set needs at least one KEY=VALUE");
// %1: the field's key, %2: its value, %3: its label (and what the value means).
inline const QString FieldLine = QStringLiteral("%1 = %2  # %3");
// A block the file does not hold or the controller did not give (%1: its name).
inline const QString BlockNotRead = QStringLiteral("# %1: no fields (block empty or not readable)");
// %1: the key, %2 the value before, %3 the value after.
inline const QString Change = QStringLiteral("%1: %2 → %3");
inline const QString NoChange = QStringLiteral("nothing to change");
inline const QString DryRun = QStringLiteral("(dry run: nothing written)");
inline const QString ReadBackDiffers =
    QStringLiteral("%1: the controller's block read back differs from the one written");
// compare: a differing field, %1 its key, %2 its label, %3 the file's value, %4 the controller's.
inline const QString FieldDiffers = QStringLiteral("%1 (%2): file \"%3\" controller \"%4\"");

// The number and "block" or "blocks": "1 block", "21 blocks".
inline QString blockCount(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" block") : QStringLiteral(" blocks"));
}
}  // namespace CliTexts
