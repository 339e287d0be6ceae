#pragma once
// Each subsystem's blocks of the simulated controller, installed by the controller's constructor.
class SimController;

void installLinkBlocks(SimController &sim);
void installSettingsBlocks(SimController &sim);
void installChannelsBlocks(SimController &sim);
void installPumpsBlocks(SimController &sim);
void installBackupBlocks(SimController &sim);
void installUpdateBlocks(SimController &sim);
