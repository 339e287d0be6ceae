// The backup blocks of the simulated controller.
#include "simblocks.h"
#include "simcontroller.h"

void installBackupBlocks(SimController &) {}
