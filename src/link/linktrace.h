#pragma once
// The link's traffic as one feed: every chunk written to or read from the port goes to the
// logging category zent.link (off by default) and to whoever listens to the link's traffic signal.
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace zent {

Q_DECLARE_LOGGING_CATEGORY(zentLinkTrace)

enum class TrafficDirection { Sent, Received };

// The chunk with every secret it carries (link/secretmarkers.h: the FTP password after "<pass>", the
// APN password after "password=", markers matched as written) replaced by '*' byte for byte, so that
// no trace shows it and the hex keeps its length.
QByteArray maskSecrets(const QByteArray &bytes);

// Writes one chunk to the zent.link category (debug level), when that category is enabled.
void traceTraffic(TrafficDirection direction, const QByteArray &bytes);

// The chunk as text with control characters visible: \r, \n, \t, other bytes below 32 and 127 as
// \xNN, a backslash doubled; the rest decoded as CP1251.
QString visibleText(const QByteArray &bytes);
// The chunk's bytes as upper-case hexadecimal pairs separated by blanks ("24 5A 45").
QString hexText(const QByteArray &bytes);

}  // namespace zent
