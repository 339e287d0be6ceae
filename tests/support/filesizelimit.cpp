/*
 * Lowers the process-wide file size limit for the object's lifetime and then restores the saved
 * limits and signal handler, so nested objects must end in reverse order.
 */
#include "filesizelimit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

bool FileSizeLimit::isSupported()
{
    return true;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    // A write past the limit fails with EFBIG instead of ending the process with SIGXFSZ.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit old{rlim_t(m_oldCurrent), rlim_t(m_oldMaximum)};
    // Restored before the handler, so no write meets the low limit while SIGXFSZ is fatal.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldHandler);
}
#else
bool FileSizeLimit::isSupported()
{
    return false;
}

FileSizeLimit::FileSizeLimit(qint64) {}

FileSizeLimit::~FileSizeLimit() = default;
#endif
