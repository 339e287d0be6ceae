// The update blocks of the simulated controller.
#include "simblocks.h"
#include "simcontroller.h"

void installUpdateBlocks(SimController &) {}
