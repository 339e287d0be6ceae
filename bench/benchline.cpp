/*
 * Puts the benchmark's port behind ser2net or leaves it direct, then measures the floor by running
 * a separate client on the same port name. For a network kind start() has to come first: until
 * m_server exists, portName() returns the bare device, and floorMs() would time the direct line
 * instead.
 */
#include "benchline.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

BenchLine::BenchLine(QString kind, QString device) : m_kind(std::move(kind)), m_device(std::move(device)) {}

bool BenchLine::start(QString *errorText)
{
    if (m_kind == QStringLiteral("serial"))
        return true;
    if (m_kind != QStringLiteral("tcp") && m_kind != QStringLiteral("rfc2217")) {
        *errorText = QStringLiteral("the line is serial, tcp or rfc2217, not %1").arg(m_kind);
        return false;
    }
    m_server = std::make_unique<Ser2NetServer>(m_device);
    return m_server->start(errorText);
}

QString BenchLine::portName() const
{
    if (!m_server)
        return m_device;
    // start() creates a server for tcp and rfc2217 alone, so anything but tcp here means the
    // Telnet port.
    return m_kind == QStringLiteral("tcp") ? m_server->rawPortName() : m_server->telnetPortName();
}

std::optional<double> BenchLine::floorMs(QString *errorText)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_floor_client")),
                  {portName()});
    // Ends when the client exits, on a process error, or after 60 s, whichever comes first.
    loop.exec();
    // A client still running has used up the 60 s; it is killed and reaped before its error output
    // is read.
    if (process.state() != QProcess::NotRunning || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        *errorText = QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    // ser2net lets the device go a moment after the connection ends.
    QTest::qWait(300);
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("exchange time: ([0-9.]+) ms"))
                                             .match(QString::fromLatin1(process.readAllStandardOutput()));
    if (!time.hasMatch()) {
        *errorText = QStringLiteral("the floor client printed no exchange time");
        return std::nullopt;
    }
    // A printed "exchange time: 1234.567 ms" gives 1234.567.
    return time.captured(1).toDouble();
}
