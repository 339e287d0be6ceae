#include "link/linktrace.h"

#include "link/secretmarkers.h"
#include "link/wiretext.h"

#include <algorithm>

namespace zent {

// Off by default: QT_LOGGING_RULES="zent.link.debug=true" turns it on.
Q_LOGGING_CATEGORY(zentLinkTrace, "zent.link", QtWarningMsg)

namespace {

// '*' for each character: as Latin-1 each byte is one character and comes back unchanged.
QString starred(QStringView secret)
{
    return QString(secret.size(), QLatin1Char('*'));
}

qsizetype longestMarker()
{
    qsizetype longest = 0;
    for (const SecretMarker &secret : secretMarkers())
        longest = std::max(longest, secret.marker.size());
    return longest;
}

}  // namespace

QByteArray SecretTraceMasker::mask(const QByteArray &chunk)
{
    const SecretMarker *open = nullptr;
    const QString hidden = hideSecrets(QString::fromLatin1(m_lead + chunk), starred, &open);
    QByteArray shown = hidden.mid(m_lead.size()).toLatin1();
    if (open != nullptr) {
        m_lead = QByteArray(open->marker.data(), open->marker.size());
    } else {
        // All but the last character of the longest marker, as hidden: a marker cut by the chunk's
        // end. Taken after hiding, so that a marker inside a secret stays part of it; a whole marker
        // in it closed its secret in this chunk and changes nothing in the next.
        m_lead = hidden.right(longestMarker() - 1).toLatin1();
    }
    return shown;
}

void SecretTraceMasker::reset()
{
    m_lead.clear();
}

void traceTraffic(TrafficDirection direction, const QByteArray &bytes)
{
    qCDebug(zentLinkTrace).noquote() << (direction == TrafficDirection::Sent ? "->" : "<-")
                                     << visibleText(bytes);
}

QString visibleText(const QByteArray &bytes)
{
    const QString text = fromWire(bytes);
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\r')
            shown += QLatin1String("\\r");
        else if (code == u'\n')
            shown += QLatin1String("\\n");
        else if (code == u'\t')
            shown += QLatin1String("\\t");
        else if (code == u'\\')
            shown += QLatin1String("\\\\");
        else if (code < 32 || code == 127)
            shown += QLatin1String("\\x")
                + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

}  // namespace zent
