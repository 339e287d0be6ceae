#pragma once
// What a network port's name says: raw TCP or Telnet with RFC 2217 COM port control, and the server's
// host and TCP port. Accepted spellings: "tcp:HOST:PORT" and "tcp://HOST:PORT" (also pyserial's
// "socket://HOST:PORT") for raw bytes, "rfc2217:HOST:PORT" and "rfc2217://HOST:PORT" for Telnet; the
// scheme in any case. HOST is a name, an IPv4 address or an IPv6 address in brackets ("[::1]:2000").
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zent {

enum class NetworkProtocol { RawTcp, Rfc2217 };

struct NetworkPortName {
    NetworkProtocol protocol = NetworkProtocol::RawTcp;
    QString host;  // without brackets
    quint16 port = 0;

    // "HOST:PORT", an IPv6 address in brackets: all the log and the boxes ever show of the server.
    QString server() const;
    // The name in the tool's own spelling: "tcp:HOST:PORT" or "rfc2217:HOST:PORT".
    QString canonical() const;
};

// Whether the name begins with a network port's scheme (a malformed rest is still a network name:
// it is refused as one, never tried as a serial port).
bool isNetworkPortName(const QString &name);

// The parts of a network port's name; nothing, with the reason in problem, when it is malformed. The
// reason never repeats what stood before an "@" (a user name or password given in the name).
std::optional<NetworkPortName> parseNetworkPortName(const QString &name, QString *problem = nullptr);

}  // namespace zent
