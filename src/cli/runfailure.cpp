#include "cli/runfailure.h"

#include "cli/clitexts.h"
#include "cli/exitcode.h"

std::optional<int> runFailure(const RunEnd &end, int timeoutSeconds, const CliOutput &out)
{
    if (!end.ended) {
        out.error(CliTexts::TimedOut.arg(timeoutSeconds));
        return end.fileNotSaved ? ExitFile : ExitController;
    }
    if (end.message.isEmpty())
        return std::nullopt;
    out.error(QString(end.message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return end.fileNotSaved ? ExitFile : ExitController;
}
