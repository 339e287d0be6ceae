// bench_floor_client PORT: the floor of a bulk read. The least a client can do: it sends the 21 read
// requests of the data tab one after the other, each the moment the previous answer's verified line
// end has come, with nothing else in its way (no event loop, no framing timers, no widgets: one
// blocking poll). PORT is a pseudo-terminal's path, tcp:HOST:PORT (raw bytes) or rfc2217:HOST:PORT
// (Telnet: the server's option requests are skipped unanswered and 0xFF comes doubled; the
// server's own line settings stand). Prints the time from the first request written to the last
// answer's end, and the bytes each way.
#include "backup/bulkcommands.h"
#include "blocks/blockrecord.h"
#include "link/answerframer.h"
#include "link/wiretext.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

using namespace zent;

namespace {

constexpr int AnswerTimeoutMs = 10000;
constexpr unsigned char Iac = 255;

int openSerial(const char *path)
{
    const int fd = ::open(path, O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tcsetattr(fd, TCSANOW, &tio);
    return fd;
}

int connectTo(const QString &hostAndPort)
{
    const qsizetype colon = hostAndPort.lastIndexOf(QLatin1Char(':'));
    QString host = hostAndPort.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    const QByteArray port = hostAndPort.mid(colon + 1).toLatin1();
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), port.constData(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    for (addrinfo *at = found; at && fd < 0; at = at->ai_next) {
        fd = ::socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (fd >= 0 && ::connect(fd, at->ai_addr, at->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// Telnet commands skipped in what the server sends: IAC and its command, an option's byte after
// WILL, WONT, DO or DONT, a subnegotiation to its IAC SE; IAC IAC is one 0xFF of data.
class TelnetSkipper {
public:
    QByteArray data(const QByteArray &bytes)
    {
        QByteArray out;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            switch (m_state) {
            case State::Data:
                if (byte == Iac)
                    m_state = State::Command;
                else
                    out += c;
                break;
            case State::Command:
                if (byte == Iac) {
                    out += c;
                    m_state = State::Data;
                } else if (byte >= 251) {
                    m_state = State::Option;
                } else if (byte == 250) {
                    m_state = State::Sub;
                } else {
                    m_state = State::Data;
                }
                break;
            case State::Option: m_state = State::Data; break;
            case State::Sub:
                if (byte == Iac)
                    m_state = State::SubIac;
                break;
            case State::SubIac: m_state = byte == 240 ? State::Data : State::Sub; break;
            }
        }
        return out;
    }

private:
    enum class State { Data, Command, Option, Sub, SubIac };
    State m_state = State::Data;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            done += n;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor_client PATH|tcp:HOST:PORT|rfc2217:HOST:PORT\n");
        return 2;
    }
    const QString port = QString::fromLocal8Bit(argv[1]);
    const bool telnet = port.startsWith(QLatin1String("rfc2217:"));
    const bool network = telnet || port.startsWith(QLatin1String("tcp:"));
    const int fd = network ? connectTo(port.section(QLatin1Char(':'), 1)) : openSerial(argv[1]);
    if (fd < 0) {
        std::fprintf(stderr, "bench_floor_client: cannot open %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    // Whatever came before the first request (the server's option requests) is no answer.
    TelnetSkipper skipper;
    pollfd watch{fd, POLLIN, 0};
    char chunk[4096];
    while (::poll(&watch, 1, network ? 100 : 0) > 0 && ::read(fd, chunk, sizeof chunk) > 0) {
    }

    using Clock = std::chrono::steady_clock;
    qint64 sent = 0;
    qint64 received = 0;
    const Clock::time_point start = Clock::now();
    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const QByteArray request = toWire(withChecksumAndLf(readRequest(entry)));
        if (!writeAll(fd, request)) {
            std::fprintf(stderr, "bench_floor_client: write failed: %s\n", std::strerror(errno));
            return 1;
        }
        sent += request.size();
        AnswerFramer framer;
        while (!framer.isComplete()) {
            if (::poll(&watch, 1, AnswerTimeoutMs) <= 0) {
                std::fprintf(stderr, "bench_floor_client: no answer to entry %d\n", entry);
                return 1;
            }
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) {
                std::fprintf(stderr, "bench_floor_client: the line closed at entry %d\n", entry);
                return 1;
            }
            // Acknowledged at once, as the tool does (NetworkPortIo): a server that gathers its
            // writes would otherwise hold an answer's rest for the kernel's delayed-ACK time.
            if (network) {
                const int on = 1;
                (void)::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
            }
            const QByteArray bytes(chunk, int(n));
            const QByteArray data = telnet ? skipper.data(bytes) : bytes;
            received += data.size();
            framer.append(data);
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ::close(fd);
    std::printf("exchanges: %d\nexchange time: %.3f ms\nbytes sent: %lld\nbytes received: %lld\n",
                BulkRowCount, ms, static_cast<long long>(sent), static_cast<long long>(received));
    return 0;
}
