// Fuzz target: the Telnet and RFC 2217 layer fed what a server sends. The first byte is the length of
// the pieces the rest is cut into. However it is cut, the data and the replies are the same; the data
// is never longer than what came; the data sent back through encode() to a session in binary mode
// comes out as it went in. The same bytes read as a port name: a name taken is taken again in the
// tool's own spelling, with the same parts.
#include "fuzzsupport.h"
#include "network/networkportname.h"
#include "network/telnetsession.h"

#include <algorithm>

using namespace zent;

namespace {

// A session that has agreed to binary both ways, as ser2net does.
TelnetSession binarySession()
{
    TelnetSession session;
    session.start();
    session.receive(QByteArrayView("\xff\xfd\x00\xff\xfb\x00", 6));
    return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 32;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    TelnetSession whole;
    whole.start();
    const TelnetInput all = whole.receive(input);
    require(all.data.size() <= input.size());

    TelnetSession cut;
    cut.start();
    TelnetInput pieces;
    for (qsizetype at = 0; at < input.size(); at += piece) {
        const TelnetInput one =
            cut.receive(QByteArrayView(input).sliced(at, std::min(piece, input.size() - at)));
        pieces.data += one.data;
        pieces.reply += one.reply;
    }
    require(pieces.data == all.data);
    require(pieces.reply == all.reply);

    TelnetSession sender = binarySession();
    TelnetSession receiver = binarySession();
    require(receiver.receive(sender.encode(input)).data == input);

    const QString name = QString::fromUtf8(input);
    if (const std::optional<NetworkPortName> parsed = parseNetworkPortName(name)) {
        const std::optional<NetworkPortName> again = parseNetworkPortName(parsed->canonical());
        require(again && again->host == parsed->host && again->port == parsed->port
                && again->protocol == parsed->protocol);
    }
    return 0;
}
