#pragma once
// How a bulk run the command waited for ended, as an exit code with the reason said.
#include "cli/clioutput.h"

#include <QString>
#include <optional>

struct RunEnd {
    bool ended = false;  // the run came to its end within the time limit
    QString message;  // why it ended early; empty when every block was done
    // A settings file played as the controller could not keep a block written to it (the reasons
    // were said as they came).
    bool fileNotSaved = false;
};

// Nothing when every block was done; otherwise 4 for a settings file that could not be saved, 3 for
// the time limit or a controller that did not answer or refused, the reason said (the time limit
// in the words of the controller's silence, whatever the limit).
std::optional<int> runFailure(const RunEnd &end, const CliOutput &out);
