#include "link/dispatcher.h"

#include "link/answerframe.h"
#include "link/mtext.h"

namespace zent {

namespace {

void call(const AnswerRoutes::Handler &handler, const QString &answer)
{
    if (handler)
        handler(answer);
}

// Positions 5 to 7 of an "X" answer as a decimal number, or -1 when they are not one.
int parameterCode(const QString &answer)
{
    const QString digits = answer.mid(4, 3);
    if (digits.isEmpty())
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return digits.toInt();
}

void showVersion(QString answer, const AnswerRoutes &routes, const LogFn &log)
{
    if (answer.endsWith(QChar(0)))
        answer.chop(1);
    log(Mtext[MtextId::Version], Colors::Blue);
    const QString version = answer.mid(5);
    if (!version.isEmpty())
        log(version, Colors::Blue);
    call(routes.showVersion, version);
}

// Letters "F" and "f" carry the FTP, NTP or TCP block when tagged, the phone numbers otherwise.
void routeTagged(const QString &answer, bool write, const AnswerRoutes &routes, const LogFn &log)
{
    if (answer.contains(QLatin1String("<tcp>"))) {
        call(routes.RasKonfigTCP, answer);
        if (write)
            log(Mtext[MtextId::TcpSet], Colors::Blue);
    } else if (answer.contains(QLatin1String("<ftp>"))) {
        call(routes.RasFTP, answer);
        if (write)
            log(Mtext[MtextId::FtpSet], Colors::Blue);
    } else if (answer.contains(QLatin1String("<ntp>"))) {
        call(routes.RasNTP, answer);
        if (write)
            log(Mtext[MtextId::NtpSet], Colors::Blue);
    } else if (write) {
        if (routes.Peredaca_nomerov)
            routes.Peredaca_nomerov();
    } else {
        call(routes.Ras_telefon, answer);
    }
}

}  // namespace

void routeAnswer(const QString &answer, const AnswerRoutes &routes, const LogFn &log)
{
    if (answer.size() >= 2 && answer.at(1) == QLatin1Char('~')) {
        call(routes.Uprav_ustr, answer);
        return;
    }
    if (answer.size() >= 4 && answer.at(3) == QLatin1Char('X')) {
        const int code = parameterCode(answer);
        if (code == 257)
            call(routes.RasRgimPerAvar, answer);
        else if (code >= 0)
            call(routes.RasUstakaKod, answer);
        return;
    }
    if (answer.size() < 5)
        return;

    const auto confirm = [&](const AnswerRoutes::Handler &handler, MtextId text) {
        call(handler, answer);
        log(Mtext[text], Colors::Blue);
    };
    switch (answer.at(4).unicode()) {
    case 'A': confirm(routes.OtvetTaimaut, MtextId::LevelTimeoutChanged); break;
    case 'C': log(Mtext[MtextId::ConfigurationSet], Colors::Blue); break;
    case 'D': log(Mtext[MtextId::DateTimeSet], Colors::Blue); break;
    case 'E': confirm(routes.OtvetPeriod, MtextId::PeriodChanged); break;
    case 'F': routeTagged(answer, true, routes, log); break;
    case 'J': log(Mtext[MtextId::FirmwareUpdate], Colors::Blue); break;
    case 'K':
        log(Mtext[MtextId::ChecksumMismatch], Colors::Red);
        call(routes.refused, answer);
        break;
    case 'L': confirm(routes.RasObnov, MtextId::UpdateServerChanged); break;
    case 'M': log(QStringLiteral("Настройки КОРАЛ-К установлены"), Colors::Blue); break;
    case 'P': confirm(routes.RasPC, MtextId::KoralPcSet); break;
    case 'R': confirm(routes.RasPar, MtextId::AlarmModesSet); break;
    case 'T': call(routes.tek_sost, answer); break;
    case 'V': showVersion(answer, routes, log); break;
    case 'W': call(routes.Otvet_kluch, answer); break;
    case 'X': confirm(routes.RasUpravNasos, MtextId::PumpControlSet); break;
    case 'Z':
        log(Mtext[MtextId::CommandRefused], Colors::Red);
        call(routes.refused, answer);
        break;
    case 'a': call(routes.OtvetTaimaut, answer); break;
    case 'c': call(routes.Obrabotka_konf, answer); break;
    case 'e': call(routes.OtvetPeriod, answer); break;
    case 'f': routeTagged(answer, false, routes, log); break;
    case 'l': call(routes.RasObnov, answer); break;
    case 'm': call(routes.RasK, answer); break;
    case 'p': call(routes.RasPC, answer); break;
    case 'r': call(routes.RasPar, answer); break;
    case 'x': call(routes.RasUpravNasos, answer); break;
    default: break;  // a letter without handler: ignored
    }
}

void Otvet(const QString &bu, const AnswerRoutes &routes, const LogFn &log)
{
    const std::optional<QString> answer = checkedAnswer(cutAnswer(bu));
    if (!answer) {
        log(Mtext[MtextId::ChecksumMismatch], Colors::Red);
        return;
    }
    routeAnswer(*answer, routes, log);
}

}  // namespace zent
