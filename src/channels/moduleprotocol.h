#pragma once
// The ВИЛКОР input-module protocol carried inside controller commands: the inner commands, the
// routing of a module answer and the layouts of its setpoint, coefficient and offset answers.
#include "link/wiretext.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zent {

// Inner commands to a module; frame them with moduleCommand (link/wiretext.h). module is "000" or
// "999", channel 1 to 8. Setpoint, coefficient and offset writes always go to module 000.
QString readSetpointsInner(const QString &module, int channel);
QString readModesInner(const QString &module);
// values: the four limit texts with "+" written as "0" (checkLimits).
QString writeSetpointsInner(int channel, int sensorType, const QString &unit, const QStringList &values);
// modes: one digit per input, "0" passive, "1" active.
QString writeModesInner(const QString &module, const QString &modes);
QString readCoefficientInner(const QString &module, int channel);
// coefficient: as the coefficient field shows it ("01.023").
QString writeCoefficientInner(int channel, const QString &coefficient);
QString readZeroOffsetInner();
QString writeZeroOffsetInner(const QString &offset);
QString automaticZeroOffsetInner();
// The unit code of a setpoint write: the unit's index as two digits, "19" when no unit is chosen.
QString unitCode(int index);

// What the router does with a module answer ("$~..."): a status line, or the handlers to run,
// each chosen by a letter of the answer (its own checksum left out).
struct ModuleRouting {
    QString statusText;  // a status answer's red log line; nothing else happens
    QString fromTilde;  // the answer from its first "~", module checksum included
    bool setpointsRead = false;  // "u"
    bool setpointsWritten = false;  // "U"
    bool coefficientRead = false;  // "d"
    bool coefficientWritten = false;  // "D"
    bool zeroOffsetRead = false;  // "z"
    bool zeroOffsetWritten = false;  // "Z"
    bool calibrationWritten = false;  // "A"
};
ModuleRouting routeModuleAnswer(const QString &answer);

// A module answer from "~" up to its checksum: a final CR and the two checksum characters dropped.
QString moduleData(const QString &fromTilde);

// An analog setpoint answer, positions from "~"; each field is set only when the answer carries
// all of its characters. A field that is there but not a number stops the parse (badField).
struct AnalogSetpoints {
    std::optional<int> channel;  // position 6
    std::optional<int> type;  // position 7
    std::optional<int> unit;  // positions 8-9
    QVector<QString> limits;  // the complete five-character value texts, from position 10
    bool badField = false;
};
AnalogSetpoints parseAnalogSetpoints(const QString &fromTilde);

// The discrete-mode characters carried after "9" at position 6 (at most eight).
QString discreteModes(const QString &fromTilde);
// Position 6 is "9": the answer carries discrete modes.
bool isDiscreteAnswer(const QString &fromTilde);

// Characters 7 to 12 (coefficient) and 7 to 10 (zero offset); nothing unless the answer carries
// all of them before its checksum.
std::optional<QString> coefficientText(const QString &fromTilde);
std::optional<QString> zeroOffsetText(const QString &fromTilde);

}  // namespace zent
