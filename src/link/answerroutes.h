#pragma once
// The answer handlers the dispatcher can call; each tab fills in the ones it owns.
// The dispatcher skips an empty handler; missingRoutes names them, so that the window's test
// fails while a handler is left unset.
#include <QString>
#include <QStringList>
#include <functional>

namespace zent {

struct AnswerRoutes {
    using Handler = std::function<void(const QString &answer)>;

    Handler Uprav_ustr;  // "$~": input-module answers (channels tab)
    Handler RasRgimPerAvar;  // "X" class, code 257 (settings tab)
    Handler RasUstakaKod;  // "X" class, other codes (settings tab)
    Handler OtvetTaimaut;  // "a", "A"
    Handler OtvetPeriod;  // "e", "E"
    Handler RasKonfigTCP;  // "f", "F" with <tcp>
    Handler RasFTP;  // "f", "F" with <ftp>
    Handler RasNTP;  // "f", "F" with <ntp>
    std::function<void()> Peredaca_nomerov;  // "F" without tag: next phone slot
    Handler Ras_telefon;  // "f" without tag
    Handler RasObnov;  // "l", "L"
    Handler RasPC;  // "p", "P"
    Handler RasPar;  // "r", "R"
    Handler tek_sost;  // "T"
    Handler Otvet_kluch;  // "W"
    Handler RasUpravNasos;  // "x", "X"
    Handler Obrabotka_konf;  // "c"
    Handler RasK;  // "m"
    Handler showVersion;  // "V": the version text, head removed
    Handler refused;  // "K", "Z": the controller did not take the command
};

// The names of the handlers of routes that are empty. Every member is listed once in
// answerroutes.cpp; a member added here without a line there fails to compile.
QStringList missingRoutes(const AnswerRoutes &routes);

}  // namespace zent
