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

    Handler moduleAnswer;  // "$~": input-module answers (channels tab)
    Handler limitedMode;  // "X" class, code 257 (settings tab)
    Handler parameterByCode;  // "X" class, other codes (settings tab)
    Handler levelTimeout;  // "a", "A"
    Handler pollingPeriod;  // "e", "E"
    Handler tcpBlock;  // "f", "F" with <tcp>
    Handler ftpBlock;  // "f", "F" with <ftp>
    Handler ntpBlock;  // "f", "F" with <ntp>
    std::function<void()> phoneSlotConfirmed;  // "F" without tag: next phone slot
    Handler phoneBlock;  // "f" without tag
    Handler updateServer;  // "l", "L"
    Handler koralPcBlock;  // "p", "P"
    Handler alarmModes;  // "r", "R"
    Handler stateAnswer;  // "T"
    Handler outputAnswer;  // "W"
    Handler pumpControl;  // "x", "X"
    Handler deviceTable;  // "c"
    Handler koralKBlock;  // "m"
    Handler showVersion;  // "V": the version text, head removed
    Handler refused;  // "K", "Z": the controller did not take the command
};

// The names of the handlers of routes that are empty. Every member is listed once in
// answerroutes.cpp; a member added here without a line there fails to compile.
QStringList missingRoutes(const AnswerRoutes &routes);

}  // namespace zent
