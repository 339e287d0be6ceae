#pragma once
// The command line's commands: what each needs, what runs it, and its help (usage, the options it
// reads, an example), in one table.
#include "cli/clioutput.h"
#include "cli/clirequest.h"

#include <QString>
#include <span>

struct CliCommand {
    const char *name;
    const char *synopsis;  // what follows the name in its usage line
    const char *summary;  // one line, in the list of commands; translated in the context "CliHelp"
    const char *details;  // what it does, a paragraph ("" for none); translated as the summary
    const char *options;  // the long names of the options it reads, separated by commas
    const char *example;  // its arguments in a typical call
    bool needsGui;  // report: fonts and a PDF writer need the GUI application
    bool needsPort;
    bool needsFile;
    bool takesArguments;  // set: KEY=VALUE pairs follow; help: the command asked about
    int (*run)(const CliRequest &, const CliOutput &);  // nothing for help, which main answers
};

std::span<const CliCommand> cliCommands();
// The command of that name; nothing for another name.
const CliCommand *findCommand(const QString &name);
