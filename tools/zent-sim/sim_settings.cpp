// The settings blocks of the simulated controller.
#include "simblocks.h"
#include "simcontroller.h"

void installSettingsBlocks(SimController &) {}
