/*
 * Composes title text; the overload taking a port extends the plain one.
 */
#include "app/apptitle.h"

#include "controller/portkind.h"
#include "zentversion.h"

using namespace zent;

QString appTitle()
{
    // Adjacent literals join at compile time, so ZENT_VERSION must expand to one.
    return QStringLiteral("ПрогЗЕНТ1 " ZENT_VERSION);
}

QString appTitle(const QString &openPortName)
{
    if (portKind(openPortName) != PortKind::File)
        return appTitle();
    return settingsFileName(openPortName) + QStringLiteral(" — ") + appTitle();
}
