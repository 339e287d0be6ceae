#include "settings/taggedblock.h"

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

const QStringList &TextFtp()
{
    static const QStringList tags{
        QStringLiteral("<ftp>"),        QStringLiteral("<enable>"), QStringLiteral("<period>"),
        QStringLiteral("<name>"),       QStringLiteral("<host>"),   QStringLiteral("<port>"),
        QStringLiteral("<profile>"),    QStringLiteral("<user>"),   QStringLiteral("<pass>"),
        QStringLiteral("</ftp>"),       QStringLiteral("<folder>"), QStringLiteral("<ctrl_folder>"),
        QStringLiteral("<ctrl_period>")};
    return tags;
}

const QStringList &TextNtp()
{
    static const QStringList tags{QStringLiteral("<ntp>"), QStringLiteral("<server>"),
                                  QStringLiteral("<zone>"), QStringLiteral("</ntp>"),
                                  QStringLiteral("<enable>")};
    return tags;
}

const QStringList &TextTcp()
{
    static const QStringList tags{QStringLiteral("<tcp>"),    QStringLiteral("</tcp>"),
                                  QStringLiteral("<enable>"), QStringLiteral("<host>"),
                                  QStringLiteral("<port>"),   QStringLiteral("<name>"),
                                  QStringLiteral("<period>")};
    return tags;
}

QString parser(const QString &s, int x)
{
    if (x < 1 || x > s.size())
        return QString();
    const qsizetype cr = s.indexOf(CR, x - 1);
    return cr < 0 ? s.mid(x - 1) : s.mid(x - 1, cr - (x - 1));
}

std::optional<QString> tagValue(const QString &text, const QString &tag)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    return parser(text, int(at + tag.size()) + 1);
}

QString checkFtp(FtpForm &form)
{
    if (!wholeNumber(form.period))
        return SettingsText::NoFtpPeriod;
    if (form.name.isEmpty())
        return SettingsText::NoDeviceName;
    form.name.truncate(10);
    if (form.host.isEmpty())
        return SettingsText::NoFtpHost;
    if (!wholeNumber(form.port))
        return SettingsText::NoFtpPort;
    if (form.user.isEmpty())
        return SettingsText::NoFtpUser;
    if (form.pass.isEmpty())
        return SettingsText::NoFtpPassword;
    if (form.profile.isEmpty())
        return SettingsText::NoFtpProfile;
    return QString();
}

QString ftpWriteCommand(const FtpForm &form)
{
    const QStringList &t = TextFtp();
    return QStringLiteral("!ZECF") + t[FtpTag::Open] + field(t[FtpTag::Enable], flag(form.enable))
        + field(t[FtpTag::Period], form.period) + field(t[FtpTag::Name], form.name)
        + field(t[FtpTag::Folder], form.folder) + field(t[FtpTag::Host], form.host)
        + field(t[FtpTag::Port], form.port) + field(t[FtpTag::Profile], form.profile)
        + field(t[FtpTag::User], form.user) + field(t[FtpTag::Pass], form.pass)
        + field(t[FtpTag::CtrlPeriod], form.ctrlPeriod) + t[FtpTag::Close];
}

QString checkNtp(const NtpForm &form)
{
    if (form.server.isEmpty())
        return SettingsText::NoNtpServer;
    if (!wholeNumber(form.zone))
        return SettingsText::NoNtpZone;
    return QString();
}

QString ntpWriteCommand(const NtpForm &form)
{
    const QStringList &t = TextNtp();
    return QStringLiteral("!ZECF") + t[NtpTag::Open] + field(t[NtpTag::Server], form.server)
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

QString tcpWriteCommand(const TcpForm &form)
{
    const QStringList &t = TextTcp();
    return QStringLiteral("!ZECF") + t[TcpTag::Open] + field(t[TcpTag::Enable], flag(form.enable))
        + field(t[TcpTag::Host], form.host) + field(t[TcpTag::Port], form.port)
        + field(t[TcpTag::Name], form.name) + field(t[TcpTag::Period], QString::number(form.period))
        + t[TcpTag::Close];
}

}  // namespace zent
