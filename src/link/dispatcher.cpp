/*
 * Turns one receive buffer into at most one handler call, plus log lines. The buffer is cut and
 * checked first; the verified text is then routed by its module mark, its "X" class or its fifth
 * character, in that order, because each test relies on the earlier ones having returned. Handlers
 * get the text with its head but without the checksum, except that the version handler gets the
 * bare version and the phone slot handler gets nothing.
 */
#include "link/dispatcher.h"

#include "link/answerframe.h"
#include "link/statustext.h"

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
    // A short answer yields fewer digits, so "$ZEX25" gives 25. The loop below also rejects signs
    // and blanks, which toInt would accept, and this keeps -1 free to mean "no code".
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
    log(statusText[StatusId::Version], Colors::Blue);
    // Skips the five-character head: "$ZESV1.2" gives "1.2". An empty version is not logged but
    // still reaches the handler.
    const QString version = answer.mid(5);
    if (!version.isEmpty())
        log(version, Colors::Blue);
    call(routes.showVersion, version);
}

// Letters "F" and "f" carry the FTP, NTP or TCP block when tagged, the phone numbers otherwise.
void routeTagged(const QString &answer, bool write, const AnswerRoutes &routes, const LogFn &log)
{
    // Tags are looked for anywhere in the text, and the first match in the order tcp, ftp, ntp
    // decides.
    if (answer.contains(QLatin1String("<tcp>"))) {
        call(routes.tcpBlock, answer);
        if (write)
            log(statusText[StatusId::TcpSet], Colors::Blue);
    } else if (answer.contains(QLatin1String("<ftp>"))) {
        call(routes.ftpBlock, answer);
        if (write)
            log(statusText[StatusId::FtpSet], Colors::Blue);
    } else if (answer.contains(QLatin1String("<ntp>"))) {
        call(routes.ntpBlock, answer);
        if (write)
            log(statusText[StatusId::NtpSet], Colors::Blue);
    } else if (write) {
        // This handler takes no argument, so call() cannot serve it and the empty check is made
        // here.
        if (routes.phoneSlotConfirmed)
            routes.phoneSlotConfirmed();
    } else {
        call(routes.phoneBlock, answer);
    }
}

}  // namespace

void routeAnswer(const QString &answer, const AnswerRoutes &routes, const LogFn &log)
{
    // Must come first: in "$~000u" the fifth character is a module digit, not a command letter.
    if (answer.size() >= 2 && answer.at(1) == QLatin1Char('~')) {
        call(routes.moduleAnswer, answer);
        return;
    }
    // "X" as the fourth character is the parameter class ("$ZEX257"); as the fifth it is pump
    // control ("$ZESX"). Returning even on a bad code keeps code digits out of the switch.
    if (answer.size() >= 4 && answer.at(3) == QLatin1Char('X')) {
        const int code = parameterCode(answer);
        if (code == 257)
            call(routes.limitedMode, answer);
        else if (code >= 0)
            call(routes.parameterByCode, answer);
        return;
    }
    if (answer.size() < 5)
        return;

    // The handler runs before the log line, and the line is written even when the handler is
    // empty.
    const auto confirm = [&](const AnswerRoutes::Handler &handler, StatusId text) {
        call(handler, answer);
        log(statusText[text], Colors::Blue);
    };
    switch (answer.at(4).unicode()) {
    case 'A': confirm(routes.levelTimeout, StatusId::LevelTimeoutChanged); break;
    case 'C': log(statusText[StatusId::ConfigurationSet], Colors::Blue); break;
    case 'D': log(statusText[StatusId::DateTimeSet], Colors::Blue); break;
    case 'E': confirm(routes.pollingPeriod, StatusId::PeriodChanged); break;
    case 'F': routeTagged(answer, true, routes, log); break;
    case 'J': log(statusText[StatusId::FirmwareUpdate], Colors::Blue); break;
    case 'K':
        // The controller reports the mismatch here, in an answer that itself passed the check, so
        // refused is called too.
        log(statusText[StatusId::ChecksumMismatch], Colors::Red);
        call(routes.refused, answer);
        break;
    case 'L': confirm(routes.updateServer, StatusId::UpdateServerChanged); break;
    case 'M': log(QStringLiteral("Настройки КОРАЛ-К установлены"), Colors::Blue); break;
    case 'P': confirm(routes.koralPcBlock, StatusId::KoralPcSet); break;
    case 'R': confirm(routes.alarmModes, StatusId::AlarmModesSet); break;
    case 'T': call(routes.stateAnswer, answer); break;
    case 'V': showVersion(answer, routes, log); break;
    case 'W': call(routes.outputAnswer, answer); break;
    case 'X': confirm(routes.pumpControl, StatusId::PumpControlSet); break;
    case 'Z':
        log(statusText[StatusId::CommandRefused], Colors::Red);
        call(routes.refused, answer);
        break;
    case 'a': call(routes.levelTimeout, answer); break;
    case 'c': call(routes.deviceTable, answer); break;
    case 'e': call(routes.pollingPeriod, answer); break;
    case 'f': routeTagged(answer, false, routes, log); break;
    case 'l': call(routes.updateServer, answer); break;
    case 'm': call(routes.koralKBlock, answer); break;
    case 'p': call(routes.koralPcBlock, answer); break;
    case 'r': call(routes.alarmModes, answer); break;
    case 'x': call(routes.pumpControl, answer); break;
    default: break;  // a letter without handler: ignored
    }
}

void dispatchAnswer(const QString &buffer, const AnswerRoutes &routes, const LogFn &log)
{
    // All runs in the buffer are checked as one text, with one checksum at its end. A buffer
    // without "$" gives an empty text and is logged as a mismatch.
    const std::optional<QString> answer = checkedAnswer(cutAnswer(buffer));
    if (!answer) {
        log(statusText[StatusId::ChecksumMismatch], Colors::Red);
        return;
    }
    routeAnswer(*answer, routes, log);
}

}  // namespace zent
