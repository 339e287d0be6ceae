/*
 * Holds the table that defines the program's commands and gives access to it as a whole or by
 * name. One row carries both what is needed to run a command (its requirements and its function)
 * and what CliHelp prints about it, so the two are kept side by side. The rows are constant and
 * last for the whole run; callers get views of them or pointers to them, not copies.
 */
#include "cli/commandtable.h"

#include "cli/clicommands.h"

#include <QCoreApplication>
#include <array>

namespace {

// The fields are filled by position, so the order of the four flags matters: GUI, port, file,
// arguments. For set they read false, true, false, true. The flags are not derived from the
// synopsis, so a change to one needs the matching change to the other. The option names must be
// the long names in CliOptions, without dashes or blanks around the commas, or the help leaves
// them out. The row count is fixed: a new command has to raise it, and a count too high would
// leave rows with null names. General help lists the commands in this order.
const std::array<CliCommand, 12> Commands{{
    {"ports", "", QT_TRANSLATE_NOOP("CliHelp", "the serial ports with description, manufacturer and USB ids"),
     "", "json", "ports", false, false, false, false, runPorts},
    {"blocks", "", QT_TRANSLATE_NOOP("CliHelp", "the block names --blocks takes, with their captions"), "",
     "json", "blocks", false, false, false, false, runBlocks},
    {"version", "--port PORT", QT_TRANSLATE_NOOP("CliHelp", "the controller's version text"), "",
     "port,json,timeout", "version --port /dev/ttyUSB0", false, true, false, false, runVersion},
    {"backup", "--port PORT FILE", QT_TRANSLATE_NOOP("CliHelp", "read the blocks and save them into FILE"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "FILE is saved as the window saves a settings file: only when every block was read, "
                       "and only when it is missing, empty or a settings file (checked before the "
                       "controller is asked)."),
     "port,blocks,json,timeout", "backup --port /dev/ttyUSB0 station.ini", false, true, true, false,
     runBackup},
    {"compare", "--port PORT FILE", QT_TRANSLATE_NOOP("CliHelp", "compare the controller's blocks with FILE"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Compares as «Сравнить» on «Данные» does and prints a line for each field that "
                       "differs: its key, its label and both values (passwords hidden); the whole texts "
                       "where a block cannot be taken apart. Exit code 1 when something differs."),
     "port,blocks,json,timeout", "compare --port /dev/ttyUSB0 station.ini --blocks ftp,phones", false, true,
     true, false, runCompare},
    {"restore", "--port PORT FILE --yes",
     QT_TRANSLATE_NOOP("CliHelp", "write the blocks of FILE to the controller"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Writes as «Записать» on «Данные» does, after the same row checks; without --yes "
                       "nothing is written (exit code 2). On a file: port the file is filled (made when "
                       "missing) and each field changed is listed."),
     "port,blocks,yes,json,timeout", "restore --port /dev/ttyUSB0 station.ini --blocks ftp,phones --yes",
     false, true, true, false, runRestore},
    {"clock", "--port PORT", QT_TRANSLATE_NOOP("CliHelp", "set the controller's clock from this computer's"),
     "", "port,json,timeout", "clock --port /dev/ttyUSB0", false, true, false, false, runClock},
    {"state", "--port PORT", QT_TRANSLATE_NOOP("CliHelp", "one state answer, decoded"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Prints the controller's clock, the guard and power indicators (green or red) and "
                       "the inputs: the analog channels of module 000 with their state, the discrete "
                       "inputs of both modules."),
     "port,json,timeout", "state --port /dev/ttyUSB0", false, true, false, false, runState},
    {"show", "--port PORT", QT_TRANSLATE_NOOP("CliHelp", "every field of the blocks, as KEY = VALUE"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "One line a field: KEY = VALUE  # label. A choice is shown by its text and its "
                       "code, «4 - 20 мА (2)»; a password as *** unless --show-secrets is given."),
     "port,blocks,show-secrets,json,timeout", "show --port demo --blocks ftp,period", false, true, false,
     false, runShow},
    {"set", "--port PORT KEY=VALUE...",
     QT_TRANSLATE_NOOP("CliHelp", "change fields by key with the tabs' checks"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Reads the blocks the keys belong to, applies the values with the tabs' checks, "
                       "writes only the blocks that changed, reads them back and prints each change. A "
                       "choice takes its code or its text. A refused value ends the command with exit "
                       "code 2 and nothing written."),
     "port,dry-run,json,timeout", "set --port /dev/ttyUSB0 ftp.server=10.0.0.7 period.seconds=60", false,
     true, false, true, runSet},
    {"report", "--port PORT OUT", QT_TRANSLATE_NOOP("CliHelp", "a station report, OUT.pdf or OUT.html"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Every block under its caption with each field's label, value and key; with "
                       "--against FILE the file's values beside the controller's and the fields that "
                       "differ marked."),
     "port,blocks,against,json,timeout", "report --port /dev/ttyUSB0 station.pdf --against station.ini", true,
     true, true, false, runReport},
    {"help", "[COMMAND]",
     QT_TRANSLATE_NOOP("CliHelp", "this help, or a command's usage, options and example"), "", "", "help set",
     false, false, false, true, nullptr},
}};

}  // namespace

// The span points into the table itself, so it can be kept and walked at any time without owning
// anything.
std::span<const CliCommand> cliCommands()
{
    return Commands;
}

// The name must match exactly, case included: "backup" is found, "Backup" and an empty name are
// not. The help row is found like the others but has a null run, so a caller has to deal with it
// before calling through that pointer.
const CliCommand *findCommand(const QString &name)
{
    // Taking each row by reference matters: the address returned is that of the table's row, where
    // a copy would be gone after the loop.
    for (const CliCommand &command : Commands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}
