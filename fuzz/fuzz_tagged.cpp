// Fuzz target: a tagged block answer (FTP, NTP or TCP settings) read field by field as the panels
// read it, and the panel's write command built from what was read.
#include "fuzzsupport.h"
#include "settings/taggedblock.h"

using namespace zent;

namespace {

const QChar CR(13);

// The value of a tag as the panel shows it; an absent tag leaves the emptied field empty.
QString read(const QString &answer, const QString &tag)
{
    const std::optional<QString> value = tagValue(answer, tag);
    if (!value)
        return QString();
    // A value ends at its CR and is what follows the tag in the answer.
    require(!value->contains(CR));
    require(answer.contains(tag + *value));
    return *value;
}

// A write command: head, one CR per field, closing tag; with no "<" in any value each field reads
// back as it was written.
void checkCommand(const QString &command, const QString &head, const QString &close,
                  const QList<std::pair<QString, QString>> &fields)
{
    require(command.startsWith(QStringLiteral("!ZECF") + head) && command.endsWith(close));
    require(command.count(CR) == fields.size());
    bool plain = true;
    for (const auto &field : fields)
        plain = plain && !field.second.contains(QLatin1Char('<'));
    if (!plain)
        return;
    for (const auto &[tag, value] : fields)
        require(tagValue(command, tag) == value);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void ftp(const QString &answer)
{
    const QStringList &t = ftpTags();
    FtpForm form;
    form.enable = tagValue(answer, t[1]).value_or(QStringLiteral("0")) != QLatin1String("0");
    form.period = read(answer, t[2]);
    form.name = read(answer, t[3]);
    form.host = read(answer, t[4]);
    form.port = read(answer, t[5]);
    form.profile = read(answer, t[6]);
    form.user = read(answer, t[7]);
    form.password = read(answer, t[8]);
    form.folder = read(answer, t[10]);
    form.commandPeriod = read(answer, t[12]);
    if (!checkFtp(form).isEmpty())
        return;
    require(form.name.size() <= 10);
    checkCommand(ftpWriteCommand(form), t[0], t[9],
                 {{t[1], flag(form.enable)},
                  {t[2], form.period},
                  {t[3], form.name},
                  {t[10], form.folder},
                  {t[4], form.host},
                  {t[5], form.port},
                  {t[6], form.profile},
                  {t[7], form.user},
                  {t[8], form.password},
                  {t[12], form.commandPeriod}});
}

void ntp(const QString &answer)
{
    const QStringList &t = ntpTags();
    const NtpForm form{read(answer, t[1]), read(answer, t[2]), read(answer, t[4]) == QLatin1String("1")};
    if (!checkNtp(form).isEmpty())
        return;
    checkCommand(ntpWriteCommand(form), t[0], t[3],
                 {{t[1], form.server}, {t[2], form.zone}, {t[4], flag(form.enable)}});
}

void tcp(const QString &answer)
{
    const QStringList &t = tcpTags();
    TcpForm form;
    form.enable = tagValue(answer, t[2]).value_or(QStringLiteral("0")) != QLatin1String("0");
    if (const std::optional<QString> period = tagValue(answer, t[6]))
        form.period = wholeNumber(*period).value_or(0);
    form.name = read(answer, t[5]);
    form.host = read(answer, t[3]);
    form.port = read(answer, t[4]);
    if (!checkTcp(form).isEmpty())
        return;
    checkCommand(tcpWriteCommand(form), t[0], t[1],
                 {{t[2], flag(form.enable)},
                  {t[3], form.host},
                  {t[4], form.port},
                  {t[5], form.name},
                  {t[6], QString::number(form.period)}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    // Every panel reads the same answer: the dispatcher picks one by its head tag, and each must
    // hold up against any text.
    ftp(answer);
    ntp(answer);
    tcp(answer);
    return 0;
}
