#include "cli/runfailure.h"

#include "cli/exitcode.h"
#include "link/statustext.h"

std::optional<int> runFailure(const RunEnd &end, const CliOutput &out)
{
    if (end.ended && end.message.isEmpty())
        return std::nullopt;
    // A run the time limit ended says what the link says when the controller falls silent.
    const QString message = end.message.isEmpty() ? zent::statusText[zent::StatusId::NoAnswer] : end.message;
    out.error(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return end.fileNotSaved ? ExitFile : ExitController;
}
