// The pumps blocks of the simulated controller.
#include "simblocks.h"
#include "simcontroller.h"

void installPumpsBlocks(SimController &) {}
