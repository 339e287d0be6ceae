// The two pump-control setpoint blocks.
#include "simblocks.h"
#include "simcontroller.h"

void installPumpsBlocks(SimController &sim)
{
    // mode, rotation, sensor, 6 lower and 6 upper levels, alarm pair, reporting, ТК1-4, sensor kind,
    // drive mode, channel, enabled, delay, ТК5-8, most pumps: 79 characters.
    sim.addPairedBlock(QStringLiteral("!ZESm"), QStringLiteral("!ZESM"), QStringLiteral("m"),
                       QStringLiteral("01160"
                                      "005001000150020002500300"
                                      "008001300180023002800330"
                                      "00200400"
                                      "1"
                                      "1010"
                                      "0"
                                      "0"
                                      "3"
                                      "1"
                                      "030"
                                      "0101"
                                      "02"));
    // rotation, sensor, set pressure, deviation, low and high alarm, channel, period, step,
    // water hammer, on and off values, most pumps: 35 characters.
    sim.addPairedBlock(QStringLiteral("!ZESp"), QStringLiteral("!ZESP"), QStringLiteral("p"),
                       QStringLiteral("1016035000500200060020100503007"
                                      "0302"));
}
