#pragma once
// One sub-form of the module setpoints (analog setpoints, discrete modes, calibration, zero
// offset): what «Прочитать» and «Записать» send to the input module while it is shown.
#include <QString>
#include <QWidget>

// What the selectors beside the sub-forms hold.
struct ModuleSelection {
    QString module;  // "000" or "999"
    int channel = 0;  // 1 to 8; 0 when none is chosen
};

// A read or a write asked of a sub-form: either the message to show or the inner module command.
struct ModuleRequest {
    QString error;
    QString inner;
};

class ModuleForm : public QWidget {
public:
    using QWidget::QWidget;

    virtual ModuleRequest readRequest(const ModuleSelection &selection) const = 0;
    virtual ModuleRequest writeRequest(const ModuleSelection &selection) const = 0;
    // Nothing chosen or entered, as at start-up.
    virtual void clear() = 0;
};
