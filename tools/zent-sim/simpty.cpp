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
    m_pacer.setInterval(2);
    m_pacer.setTimerType(Qt::PreciseTimer);
    connect(&m_pacer, &QTimer::timeout, this, &SimPty::drain);
}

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
    const int before = int(m_controller.commands().size());
    const QVector<SimOutput> out = m_controller.receive(QByteArray(chunk, int(n)));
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
    // At 8N1 a byte takes ten bit times: write what the line could have carried so far.
    qsizetype count = m_pending.size();
    if (m_baud > 0) {
        const qint64 allowed = 1 + m_paceClock.nsecsElapsed() * (m_baud / 10) / 1000000000LL;
        count = qMin(count, qsizetype(qMax<qint64>(0, allowed - m_pacedBytes)));
    }
    const ssize_t written = count > 0 ? ::write(m_master, m_pending.constData(), size_t(count)) : 0;
    if (written > 0) {
        m_pending.remove(0, written);
        m_pacedBytes += written;
    }
    if (m_pending.isEmpty())
        m_pacer.stop();
    else if (!m_pacer.isActive())
        m_pacer.start();
}
