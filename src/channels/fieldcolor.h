#pragma once
// Background colours of the tab's read-only fields: lime, red or the normal window background.
#include "link/colorref.h"

#include <optional>

class QLineEdit;

void paintField(QLineEdit *field, zent::ColorRef color);
// Back to the normal background.
void clearFieldColor(QLineEdit *field);
// The colour given to the field, nothing while it has the normal background.
std::optional<zent::ColorRef> fieldColor(const QLineEdit *field);
