#pragma once
// The sub-form «Аналог.»: sensor type, unit and the four limits of an analog channel of the
// input module; reads and writes them and shows a setpoint answer.
#include "channels/moduleform.h"

#include <array>

class MaskEdit;
class QComboBox;
namespace zent {
struct AnalogSetpoints;
}  // namespace zent

class AnalogSetpointsForm : public ModuleForm {
    Q_OBJECT
public:
    explicit AnalogSetpointsForm(QWidget *parent = nullptr);

    ModuleRequest readRequest(const ModuleSelection &selection) const override;
    ModuleRequest writeRequest(const ModuleSelection &selection) const override;
    void clear() override;

    // Type, unit and limits as the answer carries them; false when a field that must be a number
    // is not one, and the limits are then left as they are.
    bool showSetpoints(const zent::AnalogSetpoints &setpoints);
    // The index of the chosen sensor type, -1 when none (the calibration works from it).
    int sensorType() const;

private:
    QComboBox *m_sensorTypeBox = nullptr;
    QComboBox *m_unitBox = nullptr;
    // Upper and lower sensor value, upper and lower alarm value.
    std::array<MaskEdit *, 4> m_limitEdits{};
};
