// Fuzz target: a receive buffer as the controller might send it, cut, checked and routed.
#include "link/answerframe.h"
#include "link/dispatcher.h"
#include "link/wiretext.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString buffer = fromWire(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    int calls = 0;
    AnswerRoutes routes;
    // A handler gets the checked answer: from its "$" on, without the LF that ended it.
    const auto count = [&calls](const QString &answer) {
        ++calls;
        if (!answer.startsWith(QLatin1Char('$')) || answer.contains(QLatin1Char('\n')))
            __builtin_trap();
    };
    routes.Uprav_ustr = routes.RasRgimPerAvar = routes.RasUstakaKod = routes.OtvetTaimaut = count;
    routes.OtvetPeriod = routes.RasKonfigTCP = routes.RasFTP = routes.RasNTP = count;
    routes.Ras_telefon = routes.RasObnov = routes.RasPC = routes.RasPar = routes.tek_sost = count;
    routes.Otvet_kluch = routes.RasUpravNasos = routes.Obrabotka_konf = routes.RasK = count;
    routes.showVersion = [&calls](const QString &) { ++calls; };  // the version text alone
    routes.Peredaca_nomerov = [&calls] { ++calls; };
    Otvet(buffer, routes, [](const QString &, ColorRef) {});
    // Whatever the bytes, an answer that passed the check goes to at most one handler.
    if (calls > 1)
        __builtin_trap();
    return 0;
}
