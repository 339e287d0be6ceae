#include "settings/taggedblock.h"

#include "blocks/blockcatalogue.h"
#include "fields/fieldvalue.h"
#include "link/wiretext.h"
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

// The first text entry of a form that cannot stand in its block, as the message naming its field
// (by its label, on one line); empty when every one can.
template <typename Form>
QString entriesProblem(const Form &form,
                       std::initializer_list<std::pair<const QString &, QString Form::*>> entries)
{
    for (const auto &[label, entry] : entries)
        if (const std::optional<QString> problem = taggedValueProblem(form.*entry))
            return SettingsText::FieldCharacter.arg(label.simplified(), *problem);
    return QString();
}

// A number entry that is no number: empty, the block's own word that it is missing; anything else,
// the field named and what is wrong.
QString numberProblem(const QString &entry, const QString &missing, const QString &label)
{
    if (entry.trimmed().isEmpty())
        return missing;
    return SettingsText::FieldCharacter.arg(label.simplified(), FieldText::NotNumber);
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

const QList<int> &ftpFieldTags()
{
    static const QList<int> tags{FtpTag::Enable,  FtpTag::Period,       FtpTag::Name,     FtpTag::Host,
                                 FtpTag::Port,    FtpTag::User,         FtpTag::Password, FtpTag::Folder,
                                 FtpTag::Profile, FtpTag::CommandPeriod};
    return tags;
}

const QList<int> &ntpFieldTags()
{
    static const QList<int> tags{NtpTag::Server, NtpTag::Zone, NtpTag::Enable};
    return tags;
}

const QList<int> &tcpFieldTags()
{
    static const QList<int> tags{TcpTag::Enable, TcpTag::Host, TcpTag::Port, TcpTag::Name, TcpTag::Period};
    return tags;
}

QString checkFtp(FtpForm &form)
{
    if (!wholeNumber(form.period))
        return numberProblem(form.period, SettingsText::NoFtpPeriod, SettingsText::FtpPeriodLabel);
    if (form.name.isEmpty())
        return SettingsText::NoDeviceName;
    form.name.truncate(10);
    if (form.host.isEmpty())
        return SettingsText::NoFtpHost;
    if (!wholeNumber(form.port))
        return numberProblem(form.port, SettingsText::NoFtpPort, SettingsText::FtpPortLabel);
    if (form.user.isEmpty())
        return SettingsText::NoFtpUser;
    if (form.password.isEmpty())
        return SettingsText::NoFtpPassword;
    if (form.profile.isEmpty())
        return SettingsText::NoFtpProfile;
    return entriesProblem<FtpForm>(form,
                                   {{SettingsText::FtpPeriodLabel, &FtpForm::period},
                                    {SettingsText::DeviceNameLabel, &FtpForm::name},
                                    {SettingsText::FtpHostLabel, &FtpForm::host},
                                    {SettingsText::FtpPortLabel, &FtpForm::port},
                                    {SettingsText::FtpUserLabel, &FtpForm::user},
                                    {SettingsText::FtpPasswordLabel, &FtpForm::password},
                                    {SettingsText::FtpFolderLabel, &FtpForm::folder},
                                    {SettingsText::FtpProfileLabel, &FtpForm::profile},
                                    {SettingsText::FtpCommandPeriodLabel, &FtpForm::commandPeriod}});
}

QString ftpWriteCommand(const FtpForm &form)
{
    const QStringList &t = ftpTags();
    return blockRecord(BlockId::Ftp).writePrefix() + field(t[FtpTag::Enable], flag(form.enable))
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
        return numberProblem(form.zone, SettingsText::NoNtpZone, SettingsText::NtpZoneLabel);
    return entriesProblem<NtpForm>(
        form,
        {{SettingsText::NtpServerLabel, &NtpForm::server}, {SettingsText::NtpZoneLabel, &NtpForm::zone}});
}

QString ntpWriteCommand(const NtpForm &form)
{
    const QStringList &t = ntpTags();
    return blockRecord(BlockId::Ntp).writeHead + field(t[NtpTag::Server], form.server)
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
    return entriesProblem<TcpForm>(form,
                                   {{SettingsText::TcpNameLabel, &TcpForm::name},
                                    {SettingsText::TcpHostLabel, &TcpForm::host},
                                    {SettingsText::TcpPortLabel, &TcpForm::port}});
}

QString tcpWriteCommand(const TcpForm &form)
{
    const QStringList &t = tcpTags();
    return blockRecord(BlockId::Tcp).writeHead + field(t[TcpTag::Enable], flag(form.enable))
        + field(t[TcpTag::Host], form.host) + field(t[TcpTag::Port], form.port)
        + field(t[TcpTag::Name], form.name) + field(t[TcpTag::Period], QString::number(form.period))
        + t[TcpTag::Close];
}

}  // namespace zent
