#include "app/preferences.h"

#include <QSettings>
#include <memory>

namespace {

const QString LastPortKey = QStringLiteral("port/last");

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
