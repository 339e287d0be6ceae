/*
 * Translates between the device list of an answer and table rows. Types and speeds travel as
 * one-digit codes that are indexes into the two name lists, so the order of those lists is part of
 * the format. Parsing keeps the rows gathered so far when an entry is unreadable, and the payload
 * is written in the same order: count, entries, "V", flags.
 */
#include "settings/devicetable.h"

namespace zent {

namespace {

// The decimal value of one character, or -1.
int digitValue(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

// The list entry for a code, or empty when the code names none.
QString entry(const QStringList &list, int code)
{
    return (code >= 0 && code < list.size()) ? list.at(code) : QString();
}

}  // namespace

// The index is the code sent, so "ВАРТО 4Э" is 2; inserting a name in the middle would renumber
// those after it.
const QStringList &deviceTypeNames()
{
    static const QStringList names{QStringLiteral("ВАРТО 3М"),     QStringLiteral("ЛИН1"),
                                   QStringLiteral("ВАРТО 4Э"),     QStringLiteral("КВИР16"),
                                   QStringLiteral("ЖУРМ"),         QStringLiteral("ВИЛКОР"),
                                   QStringLiteral("ВАРТО 3М(V5)"), QStringLiteral("ДЕМАР")};
    return names;
}

const QStringList &lineSpeeds()
{
    static const QStringList speeds{QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                                    QStringLiteral("19200")};
    return speeds;
}

// Matches by containment, so text around the number is accepted: "9600 8N1" gives 2. The first
// match wins, and a text with no listed speed gives -1.
int lineSpeedCode(const QString &speed)
{
    for (int code = 0; code < lineSpeeds().size(); ++code)
        if (speed.contains(lineSpeeds().at(code)))
            return code;
    return -1;
}

QVector<DeviceRow> parseDeviceTable(const QString &answer)
{
    QVector<DeviceRow> rows;
    bool ok = false;
    const int count = answer.mid(5, 2).toInt(&ok);
    // The size check refuses a count cut to one digit, which toInt alone would accept.
    if (!ok || answer.mid(5, 2).size() != 2 || count < 0)
        return rows;

    // Entries: type code, three-character number, speed code; position 8 is index 7.
    int position = 7;
    for (int i = 0; i < count; ++i, position += 5) {
        const QString item = answer.mid(position, 5);
        // Surplus entries are skipped rather than ending the loop, because position must still
        // pass them to reach the "V": a count of 3 moves it from 7 to 22.
        if (i >= MaxDevices)
            continue;
        DeviceRow row;
        row.number = item.mid(1, 3);
        const int type = item.isEmpty() ? -1 : digitValue(item.at(0));
        // The row is kept with whatever number was read, but parsing ends here, since the
        // following positions can't be relied on; no flags are set then.
        if (type < 0) {
            rows.append(row);
            return rows;
        }
        // A digit beyond the list leaves the name empty and parsing goes on.
        row.type = entry(deviceTypeNames(), type);
        const int speed = item.size() < 5 ? -1 : digitValue(item.at(4));
        if (speed < 0) {
            rows.append(row);
            return rows;
        }
        row.speed = entry(lineSpeeds(), speed);
        rows.append(row);
    }

    if (position < answer.size() && answer.at(position) == QLatin1Char('V')) {
        const QString flags = answer.mid(position + 1, count);
        // Flag i belongs to row i; with fewer flags than rows, the remaining rows keep their
        // default.
        for (int i = 0; i < rows.size() && i < flags.size(); ++i)
            rows[i].flag = flags.at(i);
    }
    return rows;
}

QString deviceTablePayload(const QVector<DeviceRow> &rows)
{
    QString payload = QString::number(rows.size()).rightJustified(2, QLatin1Char('0'));
    QString flags;
    for (const DeviceRow &row : rows) {
        const int type = deviceTypeNames().indexOf(row.type);
        if (type >= 0)
            payload += QString::number(type);
        // Appended unpadded, while the parser expects exactly three characters.
        payload += row.number;
        const int speed = lineSpeedCode(row.speed);
        if (speed >= 0)
            payload += QString::number(speed);
        flags += row.flag;
    }
    return payload + QLatin1Char('V') + flags;
}

}  // namespace zent
