// Fuzz target: the link's trace hides the secrets of a stream of chunks. The first byte says how
// many chunk lengths follow, each of the next bytes one length; the rest is the traffic, cut into
// chunks of those lengths in turn (the last chunk takes what is left).
#include "fuzzsupport.h"
#include "link/linktrace.h"
#include "link/secretmarkers.h"

#include <QStringView>

#include <algorithm>

using namespace zent;

namespace {

// Every marker left in shown is followed by '*' only up to the first of its ends: no secret is
// visible. Secrets are starred byte for byte, so the rest is as it was received.
void nothingVisible(const QByteArray &received, const QByteArray &shown)
{
    require(shown.size() == received.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        require(shown.at(i) == received.at(i) || shown.at(i) == '*');
    const QString text = QString::fromLatin1(shown);
    for (const SecretMarker &secret : secretMarkers()) {
        qsizetype at = 0;
        while ((at = text.indexOf(secret.marker, at, Qt::CaseInsensitive)) >= 0) {
            at += secret.marker.size();
            for (qsizetype i = at; i < text.size() && !secret.ends.contains(text.at(i)); ++i)
                require(text.at(i) == QLatin1Char('*'));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t cuts = std::min<size_t>(data[0] % 8, size - 1);
    const QByteArray received(reinterpret_cast<const char *>(data + 1 + cuts), int(size - 1 - cuts));

    const QByteArray whole = SecretTraceMasker().mask(received);
    nothingVisible(received, whole);

    // However the port cuts the traffic, the trace shows the same.
    SecretTraceMasker masker;
    QByteArray chunked;
    qsizetype at = 0;
    for (size_t turn = 0; cuts > 0 && at < received.size(); ++turn) {
        const qsizetype length = 1 + data[1 + turn % cuts] % 16;
        chunked += masker.mask(received.mid(at, length));
        at += length;
    }
    chunked += masker.mask(received.mid(at));
    require(chunked == whole);
    return 0;
}
