#pragma once
// Lowers the largest file this process may write while it lives: a write past it fails (EFBIG)
// instead of ending the process, as a full disk would fail it. On Windows, which has no such limit,
// Qt Core's writes are held to it and fail with ERROR_DISK_FULL. Where neither can be done
// isSupported() is false and the limit does nothing.
#include <QtGlobal>

class FileSizeLimit {
public:
    static bool isSupported();

    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    // POSIX: the limit before. Windows: m_oldCurrent is the WriteFile that Qt Core called.
    quint64 m_oldCurrent = 0;
    quint64 m_oldMaximum = 0;
    void (*m_oldHandler)(int) = nullptr;
};
