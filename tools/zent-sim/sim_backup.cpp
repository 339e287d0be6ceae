// The input module's calibration block, read and written only by the data tab.
#include "simblocks.h"
#include "simcontroller.h"

void installBackupBlocks(SimController &sim)
{
    sim.store[QStringLiteral("000/a")] = QStringLiteral("001.00001.02000.98701.00000.99901.01101.00000.995");
    sim.addModuleHandler([&sim](const QString &inner) -> std::optional<QString> {
        if (inner == QLatin1String("#VLK000a0"))
            return QStringLiteral("~000a") + sim.store[QStringLiteral("000/a")];
        if (inner.startsWith(QLatin1String("#VLK000A"))) {
            sim.store[QStringLiteral("000/a")] = inner.mid(8);
            return QStringLiteral("~000A") + inner.mid(8);
        }
        return std::nullopt;
    });
}
