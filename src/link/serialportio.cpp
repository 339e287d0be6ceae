#include "link/serialportio.h"

#include "link/portholder.h"
#include "link/zentlink.h"

#include <QFileInfo>
#include <QSocketNotifier>
#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#endif

using namespace zent;

static_assert(SerialPortIo::ReadBatchMs < ZentLink::LineEndQuietMs,
              "bytes read in batches must come before the link takes a line end as the answer's end");

SerialPortIo::SerialPortIo(QObject *parent) : PortIo(parent)
{
    m_port.setReadBufferSize(0);
    m_batch.setInterval(ReadBatchMs);
    m_batch.setTimerType(Qt::PreciseTimer);
    connect(&m_batch, &QTimer::timeout, this, &SerialPortIo::readBatch);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPortIo::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPortIo::onError);
}

void SerialPortIo::onReadyRead()
{
    emit readyRead();
    // At 9600 baud a byte comes every millisecond, and each one would wake the program on its
    // own: a state answer cost some ninety wake-ups. Once bytes come, the port's read notifier
    // rests and a timer reads what came every few milliseconds, until a tick finds nothing.
    // Reading turns the notifier on again, so it is turned off after every read.
    if (m_promptly || !m_readNotifier || !m_port.isOpen())
        return;
    m_readNotifier->setEnabled(false);
    if (!m_batch.isActive())
        m_batch.start();
}

void SerialPortIo::readBatch()
{
#ifdef Q_OS_UNIX
    int waiting = 0;
    if (m_port.isOpen() && ::ioctl(int(m_port.handle()), FIONREAD, &waiting) == 0 && waiting > 0) {
        // The bytes are there, so this reads them at once and emits readyRead.
        m_port.waitForReadyRead(0);
        return;
    }
#endif
    // Quiet (or the size unknown): back to waking on the next byte.
    m_batch.stop();
    if (m_readNotifier && m_port.isOpen())
        m_readNotifier->setEnabled(true);
}

void SerialPortIo::setReadPromptly(bool promptly)
{
    m_promptly = promptly;
    if (!promptly || !m_batch.isActive())
        return;
    // Back to waking on the next byte; bytes already waiting wake it at once.
    m_batch.stop();
    if (m_readNotifier && m_port.isOpen())
        m_readNotifier->setEnabled(true);
}

QString SerialPortIo::openErrorText(QSerialPort::SerialPortError error, const QString &name,
                                    const QString &systemText)
{
    // On Unix a port is a device file: it is named by its path, as the engineer finds it.
#ifdef Q_OS_UNIX
    const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
#else
    const QString &path = name;
#endif
    // The system's fixed texts stand first; the port and the system's reason follow them.
    const auto named = [&path, &systemText](const QString &fixed) {
        return systemText.isEmpty() ? QStringLiteral("%1: %2").arg(fixed, path)
                                    : QStringLiteral("%1: %2 (%3)").arg(fixed, path, systemText);
    };
    const QString notFound = QStringLiteral("Попытка открыть несуществующий COM-порт");
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return named(notFound);
    case QSerialPort::PermissionError: {
        // Busy, forbidden and a name no device can have (its lock file cannot be made) all come back
        // as a permission error; whether the device is there, and its access rights, tell them apart.
        const QFileInfo info(path);
#ifdef Q_OS_UNIX
        // (A Windows port is no file: there it is busy.)
        if (!info.exists())
            return named(notFound);
#endif
        if (info.exists() && !(info.isReadable() && info.isWritable()))
            return QStringLiteral("Нет доступа к порту %1: пользователь должен входить в группу dialout (%2)")
                .arg(name, systemText);
        const QString busy = named(QStringLiteral("Порт занят другой программой"));
        const QString holder = portHolder(path);
        return holder.isEmpty() ? busy : QStringLiteral("%1; похоже, его держит %2").arg(busy, holder);
    }
    default: return QStringLiteral("Не удалось открыть порт %1: %2").arg(name, systemText);
    }
}

bool SerialPortIo::open(const QString &name, QString *errorText)
{
    if (m_port.isOpen())
        m_port.close();
    m_port.setPortName(name);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        if (errorText)
            *errorText = openErrorText(m_port.error(), name, m_port.errorString());
        m_port.clearError();
        return false;
    }
    // A pseudo-terminal has no modem lines: the failure is harmless.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clearError();
    // QSerialPort watches the device with a read notifier of its own; without one found, every
    // byte is read as it comes, as before.
    // (Unix only: elsewhere the port is watched another way and reads as before.)
    m_readNotifier = nullptr;
#ifdef Q_OS_UNIX
    for (QSocketNotifier *notifier : m_port.findChildren<QSocketNotifier *>())
        if (notifier->type() == QSocketNotifier::Read)
            m_readNotifier = notifier;
#endif
    return true;
}

void SerialPortIo::close()
{
    m_batch.stop();
    if (!m_port.isOpen())
        return;
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.close();
    m_port.clearError();
}

bool SerialPortIo::isOpen() const
{
    return m_port.isOpen();
}

void SerialPortIo::write(const QByteArray &bytes)
{
    if (m_port.isOpen())
        m_port.write(bytes);
}

QByteArray SerialPortIo::readAll()
{
    return m_port.readAll();
}

void SerialPortIo::onError(QSerialPort::SerialPortError error)
{
    // Write errors are dropped: the no-answer warning tells the engineer.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!m_port.isOpen())
        return;
    // The device went away: close on the first report, or Qt repeats it in a tight loop.
    const QString text = m_port.errorString();
    m_port.close();
    m_port.clearError();
    emit lost(text);
}
