// The firmware loader's settings and the update start.
#include "simblocks.h"
#include "simcontroller.h"

void installUpdateBlocks(SimController &sim)
{
    // Four texts in one block, each ended by its own CR, the last one included.
    sim.addPairedBlock(QStringLiteral("!ZESl"), QStringLiteral("!ZESL"), QStringLiteral("l"),
                       QStringLiteral("update.example.org\r~user/firmware.hex\r~user/firmware.eep\r0\r"));
    // The start is only acknowledged: the handler captures nothing and changes no stored block.
    sim.addHandler([](const QString &command) -> std::optional<QString> {
        if (command == QLatin1String("!ZESJ"))
            return QStringLiteral("$ZESJ");
        return std::nullopt;
    });
}
