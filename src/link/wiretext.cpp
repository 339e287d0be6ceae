#include "link/wiretext.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray toWire(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString fromWire(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

int checksumValue(const QString &text)
{
    unsigned sum = 0;
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() > 0x7F) {
            ascii = false;
            break;
        }
        sum += c.unicode();
    }
    if (!ascii) {
        sum = 0;
        for (char b : toWire(text))
            sum += static_cast<unsigned char>(b);
    }
    return int(sum & 0xFF);
}

QString checksum(const QString &text)
{
    return QStringLiteral("%1").arg(checksumValue(text), 2, 16, QLatin1Char('0')).toUpper();
}

QString kontra(const QString &s)
{
    return s + checksum(s) + QChar(13);
}

QString kontraTER(const QString &s)
{
    return s + checksum(s) + QChar(10);
}
