#include "link/serialportio.h"

#include <QFileInfo>

SerialPortIo::SerialPortIo(QObject *parent) : PortIo(parent)
{
    m_port.setReadBufferSize(0);
    connect(&m_port, &QSerialPort::readyRead, this, &PortIo::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPortIo::onError);
}

QString SerialPortIo::openErrorText(QSerialPort::SerialPortError error, const QString &name,
                                    const QString &systemText)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("Попытка открыть несуществующий COM-порт");
    case QSerialPort::PermissionError: {
        // Busy and forbidden both come back as a permission error; the file's access rights tell
        // them apart.
        const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
        const QFileInfo info(path);
        if (info.exists() && !(info.isReadable() && info.isWritable()))
            return QStringLiteral("Нет доступа к порту %1: пользователь должен входить в группу dialout")
                .arg(name);
        return QStringLiteral("Порт занят другой программой");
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
    return true;
}

void SerialPortIo::close()
{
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
