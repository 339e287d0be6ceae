#include "simpty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

SimPty::SimPty(SimController &controller, QObject *parent) : QObject(parent), m_controller(controller)
{
    m_handshake.setInterval(2000);
    connect(&m_handshake, &QTimer::timeout, this, [this] {
        if (m_controller.handshakeDone()) {
            m_handshake.stop();
            return;
        }
        // Nobody may have read the last query: drop it rather than pile them up.
        if (m_slave >= 0)
            tcflush(m_slave, TCIFLUSH);
        sendAtGmm();
    });
    m_pacer.setSingleShot(true);
    m_pacer.setTimerType(Qt::PreciseTimer);
    connect(&m_pacer, &QTimer::timeout, this, &SimPty::drain);
    m_inboundPacer.setSingleShot(true);
    m_inboundPacer.setTimerType(Qt::PreciseTimer);
    connect(&m_inboundPacer, &QTimer::timeout, this, &SimPty::deliverInbound);
    m_lineClock.start();
}

namespace {

// Whole milliseconds from now until a time nanoseconds away, rounded up so that nothing comes early.
int msUntil(qint64 ns)
{
    return int(qMax<qint64>(0, (ns + 999999) / 1000000));
}

}  // namespace

SimPty::~SimPty()
{
    close();
}

bool SimPty::open(QString *errorText)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(strerror(errno));
        close();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(ptsname(m_master));
    m_slave = ::open(m_slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_slave >= 0) {
        termios tio{};
        tcgetattr(m_slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_slave, TCSANOW, &tio);
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SimPty::onReadable);
    if (!m_linkPath.isEmpty() && !makeLink(errorText)) {
        close();
        return false;
    }
    return true;
}

