/*
 * Turns settings forms into the controller's tagged write commands and picks single values out of
 * its answers. A panel's entries go through a check, which returns a message or an empty text, and
 * only then into the matching write function, which does no checking of its own. Reading goes the
 * other way: tagValue finds a tag and textUpToCr cuts out what follows it. The tag tables are
 * indexed by the enums of the header, so each table and its enum must change together.
 */
#include "settings/taggedblock.h"

#include "link/commandheads.h"
#include "settings/settingstexts.h"

namespace zent {

namespace {

const QChar CR(13);

// tag, value and CR: one field of a write command.
QString field(const QString &tag, const QString &value)
{
    return tag + value + CR;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// The table's order is that of FtpTag, not of the write command: Folder, for one, stands after
// Close here but is sent before Host.
const QStringList &ftpTags()
{
    static const QStringList tags{
        QStringLiteral("<ftp>"),        QStringLiteral("<enable>"), QStringLiteral("<period>"),
        QStringLiteral("<name>"),       QStringLiteral("<host>"),   QStringLiteral("<port>"),
        QStringLiteral("<profile>"),    QStringLiteral("<user>"),   QStringLiteral("<pass>"),
        QStringLiteral("</ftp>"),       QStringLiteral("<folder>"), QStringLiteral("<ctrl_folder>"),
        QStringLiteral("<ctrl_period>")};
    return tags;
}

const QStringList &ntpTags()
{
    static const QStringList tags{QStringLiteral("<ntp>"), QStringLiteral("<server>"),
                                  QStringLiteral("<zone>"), QStringLiteral("</ntp>"),
                                  QStringLiteral("<enable>")};
    return tags;
}

const QStringList &tcpTags()
{
    static const QStringList tags{QStringLiteral("<tcp>"),    QStringLiteral("</tcp>"),
                                  QStringLiteral("<enable>"), QStringLiteral("<host>"),
                                  QStringLiteral("<port>"),   QStringLiteral("<name>"),
                                  QStringLiteral("<period>")};
    return tags;
}

// Position counts from 1 while QString counts from 0, hence the repeated position - 1. With
// "<port>21" and a CR, position 7 starts at index 6, the CR is at index 8, and the two characters
// "21" come back.
QString textUpToCr(const QString &text, int position)
{
    if (position < 1 || position > text.size())
        return QString();
    const qsizetype cr = text.indexOf(CR, position - 1);
    return cr < 0 ? text.mid(position - 1) : text.mid(position - 1, cr - (position - 1));
}

// A tag at the very end of text gives an empty value, not nullopt, because the position then lies
// one past the end. The opening bracket is part of the tag, so "<period>" does not match inside
// "<ctrl_period>".
std::optional<QString> tagValue(const QString &text, const QString &tag)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    return textUpToCr(text, int(at + tag.size()) + 1);
}

QString checkFtp(FtpForm &form)
{
    // Tests that a number could be read, not its value, so a period of 0 passes.
    if (!wholeNumber(form.period))
        return SettingsText::NoFtpPeriod;
    if (form.name.isEmpty())
        return SettingsText::NoDeviceName;
    // Cut before the remaining checks, so the form carries the shortened name even when one of
    // them fails.
    form.name.truncate(10);
    if (form.host.isEmpty())
        return SettingsText::NoFtpHost;
    if (!wholeNumber(form.port))
        return SettingsText::NoFtpPort;
    if (form.user.isEmpty())
        return SettingsText::NoFtpUser;
    if (form.password.isEmpty())
        return SettingsText::NoFtpPassword;
    if (form.profile.isEmpty())
        return SettingsText::NoFtpProfile;
    return QString();
}

// Takes the form as it stands, so checkFtp must have run first. Each field ends in CR, but the
// closing tag is added bare.
QString ftpWriteCommand(const FtpForm &form)
{
    const QStringList &t = ftpTags();
    return commandHead[CommandId::WriteFtp] + field(t[FtpTag::Enable], flag(form.enable))
        + field(t[FtpTag::Period], form.period) + field(t[FtpTag::Name], form.name)
        + field(t[FtpTag::Folder], form.folder) + field(t[FtpTag::Host], form.host)
        + field(t[FtpTag::Port], form.port) + field(t[FtpTag::Profile], form.profile)
        + field(t[FtpTag::User], form.user) + field(t[FtpTag::Password], form.password)
        + field(t[FtpTag::CommandPeriod], form.commandPeriod) + t[FtpTag::Close];
}

QString checkNtp(const NtpForm &form)
{
    if (form.server.isEmpty())
        return SettingsText::NoNtpServer;
    if (!wholeNumber(form.zone))
        return SettingsText::NoNtpZone;
    return QString();
}

// The fields go out as server, zone, enable, and the closing tag comes last although NtpTag
// numbers it before Enable.
QString ntpWriteCommand(const NtpForm &form)
{
    const QStringList &t = ntpTags();
    return commandHead[CommandId::WriteNtp] + field(t[NtpTag::Server], form.server)
        + field(t[NtpTag::Zone], form.zone) + field(t[NtpTag::Enable], flag(form.enable)) + t[NtpTag::Close];
}

QString checkTcp(const TcpForm &form)
{
    if (form.name.isEmpty())
        return SettingsText::NoDeviceName;
    if (form.host.isEmpty())
        return SettingsText::NoTcpHost;
    if (form.port.isEmpty())
        return SettingsText::NoTcpPort;
    return QString();
}

// The period is the one number held as an int, so it is turned into text here; the port is sent as
// typed.
QString tcpWriteCommand(const TcpForm &form)
{
    const QStringList &t = tcpTags();
    return commandHead[CommandId::WriteTcp] + field(t[TcpTag::Enable], flag(form.enable))
        + field(t[TcpTag::Host], form.host) + field(t[TcpTag::Port], form.port)
        + field(t[TcpTag::Name], form.name) + field(t[TcpTag::Period], QString::number(form.period))
        + t[TcpTag::Close];
}

}  // namespace zent
