#pragma once
// Debian's ser2net in front of a serial device, started by a test on loopback with a configuration
// file of the test's own (never the system's), on TCP ports free at the time: one raw TCP accepter
// and one Telnet accepter with RFC 2217. Ended with the test.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class Ser2NetServer {
public:
    explicit Ser2NetServer(QString device) : m_device(std::move(device)) {}
    ~Ser2NetServer() { stop(); }

    // Starts ser2net and waits until both ports take connections; false, with the reason, if not.
    // Started again after stop(), it comes back on the same ports.
    bool start(QString *errorText);
    void stop();

    // The port names that reach the device: "tcp:127.0.0.1:P" and "rfc2217:127.0.0.1:P".
    QString rawPortName() const { return QStringLiteral("tcp:127.0.0.1:%1").arg(m_rawPort); }
    QString telnetPortName() const { return QStringLiteral("rfc2217:127.0.0.1:%1").arg(m_telnetPort); }

    // A loopback TCP port on which nothing listens just now.
    static quint16 freePort();

private:
    QString m_device;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_rawPort = 0;
    quint16 m_telnetPort = 0;
};
