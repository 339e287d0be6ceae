#include "link/answerroutes.h"

#include <iterator>

namespace zent {

QStringList missingRoutes(const AnswerRoutes &routes)
{
    struct Route {
        const char *name;
        bool set;
    };
    const Route list[] = {
        {"Uprav_ustr", bool(routes.Uprav_ustr)},
        {"RasRgimPerAvar", bool(routes.RasRgimPerAvar)},
        {"RasUstakaKod", bool(routes.RasUstakaKod)},
        {"OtvetTaimaut", bool(routes.OtvetTaimaut)},
        {"OtvetPeriod", bool(routes.OtvetPeriod)},
        {"RasKonfigTCP", bool(routes.RasKonfigTCP)},
        {"RasFTP", bool(routes.RasFTP)},
        {"RasNTP", bool(routes.RasNTP)},
        {"Peredaca_nomerov", bool(routes.Peredaca_nomerov)},
        {"Ras_telefon", bool(routes.Ras_telefon)},
        {"RasObnov", bool(routes.RasObnov)},
        {"RasPC", bool(routes.RasPC)},
        {"RasPar", bool(routes.RasPar)},
        {"tek_sost", bool(routes.tek_sost)},
        {"Otvet_kluch", bool(routes.Otvet_kluch)},
        {"RasUpravNasos", bool(routes.RasUpravNasos)},
        {"Obrabotka_konf", bool(routes.Obrabotka_konf)},
        {"RasK", bool(routes.RasK)},
        {"showVersion", bool(routes.showVersion)},
        {"refused", bool(routes.refused)},
    };
    // Every member of AnswerRoutes is a std::function of one size: a member not in the list
    // above makes the structure larger than the list.
    static_assert(sizeof(std::function<void()>) == sizeof(AnswerRoutes::Handler));
    static_assert(sizeof(AnswerRoutes) == std::size(list) * sizeof(AnswerRoutes::Handler),
                  "a member of AnswerRoutes is missing from missingRoutes");
    QStringList missing;
    for (const Route &route : list)
        if (!route.set)
            missing << QLatin1String(route.name);
    return missing;
}

}  // namespace zent
