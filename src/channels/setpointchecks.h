#pragma once
// The checks of the limit texts of a setpoint write to an input module.
#include <QString>
#include <QStringList>

namespace zent {

// The form of one limit text: five characters, a sign first, a point. On failure error holds the
// message to show.
bool checkLimitForm(const QString &limit, QString *error);
// The text converts as a decimal number with a comma as decimal mark.
bool isCommaDecimal(const QString &text);

// The four limit texts (upper and lower sensor value, upper and lower alarm value) checked in order;
// either error is set, or values holds the four value texts with "+" written as "0".
struct LimitValues {
    QString error;
    QStringList values;
};
LimitValues checkLimits(const QStringList &texts);

}  // namespace zent
