#pragma once
// Lowers the largest file this process may write while it lives: a write past it fails (EFBIG)
// instead of ending the process, as a full disk would fail it. POSIX only: where the system has no
// such limit (Windows) isSupported() is false and the limit does nothing.
#include <QtGlobal>

class FileSizeLimit {
public:
    static bool isSupported();

    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    quint64 m_oldCurrent = 0;
    quint64 m_oldMaximum = 0;
    void (*m_oldHandler)(int) = nullptr;
};
