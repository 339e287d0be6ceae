#pragma once
// The sub-form «Дискр.»: the mode (passive or active) of each of the module's eight discrete
// inputs; reads and writes them and shows a mode answer.
#include "channels/moduleform.h"

#include <array>

class QComboBox;

class DiscreteModesForm : public ModuleForm {
    Q_OBJECT
public:
    explicit DiscreteModesForm(QWidget *parent = nullptr);

    ModuleRequest readRequest(const ModuleSelection &selection) const override;
    ModuleRequest writeRequest(const ModuleSelection &selection) const override;
    void clear() override;

    // The modes the answer carries, from input 1: "0" passive, anything else active; the inputs
    // it does not carry keep theirs.
    void showModes(const QString &modes);

private:
    std::array<QComboBox *, 8> m_modeBoxes{};
};
