/*
 * Reads and writes a handful of per-user values through QSettings. Each call opens its own store
 * and lets it go when done; QSettings saves pending changes as it is destroyed, so nothing is
 * cached here between calls. With an empty file name the getters give empty, false or no value and
 * the setters do nothing.
 */
#include "app/preferences.h"

#include "network/networkportname.h"

#include <QSettings>
#include <memory>

namespace {

// Stored values are found by these strings alone: under a changed key, what a user has saved so
// far is no longer read.
const QString LastPortKey = QStringLiteral("port/last");
const QString RecentNetworkKey = QStringLiteral("port/recentNetwork");
const QString WindowGeometryKey = QStringLiteral("window/geometry");
const QString WindowMaximizedKey = QStringLiteral("window/maximized");
const QString LastFolderKey = QStringLiteral("files/lastFolder");
const QString ReadOnStartKey = QStringLiteral("port/readOnStart");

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
    // This temporary store is made just to ask where the platform keeps it; open() compares
    // against the same answer to choose the format.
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
    // Cut last, so that malformed or repeated names take none of the eight places.
    return names.mid(0, RecentNetworkPortCount);
}

void Preferences::addRecentNetworkPort(const QString &name)
{
    if (m_file.isEmpty() || !zent::parseNetworkPortName(name))
        return;
    // A name used again moves to the front: A, B, C with C added becomes C, A, B. With eight names
    // kept, a new one pushes out the oldest.
    QStringList names = recentNetworkPorts();
    names.removeAll(name);
    names.prepend(name);
    open(m_file)->setValue(RecentNetworkKey, names.mid(0, RecentNetworkPortCount));
}

std::optional<Preferences::WindowPlace> Preferences::windowPlace() const
{
    if (m_file.isEmpty())
        return std::nullopt;
    const auto settings = open(m_file);
    // A value edited by hand into something else is no place.
    const QRect geometry = settings->value(WindowGeometryKey).toRect();
    // A missing value reads as a null rectangle, which is not valid either, so a first run also
    // ends here.
    if (!geometry.isValid())
        return std::nullopt;
    return WindowPlace{geometry, settings->value(WindowMaximizedKey).toBool()};
}

void Preferences::setWindowPlace(const WindowPlace &place)
{
    if (m_file.isEmpty())
        return;
    const auto settings = open(m_file);
    settings->setValue(WindowGeometryKey, place.geometry);
    settings->setValue(WindowMaximizedKey, place.maximized);
}

QString Preferences::lastFolder() const
{
    return m_file.isEmpty() ? QString() : open(m_file)->value(LastFolderKey).toString();
}

void Preferences::setLastFolder(const QString &folder)
{
    if (!m_file.isEmpty())
        open(m_file)->setValue(LastFolderKey, folder);
}

bool Preferences::readOnStart() const
{
    return !m_file.isEmpty() && open(m_file)->value(ReadOnStartKey).toBool();
}

void Preferences::setReadOnStart(bool on)
{
    if (!m_file.isEmpty())
        open(m_file)->setValue(ReadOnStartKey, on);
}
