#pragma once
// The controller's device list on the wire: the table payload of "!ZESc"/"!ZESC" taken apart into
// rows and built back from them.
#include <QString>
#include <QStringList>
#include <QVector>

namespace zent {

inline constexpr int MaxDevices = 12;

// Device type names and line speeds; an entry's index is its code on the wire.
const QStringList &deviceTypeNames();
const QStringList &lineSpeeds();
// The code of the first line speed that speed contains (a containment test, not equality: with the
// four speeds it finds the one equal entry); -1 when none does.
int lineSpeedCode(const QString &speed);

// One table row as shown: type name, speed text, three-character number, flag ("1", "0" or empty).
struct DeviceRow {
    QString type;
    QString speed;
    QString number;
    QString flag;

    bool operator==(const DeviceRow &) const = default;
};

// The rows an answer text ("$ZESc" + payload) fills, in order. At most MaxDevices rows: entries
// beyond them are skipped. A code that names no list entry leaves its cell empty. A count or code
// that is not a number ends the reading there, keeping the rows taken so far (the one being read
// may be partly filled). Missing flags leave the flag cell empty.
QVector<DeviceRow> parseDeviceTable(const QString &answer);

// The payload for rows (1 to MaxDevices): count, entries, "V", flags. A type or speed text that
// names no list entry adds nothing for that field.
QString deviceTablePayload(const QVector<DeviceRow> &rows);

}  // namespace zent
