#pragma once
// The command line's help in the run's language: the description above the options of --help (what
// the program does, its commands, its ports and exit codes), and one command's usage, options and
// example (help COMMAND, COMMAND --help).
#include "cli/clioptions.h"
#include "cli/commandtable.h"

#include <QString>

class CliHelp {
    Q_DECLARE_TR_FUNCTIONS(CliHelp)

public:
    static QString description();
    static QString command(const CliCommand &command, const CliOptions &options);
};
