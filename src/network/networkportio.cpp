#include "network/networkportio.h"

#include "network/acknowledgeatonce.h"
#include "network/networktexts.h"

#include <QStringList>

using namespace zent;
using zent::ComPort::LineErrors;

namespace {

QString settingName(LineSetting setting)
{
    switch (setting) {
    case LineSetting::BaudRate: return NetworkTexts::BaudRateName;
    case LineSetting::DataBits: return NetworkTexts::DataBitsName;
    case LineSetting::Parity: return NetworkTexts::ParityName;
    case LineSetting::StopBits: return NetworkTexts::StopBitsName;
    case LineSetting::FlowControl: return NetworkTexts::FlowControlName;
    }
    return {};
}

QString givenText(const LineSettingAnswer &answer)
{
    const QString value = QString::number(answer.given.value_or(0));
    switch (answer.setting) {
    case LineSetting::BaudRate: return NetworkTexts::BaudRateGiven.arg(value);
    case LineSetting::DataBits: return NetworkTexts::DataBitsGiven.arg(value);
    case LineSetting::Parity: return NetworkTexts::ParityGiven.arg(value);
    case LineSetting::StopBits: return NetworkTexts::StopBitsGiven.arg(value);
    case LineSetting::FlowControl: return NetworkTexts::FlowControlGiven.arg(value);
    }
    return {};
}

}  // namespace

NetworkPortIo::NetworkPortIo(QObject *parent) : PortIo(parent)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &NetworkPortIo::onTimeout);
    connect(&m_socket, &QTcpSocket::connected, this, &NetworkPortIo::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &NetworkPortIo::onReadyRead);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &NetworkPortIo::onSocketError);
    connect(&m_socket, &QTcpSocket::disconnected, this, &NetworkPortIo::onDisconnected);
}

NetworkPortIo::~NetworkPortIo()
{
    // The socket, destroyed after the members that its slots here use, says it disconnected as it
    // goes: nothing of this object may hear it.
    disconnect(&m_socket, nullptr, this, nullptr);
    m_socket.abort();
}

bool NetworkPortIo::open(const QString &name, QString *errorText)
{
    close();
    QString problem;
    m_name = parseNetworkPortName(name, &problem);
    if (!m_name) {
        if (errorText)
            *errorText = problem;
        return false;
    }
    if (m_name->protocol == NetworkProtocol::Rfc2217)
        m_telnet.emplace();
    m_opening = true;
    m_timeout.start(ConnectTimeoutMs);
    // A connection may fail inside connectToHost already (Windows reports a refusal on loopback
    // there): that is a failed open, said by the return value, not by openFailed.
    m_failedAtOnce.reset();
    m_insideOpen = true;
    m_socket.connectToHost(m_name->host, m_name->port);
    m_insideOpen = false;
    if (!m_failedAtOnce)
        return true;
    if (errorText)
        *errorText = *m_failedAtOnce;
    return false;
}

void NetworkPortIo::close()
{
    m_timeout.stop();
    m_opening = false;
    m_negotiating = false;
    m_open = false;
    m_received.clear();
    m_telnet.reset();
    // Aborted, not closed: nothing still waiting to go reaches the far line after «Стоп».
    m_socket.abort();
}

void NetworkPortIo::write(const QByteArray &bytes)
{
    if (!m_open)
        return;
    if (!m_telnet) {
        m_socket.write(bytes);
        return;
    }
    // A server that asked for a pause gets the bytes when it asks for more (in onReadyRead).
    const QByteArray now = m_telnet->send(bytes);
    if (!now.isEmpty())
        m_socket.write(now);
}

QByteArray NetworkPortIo::readAll()
{
    if (!m_telnet)
        return m_socket.readAll();
    return std::exchange(m_received, QByteArray());
}

void NetworkPortIo::onConnected()
{
    // Each request goes out at once, not held back to gather a fuller packet.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A server that vanished without a word (powered off, its network gone) is noticed in time.
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (!m_telnet) {
        finishOpening();
        return;
    }
    m_negotiating = true;
    m_timeout.start(NegotiationTimeoutMs);
    m_socket.write(m_telnet->start());
    onReadyRead();
}

