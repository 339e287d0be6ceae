#pragma once
// The sub-form «Юст.»: the calibration coefficient read from the module, the new one to write and
// the button that calculates it from a 12 mA reference current.
#include "channels/moduleform.h"

class MaskEdit;
class QLineEdit;

class CalibrationForm : public ModuleForm {
    Q_OBJECT
public:
    explicit CalibrationForm(QWidget *parent = nullptr);

    ModuleRequest readRequest(const ModuleSelection &selection) const override;
    ModuleRequest writeRequest(const ModuleSelection &selection) const override;
    void clear() override;

    // A coefficient answer ("d" or "D"): the coefficient it carries, when it carries it whole.
    void showCoefficientAnswer(const QString &fromTilde);
    // The coefficient read from the module, as its field shows it.
    QString readCoefficient() const;
    // The four digits of a calculated coefficient, into the field of the one to write.
    void showCalculatedDigits(const QString &digits);

signals:
    // «Рассчитать»: the panel has the channel, the sensor type and the live values it needs.
    void calculateRequested();

private:
    QLineEdit *m_readCoefficientEdit = nullptr;
    MaskEdit *m_newCoefficientEdit = nullptr;
};
