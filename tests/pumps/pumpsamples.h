#pragma once
// The pump tabs' sample blocks as the simulator holds them, shared by the block and tab tests.
#include <QString>

// The simulator's "КОРАЛ-К" block: КНС, rotation, 1,60 MPa, levels, allowed, ТК1 and ТК3,
// analog, interface, channel 3, enabled, 30 s, ТК6 and ТК8, 2 pumps.
inline const QString SimulatorKoralKBlock = QStringLiteral("01160"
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
                                                           "02");
inline const QString SimulatorKoralPcBlock = QStringLiteral("1016035000500200060020100503007"
                                                            "0302");
