#include "widgets/spinedit.h"

#include "link/numbertext.h"

using namespace zent;

SpinEdit::SpinEdit(QWidget *parent) : QSpinBox(parent)
{
    // Leaving a cleared box shows the value it reads as, not the one it had before.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int SpinEdit::enteredValue() const
{
    const std::optional<int> typed = wholeNumber(cleanText());
    return typed ? qBound(minimum(), *typed, maximum()) : minimum();
}
