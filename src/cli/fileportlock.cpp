/*
 * Keeps the FileLock in a member, so the lock outlives take and lasts with this object; ports that
 * are not settings files get none and succeed at once.
 */
#include "cli/fileportlock.h"

#include "backup/backuptexts.h"
#include "cli/exitcode.h"

#include <QDir>

std::optional<int> FilePortLock::take(const CliRequest &request, const CliOutput &out)
{
    if (zent::portKind(request.port) != zent::PortKind::File)
        return std::nullopt;
    const QString path = zent::settingsFilePath(request.port);
    m_lock = std::make_unique<zent::FileLock>(path);
    QString error;
    // Seconds become milliseconds: 5 gives 5000.
    if (m_lock->lock(&error, request.timeoutSeconds * 1000))
        return std::nullopt;
    out.error(zent::BackupTexts::SaveFailed.arg(QDir::toNativeSeparators(path), error));
    return ExitFile;
}
