#include "app/preferences.h"

#include "network/networkportname.h"

#include <QSettings>
#include <memory>

namespace {

const QString LastPortKey = QStringLiteral("port/last");
const QString RecentNetworkKey = QStringLiteral("port/recentNetwork");

// The user's store is the platform's own (an INI file on Linux, the registry on Windows); any
// other file is INI.
std::unique_ptr<QSettings> open(const QString &file)
{
    const QSettings::Format format =
        file == Preferences::userFile() ? QSettings::NativeFormat : QSettings::IniFormat;
    return std::make_unique<QSettings>(file, format);
}

}  // namespace

QString Preferences::userFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ZENT"),
                     QStringLiteral("progzent"))
        .fileName();
}

QString Preferences::lastPort() const
{
    if (m_file.isEmpty())
        return {};
    return open(m_file)->value(LastPortKey).toString();
}

void Preferences::setLastPort(const QString &name)
{
    if (!m_file.isEmpty())
        open(m_file)->setValue(LastPortKey, name);
}

QStringList Preferences::recentNetworkPorts() const
{
    if (m_file.isEmpty())
        return {};
    QStringList names = open(m_file)->value(RecentNetworkKey).toStringList();
    // Only well-formed names of network ports: the file may have been edited by hand.
    names.removeIf([](const QString &name) { return !zent::parseNetworkPortName(name); });
    names.removeDuplicates();
    return names.mid(0, RecentNetworkPortCount);
}

void Preferences::addRecentNetworkPort(const QString &name)
{
    if (m_file.isEmpty() || !zent::parseNetworkPortName(name))
        return;
    QStringList names = recentNetworkPorts();
    names.removeAll(name);
    names.prepend(name);
    open(m_file)->setValue(RecentNetworkKey, names.mid(0, RecentNetworkPortCount));
}
