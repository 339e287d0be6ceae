#pragma once
// The ВИЛКОР input-module protocol carried inside controller commands: the command frame, the
// routing of a module answer and the layouts of its setpoint, coefficient and offset answers.
#include "link/wiretext.h"

#include <QString>
#include <QVector>
#include <optional>

namespace zent {

// The command frame is moduleCommand (link/wiretext.h).

// What the router does with a module answer ("$~..."): a status line, or the handlers to run.
struct ModuleRouting {
    QString statusText;  // a status answer's red log line; nothing else happens
    QString fromTilde;  // the answer from its first "~", module checksum included
    bool u = false, U = false, d = false, D = false, z = false, Z = false, A = false;
};
ModuleRouting routeModuleAnswer(const QString &bufer);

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
