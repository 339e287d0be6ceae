#pragma once
// Bytes received on a TCP connection acknowledged at once instead of after the kernel's delayed-ACK
// time. A server that gathers its writes (Nagle's rule: ser2net as Debian ships it) holds the rest
// of an answer until its first part is acknowledged; the tool writes nothing until the answer is
// whole, so no request carries the acknowledgement, and each such answer came 20–40 ms late.
#include <QtGlobal>

namespace zent {

// Asks for the acknowledgement of what has been read to go out now (Linux's TCP_QUICKACK, which
// the kernel clears again by itself, so it is asked after every read). Elsewhere it does nothing.
void acknowledgeAtOnce(qintptr socketDescriptor);

}  // namespace zent
