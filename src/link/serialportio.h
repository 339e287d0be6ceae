#pragma once
// The real serial port: QSerialPort at 9600 8N1, no flow control, DTR and RTS raised where supported.
#include "link/portio.h"

#include <QPointer>
#include <QSerialPort>
#include <QTimer>

class QSocketNotifier;

class SerialPortIo : public zent::PortIo {
    Q_OBJECT
public:
    explicit SerialPortIo(QObject *parent = nullptr);

    bool open(const QString &name, QString *errorText) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void setReadPromptly(bool promptly) override;

    // The engineer's text for a failed open.
    static QString openErrorText(QSerialPort::SerialPortError error, const QString &name,
                                 const QString &systemText);

    // While bytes come, they are read this often rather than one wake-up per byte. Each read
    // costs a pass of the event loop and a few system calls (some 0.2 ms here), so fewer is
    // cheaper; it stays under the link's quiet time after a line end, so that the rest of an
    // answer that goes on after a line end is read before that time runs out. While an answer is
    // awaited (setReadPromptly) bytes are read as they come, so that its end is seen at once.
    static constexpr int ReadBatchMs = 12;

private:
    void onError(QSerialPort::SerialPortError error);
    void onReadyRead();
    void readBatch();

    QSerialPort m_port;
    // QSerialPort's own read notifier (found after open) and the timer that reads in its place
    // while bytes come.
    QPointer<QSocketNotifier> m_readNotifier;
    QTimer m_batch;
    bool m_promptly = false;  // an answer is awaited: every byte is read as it comes
};
