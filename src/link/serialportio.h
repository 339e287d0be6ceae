#pragma once
// The real serial port: QSerialPort at 9600 8N1, no flow control, DTR and RTS raised where supported.
#include "link/portio.h"

#include <QSerialPort>

class SerialPortIo : public PortIo {
    Q_OBJECT
public:
    explicit SerialPortIo(QObject *parent = nullptr);

    bool open(const QString &name, QString *errorText) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    QByteArray readAll() override;

    // The engineer's text for a failed open.
    static QString openErrorText(QSerialPort::SerialPortError error, const QString &name,
                                 const QString &systemText);

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
};
