#include "app/apptitle.h"

#include "zentversion.h"

QString appTitle()
{
    return QStringLiteral("ПрогЗЕНТ1 " ZENT_VERSION);
}
