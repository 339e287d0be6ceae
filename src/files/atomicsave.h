#pragma once
// Saving a file whole or not at all: the bytes go into a temporary file beside the target, which is
// then renamed over it, so that a failed save leaves the old file as it was.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zent {

// Saves bytes as the file path names (fileTarget: a link's target is replaced, a device, FIFO or
// folder refused). A new file is readable by its owner only; a file replaced keeps its mode, its owner
// and its group, or is not replaced. mode: what the kind of file needs besides WriteOnly (Text,
// Unbuffered). False, with the reason.
bool saveAtomically(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode, QString *error);

}  // namespace zent
