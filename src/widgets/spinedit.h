#pragma once
// A spin box read the way the tool reads a spin edit: a text that is not a whole number (cleared,
// or not yet typed) reads as the minimum, not as the value the box held before.
#include <QSpinBox>

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    // The value the text stands for, held within the limits; the minimum when the text is not a
    // whole number.
    int enteredValue() const;
};
