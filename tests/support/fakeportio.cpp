/*
 * Stands in for a serial port with two buffers: feed() fills the one readAll() empties, write()
 * fills the one takeWritten() and takeLines() empty.
 */
#include "fakeportio.h"

#include "link/wiretext.h"

using namespace zent;

bool FakePortIo::open(const QString &name, QString *errorText)
{
    if (!failOpenWith.isEmpty()) {
        if (errorText)
            *errorText = failOpenWith;
        return false;
    }
    openedName = name;
    m_open = true;
    return true;
}

QByteArray FakePortIo::readAll()
{
    QByteArray bytes;
    bytes.swap(m_incoming);
    return bytes;
}

void FakePortIo::feed(const QByteArray &bytes)
{
    m_incoming += bytes;
    emit readyRead();
}

QByteArray FakePortIo::takeWritten()
{
    QByteArray bytes;
    bytes.swap(m_written);
    return bytes;
}

QStringList FakePortIo::takeLines()
{
    QStringList lines = fromWire(takeWritten()).split(QLatin1Char('\n'));
    // A closing LF leaves an empty last piece: "a\nb\n" splits into "a", "b" and "". An unfinished
    // last line is kept.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void FakePortIo::vanish(const QString &errorText)
{
    // Closed first, so that a slot called by lost() finds isOpen() false.
    m_open = false;
    emit lost(errorText);
}
