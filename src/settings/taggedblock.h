#pragma once
// The controller's tagged block (FTP, NTP, TCP settings): a tag, its value and CR per field.
// Finding a field's value in an answer, checking the panels' entries and building the three write
// commands.
#include "link/numbertext.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zent {

// The tag tables in the controller's order; the enums name each tag's place in its table.
namespace FtpTag {
enum : int {
    Open,
    Enable,
    Period,
    Name,
    Host,
    Port,
    Profile,
    User,
    Password,
    Close,
    Folder,
    CommandFolder,
    CommandPeriod
};
}
namespace NtpTag {
enum : int { Open, Server, Zone, Close, Enable };
}
namespace TcpTag {
enum : int { Open, Close, Enable, Host, Port, Name, Period };
}
// The longest values the FTP and NTP panels take: a block stays one command the controller reads
// whole (a profile holds a whole GPRS set-up line, so it gets more room).
inline constexpr int TaggedTextLength = 64;
inline constexpr int ProfileTextLength = 128;
// The largest number a period field of the FTP block takes, and the TCP block's period.
inline constexpr int TaggedNumberLimit = 99999;
inline constexpr int TcpPeriodLimit = 100000;
// The time zones the NTP panel names.
inline constexpr int NtpZoneMinimum = -47;
inline constexpr int NtpZoneMaximum = 48;

const QStringList &ftpTags();
const QStringList &ntpTags();
const QStringList &tcpTags();

// The characters of text from 1-based position up to the first CR at or after it, or to the end
// of text; empty when position lies past the end.
QString textUpToCr(const QString &text, int position);

// The value after the first occurrence of tag anywhere in text; nothing when the tag is absent.
std::optional<QString> tagValue(const QString &text, const QString &tag);

// The tags of the fields the FTP, NTP and TCP panels show and write, in the order of their forms' fields.
const QList<int> &ftpFieldTags();
const QList<int> &ntpFieldTags();
const QList<int> &tcpFieldTags();

// The FTP panel's entries as typed; enable is the check box. commandPeriod is how often the
// controller looks for a command file, in seconds.
struct FtpForm {
    bool enable = false;
    QString period, name, folder, host, port, profile, user, password, commandPeriod;
};
// Checks the entries in the controller's order and returns the first failure's message, or an empty
// text. A name longer than 10 characters is cut to its first 10 in form. After the controller's
// checks every text entry must fit the block (taggedValueProblem, fields/fieldvalue.h); the message names the
// field.
QString checkFtp(FtpForm &form);
QString ftpWriteCommand(const FtpForm &form);

struct NtpForm {
    QString server, zone;
    bool enable = false;
};
QString checkNtp(const NtpForm &form);
QString ntpWriteCommand(const NtpForm &form);

struct TcpForm {
    bool enable = false;
    QString host, port, name;
    int period = 0;
};
QString checkTcp(const TcpForm &form);
QString tcpWriteCommand(const TcpForm &form);

}  // namespace zent
