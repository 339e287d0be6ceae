#pragma once
// Everything about a path that a tool must leave alone when it refuses it: what kind of thing it is,
// its bytes (for a regular file), its mode, its owner and its group. Taken without following a link,
// so that a link replaced by a file shows.
#include <QByteArray>
#include <QString>

struct FileState {
    QString kind;  // "missing", "file", "link", "folder", "fifo", "device", "other"
    QByteArray bytes;
    uint mode = 0;
    uint owner = 0;
    uint group = 0;

    bool operator==(const FileState &) const = default;
};

FileState fileState(const QString &path);
// "fifo 0600 0:0" and the first bytes, for a failure message.
QString describe(const FileState &state);

// A user other than the one running the tests ("nobody" on Debian).
inline constexpr uint OtherUser = 65534;
// Gives the file to user and the user's group of the same number; false where this process may
// not (only root may give a file away).
bool changeOwner(const QString &path, uint user);

// Makes a FIFO at path (POSIX); false where it cannot be made.
bool makeFifo(const QString &path);
// Makes at path what a hostile or mistaken path may name instead of a settings file: "fifo",
// "device" (makeNullDevice), "folder", "link to fifo" (a link to a FIFO beside it) or
// "link to nothing"; false where it cannot be made here.
bool makeNode(const QString &kind, const QString &path);
// Makes a character device at path with the numbers of /dev/null, so that a test never risks the
// system's own; false where it cannot be made (only root may, and only on POSIX).
bool makeNullDevice(const QString &path);
