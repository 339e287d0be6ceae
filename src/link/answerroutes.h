#pragma once
// The answer handlers the dispatcher can call; each tab fills in the ones it owns.
// An empty handler means that no tab takes that answer yet.
#include <QString>
#include <functional>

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
