#include "link/linktrace.h"

#include "link/secretmarkers.h"
#include "link/wiretext.h"

namespace zent {

// Off by default: QT_LOGGING_RULES="zent.link.debug=true" turns it on.
Q_LOGGING_CATEGORY(zentLinkTrace, "zent.link", QtWarningMsg)

QByteArray maskSecrets(const QByteArray &bytes)
{
    // As Latin-1 each byte is one character and comes back unchanged, so '*' replaces byte for byte.
    const QString masked = hideSecrets(QString::fromLatin1(bytes), [](QStringView secret) {
        return QString(secret.size(), QLatin1Char('*'));
    });
    return masked.toLatin1();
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
