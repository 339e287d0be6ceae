// The version request and the terminal reset.
#include "simblocks.h"
#include "simcontroller.h"

void installLinkBlocks(SimController &sim)
{
    sim.addHandler([&sim](const QString &command) -> std::optional<QString> {
        // The version is read through sim when the command comes, so a later change to it shows in
        // the next answer.
        if (command == QLatin1String("!ZESV"))
            return QStringLiteral("$ZESV") + sim.version;
        if (command == QLatin1String("!ZECQ"))
            return QStringLiteral("$ZECQ");
        return std::nullopt;
    });
}
