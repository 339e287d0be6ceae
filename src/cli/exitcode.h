#pragma once
// The command line's exit codes, as --help and the README list them.
enum ExitCode {
    ExitOk = 0,
    ExitDiffer = 1,  // compare found blocks that differ
    ExitUsage = 2,  // the command line was wrong, or restore lacked --yes
    ExitController = 3,  // the port could not be used, or the controller did not answer or refused
    ExitFile = 4,  // the settings file could not be read or saved
};
