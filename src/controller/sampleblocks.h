#pragma once
// The settings a new demo or simulated controller holds: a small pumping station with both input
// modules, five phone slots and every settings block filled in.
#include <QMap>
#include <QString>

namespace zent {

// The blocks by key (controller/blockkeys.h).
QMap<QString, QString> sampleBlocks();

}  // namespace zent
