#pragma once
// The checks and the command text of a setpoint write to an input module.
#include <QString>
#include <QStringList>

namespace zent {

// The form of one limit text: five characters, a sign first, a point. On failure error holds the
// message to show.
bool proverkaME(const QString &s, QString *error);
// The text converts as a decimal number with a comma as decimal mark.
bool Proverka(const QString &s);

// The four limit texts (upper and lower sensor value, upper and lower alarm value) checked in order;
// either error is set, or values holds the four value texts with "+" written as "0".
struct LimitValues {
    QString error;
    QStringList values;
};
LimitValues checkLimits(const QStringList &texts);

// The unit code: the index as two digits, "19" when no unit is chosen.
QString unitCode(int index);

// Inner commands (frame them with moduleCommand).
QString analogReadInner(const QString &module, int x);
QString analogWriteInner(int channel, int type, const QString &unit, const QStringList &values);
QString discreteWriteInner(const QString &module, const QString &modes);

}  // namespace zent
