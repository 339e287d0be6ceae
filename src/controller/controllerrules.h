#pragma once
// The controller model's rules, by subsystem, installed by the model's constructor.
namespace zent {

class ControllerModel;

// The version, the restarts, the settings tab's blocks, the pump blocks and the firmware loader's.
void installSettingsRules(ControllerModel &model);
// The live state with moving analog values, the outputs and the clock.
void installLiveRules(ControllerModel &model);
// The input modules: setpoints, calibration coefficients and block, zero offset.
void installModuleRules(ControllerModel &model);

}  // namespace zent