void NetworkPortIo::onReadyRead()
{
    // The socket has taken the bytes from the kernel by now: the server hears of them at once.
    zent::acknowledgeAtOnce(m_socket.socketDescriptor());
    if (!m_telnet) {
        if (m_open)
            emit readyRead();
        return;
    }
    const QByteArray bytes = m_socket.readAll();
    if (bytes.isEmpty())
        return;
    const TelnetInput input = m_telnet->receive(bytes);
    if (!input.reply.isEmpty())
        m_socket.write(input.reply);
    m_received += input.data;
    if (m_negotiating) {
        const zent::ComPortControl &comPort = m_telnet->comPort();
        if (comPort.isRefused() || comPort.allAnswered())
            finishOpening();
        return;
    }
    reportLineErrors();
    if (m_open && !m_received.isEmpty())
        emit readyRead();
}

void NetworkPortIo::finishOpening()
{
    m_timeout.stop();
    if (m_negotiating)
        reportLineSettings();
    m_negotiating = false;
    m_opening = false;
    m_open = true;
    emit opened();
    // Bytes that came with the negotiation (the controller's question, say) are read now.
    if (!m_received.isEmpty() || (!m_telnet && m_socket.bytesAvailable() > 0))
        emit readyRead();
}

void NetworkPortIo::reportLineSettings()
{
    const zent::ComPortControl &comPort = m_telnet->comPort();
    QString why;
    if (comPort.isRefused()) {
        why = NetworkTexts::ComPortRefused;
    } else {
        QStringList parts;
        QStringList unanswered;
        for (const LineSettingAnswer &answer : comPort.answers())
            if (!answer.given)
                unanswered.append(settingName(answer.setting));
        for (const LineSettingAnswer &answer : comPort.differing())
            parts.append(givenText(answer));
        if (!unanswered.isEmpty())
            parts.append(NetworkTexts::NotConfirmed.arg(unanswered.join(QStringLiteral(", "))));
        why = parts.join(QStringLiteral("; "));
    }
    // The run goes on: whether the line works, the controller's answers tell.
    if (!why.isEmpty())
        emit notice(NetworkTexts::LineNotSet.arg(m_name->server(), why), Colors::Red);
}

void NetworkPortIo::reportLineErrors()
{
    const quint8 errors = m_telnet->comPort().takeLineErrors() & LineErrors;
    if (errors == 0)
        return;
    QStringList which;
    if (errors & ComPort::OverrunError)
        which.append(NetworkTexts::Overrun);
    if (errors & ComPort::ParityError)
        which.append(NetworkTexts::ParityError);
    if (errors & ComPort::FramingError)
        which.append(NetworkTexts::FramingError);
    if (errors & ComPort::BreakDetected)
        which.append(NetworkTexts::BreakDetected);
    emit notice(NetworkTexts::LineError.arg(m_name->server(), which.join(QStringLiteral(", "))), Colors::Red);
}

QString NetworkPortIo::failureReason(QAbstractSocket::SocketError error, const QString &systemText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return NetworkTexts::Refused;
    case QAbstractSocket::HostNotFoundError: return NetworkTexts::HostNotFound;
    case QAbstractSocket::NetworkError: return NetworkTexts::Unreachable.arg(systemText);
    case QAbstractSocket::SocketTimeoutError: return NetworkTexts::TimedOut.arg(ConnectTimeoutMs / 1000);
    case QAbstractSocket::RemoteHostClosedError: return NetworkTexts::ClosedByServer;
    default: return NetworkTexts::OtherFailure.arg(systemText);
    }
}

void NetworkPortIo::onSocketError(QAbstractSocket::SocketError error)
{
    const QString reason = failureReason(error, m_socket.errorString());
    if (m_opening)
        failOpening(reason);
    else if (m_open)
        loseConnection(reason);
}

void NetworkPortIo::onDisconnected()
{
    if (m_opening)
        failOpening(NetworkTexts::ClosedByServer);
    else if (m_open)
        loseConnection(NetworkTexts::ClosedByServer);
}

void NetworkPortIo::onTimeout()
{
    if (m_negotiating) {
        // The server said nothing more of the line settings: what it said is reported, and the
        // run goes on over the connection made.
        finishOpening();
        return;
    }
    if (m_opening)
        failOpening(NetworkTexts::TimedOut.arg(ConnectTimeoutMs / 1000));
}

void NetworkPortIo::failOpening(const QString &reason)
{
    const QString text = NetworkTexts::ConnectFailed.arg(m_name->server(), reason);
    close();
    if (m_insideOpen)
        m_failedAtOnce = text;
    else
        emit openFailed(text);
}

void NetworkPortIo::loseConnection(const QString &reason)
{
    const QString server = m_name->server();
    close();
    emit lost(NetworkTexts::Dropped.arg(server, reason));
}
