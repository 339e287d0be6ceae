/*
 * Sorts port names into kinds by their beginning or exact text, and takes the path or file name
 * out of "file:" names.
 */
#include "controller/portkind.h"

#include "network/networkportname.h"

#include <QFileInfo>

namespace zent {

PortKind portKind(const QString &name)
{
    if (name.startsWith(FilePortPrefix))
        return PortKind::File;
    if (name == DemoPortName)
        return PortKind::Demo;
    if (isNetworkPortName(name))
        return PortKind::Network;
    // Whatever matches nothing above counts as serial, an empty name included.
    return PortKind::Serial;
}

QString settingsFilePath(const QString &name)
{
    return portKind(name) == PortKind::File ? name.mid(FilePortPrefix.size()) : QString();
}

QString filePortName(const QString &path)
{
    return FilePortPrefix + path;
}

QString settingsFileName(const QString &name)
{
    return QFileInfo(settingsFilePath(name)).fileName();
}

}  // namespace zent
