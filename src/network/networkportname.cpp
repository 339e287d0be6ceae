/*
 * Splits a typed port name into protocol, host and TCP port, and writes those parts back as text.
 * Parsing finds the scheme, drops a closing slash where allowed, refuses extra parts, then
 * separates host from port and checks each; the first failure ends it through refuse(). The host
 * is kept without brackets and server() puts them back when it holds a colon, so a parsed name
 * written by canonical() parses to the same parts.
 */
#include "network/networkportname.h"

#include "network/networktexts.h"

#include <array>

namespace zent {

namespace {

struct Scheme {
    QLatin1StringView prefix;
    NetworkProtocol protocol;
    bool url;  // "scheme://": a single "/" may end the name
};

// Longest first, so that "tcp://" is not read as "tcp:" and a host beginning with "//".
constexpr std::array<Scheme, 5> Schemes{{
    {QLatin1StringView("rfc2217://"), NetworkProtocol::Rfc2217, true},
    {QLatin1StringView("socket://"), NetworkProtocol::RawTcp, true},
    {QLatin1StringView("tcp://"), NetworkProtocol::RawTcp, true},
    {QLatin1StringView("rfc2217:"), NetworkProtocol::Rfc2217, false},
    {QLatin1StringView("tcp:"), NetworkProtocol::RawTcp, false},
}};

const Scheme *schemeOf(const QString &name)
{
    for (const Scheme &scheme : Schemes)
        if (name.startsWith(scheme.prefix, Qt::CaseInsensitive))
            return &scheme;
    return nullptr;
}

// Letters and digits of any script pass. A colon does not, which is what lets server() tell an
// IPv6 host by its colon.
bool isHostNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('_');
}

bool isIpv6Character(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == QLatin1Char(':') || c == QLatin1Char('.');
}

// An IPv6 address as written between brackets, with an optional zone ("fe80::1%eth0").
bool isIpv6Address(QStringView text)
{
    const qsizetype zone = text.indexOf(QLatin1Char('%'));
    const QStringView address = zone < 0 ? text : text.left(zone);
    // The colon is required so that a name or an IPv4 address in brackets is refused. Only the
    // characters are checked, not how they are grouped.
    if (!address.contains(QLatin1Char(':')) || !std::all_of(address.begin(), address.end(), isIpv6Character))
        return false;
    if (zone < 0)
        return true;
    const QStringView zoneName = text.mid(zone + 1);
    return !zoneName.isEmpty()
        && std::all_of(zoneName.begin(), zoneName.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

std::optional<quint16> portNumber(QStringView text)
{
    // Five digits at most keep toInt() far from overflow, and the ASCII test is needed because
    // isDigit() accepts digits of other scripts. "65536" passes here and fails the range check
    // below.
    if (text.isEmpty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < 1 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

std::optional<NetworkPortName> refuse(const QString &why, QString *problem)
{
    if (problem)
        *problem = NetworkTexts::BadName.arg(why);
    return std::nullopt;
}

}  // namespace

QString NetworkPortName::server() const
{
    const QString shownHost =
        host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shownHost + QLatin1Char(':') + QString::number(port);
}

QString NetworkPortName::canonical() const
{
    return (protocol == NetworkProtocol::Rfc2217 ? QStringLiteral("rfc2217:") : QStringLiteral("tcp:"))
        + server();
}

bool isNetworkPortName(const QString &name)
{
    return schemeOf(name) != nullptr;
}

std::optional<NetworkPortName> parseNetworkPortName(const QString &name, QString *problem)
{
    const Scheme *scheme = schemeOf(name);
    if (!scheme)
        return refuse(NetworkTexts::NoHost, problem);
    QStringView rest = QStringView(name).mid(scheme->prefix.size());
    if (scheme->url && rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    // A user name and password, a path or parameters: none of them is taken, and none is repeated.
    for (const char part : {'@', '/', '?', '#', ' '})
        if (rest.contains(QLatin1Char(part)))
            return refuse(NetworkTexts::ExtraParts, problem);

    NetworkPortName parsed;
    parsed.protocol = scheme->protocol;
    QStringView portText;
    if (rest.startsWith(QLatin1Char('['))) {
        // For "[::1]:2000" the closing bracket is at 4, so the host is the 3 characters from 1,
        // "::1", and what follows is ":2000".
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0 || !isIpv6Address(rest.mid(1, close - 1)))
            return refuse(NetworkTexts::BadHost, problem);
        parsed.host = rest.mid(1, close - 1).toString();
        const QStringView after = rest.mid(close + 1);
        if (!after.startsWith(QLatin1Char(':')))
            return refuse(NetworkTexts::NoPort, problem);
        portText = after.mid(1);
    } else {
        // The last colon is taken, so in "a:b:1" the host part is "a:b", which is then refused for
        // its colon.
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return refuse(rest.isEmpty() ? NetworkTexts::NoHost : NetworkTexts::NoPort, problem);
        const QStringView host = rest.left(colon);
        if (host.isEmpty())
            return refuse(NetworkTexts::NoHost, problem);
        // An IPv6 address must stand in brackets: without them its last group would be the port.
        if (!std::all_of(host.begin(), host.end(), isHostNameCharacter))
            return refuse(NetworkTexts::BadHost, problem);
        parsed.host = host.toString();
        portText = rest.mid(colon + 1);
    }
    // "h:" has its colon but nothing after it: reported as a missing port, not as a wrong number.
    if (portText.isEmpty())
        return refuse(NetworkTexts::NoPort, problem);
    const std::optional<quint16> port = portNumber(portText);
    if (!port)
        return refuse(NetworkTexts::BadPortNumber, problem);
    parsed.port = *port;
    return parsed;
}

}  // namespace zent
