#pragma once
// The pump tabs' sample blocks as the simulator and the demo hold them, shared by the block and
// tab tests.
#include "blocks/blockcatalogue.h"

#include <QString>

// The "КОРАЛ-К" block: КНС, rotation, 1,60 MPa, levels, allowed, ТК1 and ТК3, analog, interface,
// channel 3, enabled, 30 s, ТК6 and ТК8, 2 pumps.
inline const QString SimulatorKoralKBlock = zent::blockRecord(zent::BlockId::KoralK).sample;
inline const QString SimulatorKoralPcBlock = zent::blockRecord(zent::BlockId::KoralPc).sample;
