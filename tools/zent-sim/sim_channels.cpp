// The channels blocks of the simulated controller.
#include "simblocks.h"
#include "simcontroller.h"

void installChannelsBlocks(SimController &) {}
