#pragma once
// What the tool reads or writes when it is given a path: only a regular file, or nothing yet. A
// symbolic link is followed to the file it names, so that a save replaces that file in place; a
// device, a FIFO or a folder is refused before it is opened, for reading one could wait for ever
// and saving would put a plain file in its place.
#include <QIODevice>
#include <QString>

class QFile;

namespace zent {

struct FileTarget {
    QString path;  // the file the path names, its links followed
    bool exists = false;  // a regular file is there
    QString problem;  // why the path can be neither read nor written; empty when it can
};

FileTarget fileTarget(const QString &path);

// Opens the regular file path names, with mode (ReadOnly; or WriteOnly, with Append or Truncate).
// Nothing there is a missing file for reading, and a new file made for its owner only for writing;
// an existing file keeps its mode. Never waits: anything but a regular file is refused, also when it
// takes the file's place after fileTarget looked. False, with the reason.
bool openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error);

}  // namespace zent
