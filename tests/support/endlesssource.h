#pragma once
// A path that reads endlessly and tells no size, for readers that must stop at a limit. POSIX:
// /dev/zero. Windows: a named pipe whose server writes zeros to each reader until it lets go.
#include <QString>

#ifdef Q_OS_WIN
#include <atomic>
#include <thread>
#endif

class EndlessSource {
public:
    EndlessSource();
    ~EndlessSource();
    EndlessSource(const EndlessSource &) = delete;
    EndlessSource &operator=(const EndlessSource &) = delete;

    QString path() const { return m_path; }

private:
    QString m_path;
#ifdef Q_OS_WIN
    void serve();
    std::atomic<bool> m_stop{false};
    std::thread m_server;
#endif
};
