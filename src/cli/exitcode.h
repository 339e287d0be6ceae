#pragma once
// The command line's exit codes, as --help and the README list them.
#include "controller/portkind.h"

enum ExitCode {
    ExitOk = 0,
    ExitDiffer = 1,  // compare found blocks that differ
    ExitUsage = 2,  // the command line was wrong, or restore lacked --yes
    ExitController = 3,  // the port could not be used, or the controller did not answer or refused
    ExitFile = 4,  // the settings file could not be read or saved
};

// A port that could not be opened: a settings file played as the controller is a file that could not
// be read; any other port one that could not be used.
inline int portOpenFailure(const QString &port)
{
    return zent::portKind(port) == zent::PortKind::File ? ExitFile : ExitController;
}
