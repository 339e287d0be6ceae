/*
 * Lists the handlers left empty in an AnswerRoutes: a local table pairs each member's name with
 * whether it is set, and a loop collects the names of the unset ones. Compile-time size checks tie
 * the number of rows to the number of members.
 */
#include "link/answerroutes.h"

#include <iterator>

namespace zent {

QStringList missingRoutes(const AnswerRoutes &routes)
{
    struct Route {
        const char *name;
        bool set;
    };
    // Each bool is the state of its handler at the moment of the call; a handler assigned later
    // shows only in a new call.
    const Route list[] = {
        {"moduleAnswer", bool(routes.moduleAnswer)},
        {"limitedMode", bool(routes.limitedMode)},
        {"parameterByCode", bool(routes.parameterByCode)},
        {"levelTimeout", bool(routes.levelTimeout)},
        {"pollingPeriod", bool(routes.pollingPeriod)},
        {"tcpBlock", bool(routes.tcpBlock)},
        {"ftpBlock", bool(routes.ftpBlock)},
        {"ntpBlock", bool(routes.ntpBlock)},
        {"phoneSlotConfirmed", bool(routes.phoneSlotConfirmed)},
        {"phoneBlock", bool(routes.phoneBlock)},
        {"updateServer", bool(routes.updateServer)},
        {"koralPcBlock", bool(routes.koralPcBlock)},
        {"alarmModes", bool(routes.alarmModes)},
        {"stateAnswer", bool(routes.stateAnswer)},
        {"outputAnswer", bool(routes.outputAnswer)},
        {"pumpControl", bool(routes.pumpControl)},
        {"deviceTable", bool(routes.deviceTable)},
        {"koralKBlock", bool(routes.koralKBlock)},
        {"showVersion", bool(routes.showVersion)},
        {"refused", bool(routes.refused)},
    };
    // Every member of AnswerRoutes is a std::function of one size: a member not in the list
    // above makes the structure larger than the list.
    static_assert(sizeof(std::function<void()>) == sizeof(AnswerRoutes::Handler));
    // Twenty rows stand against twenty members; a twenty-first member makes the left side larger.
    // Only the count is compared, so a row's name and member must be paired by hand.
    static_assert(sizeof(AnswerRoutes) == std::size(list) * sizeof(AnswerRoutes::Handler),
                  "a member of AnswerRoutes is missing from missingRoutes");
    QStringList missing;
    for (const Route &route : list)
        if (!route.set)
            missing << QLatin1String(route.name);
    return missing;
}

}  // namespace zent