bool SimPty::makeLink(QString *errorText)
{
    const QByteArray link = m_linkPath.toLocal8Bit();
    struct stat st {};
    if (lstat(link.constData(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            if (errorText)
                *errorText = QStringLiteral("%1 exists and is not a symbolic link").arg(m_linkPath);
            return false;
        }
        ::unlink(link.constData());
    }
    if (::symlink(m_slavePath.toLocal8Bit().constData(), link.constData()) != 0) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

bool SimPty::comeBack(QString *errorText)
{
    close();
    m_controller.restart();
    if (!open(errorText))
        return false;
    if (m_autoHandshake)
        setAutoHandshake(true);
    return true;
}

void SimPty::close()
{
    // The link goes with the device, so that the tool finds nothing there until it comes back; it
    // is removed only while it still points at this pseudo-terminal.
    if (!m_linkPath.isEmpty() && m_master >= 0) {
        const QByteArray link = m_linkPath.toLocal8Bit();
        char target[256] = {};
        const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
        if (n > 0 && QString::fromLocal8Bit(target, int(n)) == m_slavePath)
            ::unlink(link.constData());
    }
    m_handshake.stop();
    m_pacer.stop();
    m_inboundPacer.stop();
    m_inbound.clear();
    m_inboundEndNs = 0;
    m_notifier.reset();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

void SimPty::sendAtGmm()
{
    queue(SimController::atGmm(), 0);
}

void SimPty::setAutoHandshake(bool on)
{
    m_autoHandshake = on;
    if (on && !m_controller.handshakeDone()) {
        sendAtGmm();
        m_handshake.start();
    } else {
        m_handshake.stop();
    }
}

void SimPty::sendRaw(const QByteArray &bytes)
{
    queue(bytes, 0);
}

void SimPty::onReadable()
{
    char chunk[4096];
    const ssize_t n = ::read(m_master, chunk, sizeof chunk);
    if (n <= 0)
        return;
    const QByteArray bytes(chunk, int(n));
    if (m_baud <= 0) {
        take(bytes);
        return;
    }
    // The tool's write reaches the pseudo-terminal at once; on a line its bytes follow each other.
    const qint64 firstDue = qMax(m_lineClock.nsecsElapsed(), m_inboundEndNs) + byteNs();
    m_inbound.append({bytes, firstDue});
    m_inboundEndNs = firstDue + (n - 1) * byteNs();
    deliverInbound();
}

void SimPty::deliverInbound()
{
    const qint64 now = m_lineClock.nsecsElapsed();
    QByteArray carried;
    while (!m_inbound.isEmpty()) {
        InboundChunk &chunk = m_inbound.first();
        const qint64 count = now < chunk.firstDueNs
            ? 0
            : qMin<qint64>(chunk.bytes.size(), 1 + (now - chunk.firstDueNs) / byteNs());
        carried += chunk.bytes.left(count);
        if (count < chunk.bytes.size()) {
            chunk.bytes.remove(0, count);
            chunk.firstDueNs += count * byteNs();
            break;
        }
        m_inbound.removeFirst();
    }
    if (!carried.isEmpty())
        take(carried);
    if (m_inbound.isEmpty()) {
        m_inboundPacer.stop();
        return;
    }
    // The controller acts only on a line end: wake when the next one has been carried (or the last
    // byte, when none is on its way).
    qint64 due = m_inboundEndNs;
    for (const InboundChunk &chunk : std::as_const(m_inbound)) {
        const qsizetype lf = chunk.bytes.indexOf('\n');
        if (lf >= 0) {
            due = chunk.firstDueNs + lf * byteNs();
            break;
        }
    }
    m_inboundPacer.start(msUntil(due - now));
}

void SimPty::take(const QByteArray &bytes)
{
    m_bytesReceived += bytes.size();
    const int before = int(m_controller.commands().size());
    const QVector<SimOutput> out = m_controller.receive(bytes);
    for (int i = before; i < m_controller.commands().size(); ++i)
        emit commandReceived(m_controller.commands().at(i));
    for (const SimOutput &o : out)
        queue(o.bytes, o.delayMs);
    // A moment for the last bytes to reach the tool, as a pulled cable would leave them.
    if (m_controller.takeVanish())
        QTimer::singleShot(100, this, [this] {
            close();
            emit vanished();
        });
}

void SimPty::queue(const QByteArray &bytes, int delayMs)
{
    if (delayMs > 0) {
        ++m_delayed;
        QTimer::singleShot(delayMs, this, [this, bytes] {
            --m_delayed;
            queue(bytes, 0);
        });
        return;
    }
    m_pending += bytes;
    if (m_baud <= 0) {
        drain();
    } else if (!m_pacer.isActive()) {
        m_paceClock.start();
        m_pacedBytes = 0;
        drain();
    }
}

void SimPty::drain()
{
    if (m_master < 0) {
        m_pending.clear();
        return;
    }
    // At 8N1 a byte takes ten bit times: write what the line has carried whole so far.
    qsizetype count = m_pending.size();
    if (m_baud > 0) {
        const qint64 carried = m_paceClock.nsecsElapsed() / byteNs();
        count = qMin(count, qsizetype(qMax<qint64>(0, carried - m_pacedBytes)));
    }
    const ssize_t written = count > 0 ? ::write(m_master, m_pending.constData(), size_t(count)) : 0;
    if (written > 0) {
        m_pending.remove(0, written);
        m_pacedBytes += written;
        m_bytesSent += written;
    }
    if (m_pending.isEmpty()) {
        m_pacer.stop();
        return;
    }
    // Unpaced output the pseudo-terminal could not take yet is tried again shortly; paced bytes
    // trickle out every two milliseconds, as a line delivers them, the last one as soon as the line
    // has carried it.
    if (m_baud <= 0) {
        m_pacer.start(2);
        return;
    }
    const qint64 lastDue = (m_pacedBytes + m_pending.size()) * byteNs();
    m_pacer.start(qMin(2, msUntil(lastDue - m_paceClock.nsecsElapsed())));
}
