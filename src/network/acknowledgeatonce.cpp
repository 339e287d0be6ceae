#include "network/acknowledgeatonce.h"

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace zent {

void acknowledgeAtOnce(qintptr socketDescriptor)
{
#ifdef Q_OS_LINUX
    if (socketDescriptor < 0)
        return;
    const int on = 1;
    // A failure costs only the delay this saves: nothing to report.
    (void)::setsockopt(int(socketDescriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socketDescriptor)
#endif
}

}  // namespace zent
