#pragma once
// The sub-form «Смещени 0»: the zero offset of module 000's channel 1, read and written by hand or
// measured by the module itself («Автоматически»).
#include "channels/moduleform.h"

class QLineEdit;

class ZeroOffsetForm : public ModuleForm {
    Q_OBJECT
public:
    explicit ZeroOffsetForm(QWidget *parent = nullptr);

    ModuleRequest readRequest(const ModuleSelection &selection) const override;
    ModuleRequest writeRequest(const ModuleSelection &selection) const override;
    void clear() override;

    // An offset answer ("z" or "Z"): the offset it carries, when it carries it whole.
    void showZeroOffsetAnswer(const QString &fromTilde);

signals:
    // «Автоматически»: the inner command that has the module measure its offset; it needs no
    // module or channel chosen.
    void commandRequested(const QString &inner);

private:
    QLineEdit *m_offsetEdit = nullptr;
};
