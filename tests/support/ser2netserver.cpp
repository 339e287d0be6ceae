/*
 * Runs a ser2net process between start() and stop(). start() finds the program, picks two ports,
 * writes the configuration into the temporary folder, launches the process and polls both ports
 * until they accept; each failure leaves a reason in errorText, which must not be null. The
 * destructor calls stop(), so the process is ended before the folder is removed.
 */
#include "ser2netserver.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

quint16 Ser2NetServer::freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // The probe stops listening on return, which frees the port; 0 means that none was found.
    return probe.serverPort();
}

bool Ser2NetServer::start(QString *errorText)
{
    const QString program =
        QStandardPaths::findExecutable(QStringLiteral("ser2net"), {"/usr/sbin", "/usr/bin"});
    if (program.isEmpty()) {
        *errorText = QStringLiteral("ser2net is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    // Ports are picked on the first start only, so the port names stay the same after a restart.
    if (m_rawPort == 0) {
        m_rawPort = freePort();
        m_telnetPort = freePort();
        // The first port is no longer held, so the system may hand out the same number again.
        while (m_telnetPort == m_rawPort)
            m_telnetPort = freePort();
    }
    // "local": no modem lines on a pseudo-terminal; no mDNS announcements of the test's ports.
    const QString connector = QStringLiteral("serialdev,%1,9600n81,local").arg(m_device);
    const QString config =
        QStringLiteral("default:\n  name: mdns\n  value: false\n"
                       "connection: &raw\n  accepter: tcp,127.0.0.1,%1\n  connector: %3\n"
                       "connection: &telnet\n  accepter: telnet(rfc2217),tcp,127.0.0.1,%2\n"
                       "  connector: %3\n")
            .arg(m_rawPort)
            .arg(m_telnetPort)
            .arg(connector);
    const QString configPath = m_dir.filePath(QStringLiteral("ser2net.yaml"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        *errorText = QStringLiteral("cannot write %1").arg(configPath);
        return false;
    }
    file.close();
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n keeps ser2net in the foreground, so that m_process is the server itself and stop()
    // reaches it; the PID file stays in the test's folder.
    m_process.start(program,
                    {QStringLiteral("-n"), QStringLiteral("-c"), configPath, QStringLiteral("-P"),
                     m_dir.filePath(QStringLiteral("ser2net.pid"))});
    if (!m_process.waitForStarted(5000)) {
        *errorText = m_process.errorString();
        return false;
    }
    // Listening shows by a connection taken; the probe's is closed at once.
    const auto listens = [](quint16 port) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        const bool connected = probe.waitForConnected(200);
        probe.abort();
        return connected;
    };
    if (!QTest::qWaitFor([&] { return listens(m_rawPort) && listens(m_telnetPort); }, 5000)) {
        *errorText = QStringLiteral("ser2net does not listen on %1 and %2").arg(m_rawPort).arg(m_telnetPort);
        stop();
        return false;
    }
    // ser2net lets a device go a moment after a connection ends: the probes' are waited out.
    QTest::qWait(300);
    return true;
}

void Ser2NetServer::stop()
{
    // Lets stop() be called again, as the destructor does after an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
