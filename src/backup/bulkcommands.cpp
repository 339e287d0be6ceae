#include "backup/bulkcommands.h"

#include "backup/backuptexts.h"
#include "link/otvter.h"
#include "link/wiretext.h"

namespace {

// An input-module command carried in a controller command.
QString moduleCommand(const QString &inner) { return QLatin1Char('!') + kontra(inner); }

constexpr int PhoneSlots = 5;
constexpr int PhoneRecordLength = 13;

}  // namespace

QString readRequest(int entry)
{
    switch (entry) {
    case 1:
        return moduleCommand(QStringLiteral("#VLK000a0"));
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        return moduleCommand(QStringLiteral("#VLK000u") + QString::number(entry - 1));
    case 11:
        return moduleCommand(QStringLiteral("#VLK999u9"));
    case 12: return otv_ter[18];
    case 13: return otv_ter[26];
    case 14: return otv_ter[23];
    case 15: return otv_ter[0];
    case 16: return otv_ter[8];
    case 17: return otv_ter[1];
    case 18: return otv_ter[24];
    case 19: return otv_ter[28];
    case 20: return otv_ter[30];
    case 21: return otv_ter[32];
    default:
        return QString();
    }
}

QString trimControl(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString writeCommand(int entry, const QString &rowText)
{
    const QString text = trimControl(rowText);
    switch (entry) {
    case 1:
        return moduleCommand(QStringLiteral("#VLK000A") + text);
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        // The module is fixed by the row; the channel digit comes with the text.
        return moduleCommand(QStringLiteral("#VLK000U") + text);
    case 11:
        return moduleCommand(QStringLiteral("#VLK999U") + text);
    case 12: return otv_ter[19] + text;
    case 13: return otv_ter[27] + text;
    case 14: return QStringLiteral("!ZESC") + text;
    // The FTP text begins with its tag; the NTP head carries the tag itself.
    case 15: return QStringLiteral("!ZECF") + text;
    case 17: return otv_ter[2] + text;
    case 18: return otv_ter[25] + text;
    case 19: return otv_ter[29] + text;
    case 20: return otv_ter[31] + text;
    case 21: return otv_ter[33] + text;
    default:
        return QString();
    }
}

QStringList phoneRecords(const QString &rowText)
{
    QStringList records{QString()};
    for (QChar c : trimControl(rowText)) {
        if (c == QChar(13)) {
            if (records.size() == PhoneSlots)
                break;
            records.append(QString());
        } else {
            records.last().append(c);
        }
    }
    return records;
}

std::optional<QStringList> phoneWriteCommands(const QString &rowText)
{
    const QStringList records = phoneRecords(rowText);
    if (records.size() != PhoneSlots)
        return std::nullopt;
    QStringList commands;
    for (int slot = 1; slot <= PhoneSlots; ++slot) {
        const QString &record = records.at(slot - 1);
        if (record.size() != PhoneRecordLength)
            return std::nullopt;
        commands << QStringLiteral("!ZESF") + QString::number(slot) + record;
    }
    return commands;
}
