#pragma once
// An edit bound to a field of a settings block takes only what the field takes: no longer a text
// than the field's width, and no key that no further typing could make fit (a letter in a number, a
// number past its range, a "<" in a tagged block's text). What the program puts in (an answer shown)
// is not cut or checked here: the write's check names what is wrong with it.
#include "blocks/fielddescription.h"

class QLineEdit;

// Also gives the edit the field's meaning as its tooltip (its label and what it takes), unless it
// has one.
void limitEditToField(QLineEdit *edit, const zent::FieldDescription &field);
// The field's label and what it takes: «Порт: целое от 0 до 65535».
QString fieldToolTip(const zent::FieldDescription &field);
