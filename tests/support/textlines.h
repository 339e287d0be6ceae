#pragma once
// Text meant for people (the daily log, the traffic and log saves) and the programs' console output
// end their lines as the system does: CRLF on Windows, LF elsewhere. Tests write what they expect
// with "\n" and read files through these, so a wrong line end on either system fails them.
#include <QByteArray>
#include <QString>
#include <QStringList>

// This system's line end for text files and console output.
inline QLatin1String nativeLineEnd()
{
#ifdef Q_OS_WIN
    return QLatin1String("\r\n");
#else
    return QLatin1String("\n");
#endif
}

// The expected text with this system's line ends.
inline QString withNativeLineEnds(QString text)
{
    return text.replace(QLatin1Char('\n'), nativeLineEnd());
}

// The non-empty lines of a UTF-8 text cut at this system's line end: a line end of the other
// system stays in a line and shows in its comparison.
inline QStringList nativeLines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(nativeLineEnd(), Qt::SkipEmptyParts);
}
