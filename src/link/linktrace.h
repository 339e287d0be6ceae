#pragma once
// The link's traffic as one feed: every chunk written to or read from the port goes to the
// logging category zent.link (off by default) and to whoever listens to the link's traffic signal.
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace zent {

Q_DECLARE_LOGGING_CATEGORY(zentLinkTrace)

enum class TrafficDirection { Sent, Received };

// Hides the secrets of one direction's traffic, chunk by chunk: every secret (link/secretmarkers.h:
// the FTP password after "<pass>", the APN password after "password=", markers in any case) is
// replaced by '*' byte for byte, so that no trace shows it and the hex keeps its length. A port
// hands over what it has read so far, so a marker or a secret may be cut by a chunk's end: the
// masker remembers the open secret, or the bytes that may begin a marker, for the next chunk.
class SecretTraceMasker {
public:
    QByteArray mask(const QByteArray &chunk);
    // Forgets the earlier chunks (a new connection).
    void reset();

private:
    // Put before the next chunk when looking for secrets: the open secret's marker, or else the
    // last chunk's tail that may be the start of a marker. Never part of what mask() returns.
    QByteArray m_lead;
};

// Writes one chunk to the zent.link category (debug level), when that category is enabled.
void traceTraffic(TrafficDirection direction, const QByteArray &bytes);

// The chunk as text with control characters visible: \r, \n, \t, other bytes below 32 and 127 as
// \xNN, a backslash doubled; the rest decoded as CP1251.
QString visibleText(const QByteArray &bytes);
// The chunk's bytes as upper-case hexadecimal pairs separated by blanks ("24 5A 45").
QString hexText(const QByteArray &bytes);

}  // namespace zent
