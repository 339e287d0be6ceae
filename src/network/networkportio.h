#pragma once
// A serial line behind a server on the network, as a port: QTcpSocket to HOST:PORT, raw bytes
// ("tcp:") or Telnet with RFC 2217 COM port control ("rfc2217:", the far line set to 9600 8N1).
// Connecting takes its time: open() starts it, and opened or openFailed follows within
// ConnectTimeoutMs (and NegotiationTimeoutMs for the line settings). A connection that drops is
// lost, as an adapter pulled out. It never listens, and connects only to the host named.
#include "link/portio.h"
#include "network/networkportname.h"
#include "network/telnetsession.h"

#include <QAbstractSocket>
#include <QTcpSocket>
#include <QTimer>
#include <optional>

class NetworkPortIo : public zent::PortIo {
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int NegotiationTimeoutMs = 2000;

    explicit NetworkPortIo(QObject *parent = nullptr);
    ~NetworkPortIo() override;

    // A malformed name, or a connection that fails at once, is refused with the reason; any other
    // starts connecting.
    bool open(const QString &name, QString *errorText) override;
    bool isOpening() const override { return m_opening; }
    void close() override;
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override;
    QByteArray readAll() override;

    // Why a connection could not be made, in the engineer's words (without "HOST:PORT").
    static QString failureReason(QAbstractSocket::SocketError error, const QString &systemText);

private:
    void onConnected();
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void onDisconnected();
    void onTimeout();
    // Connected and, for Telnet, the line settings answered or waited for long enough.
    void finishOpening();
    void failOpening(const QString &reason);
    void loseConnection(const QString &reason);
    // The red log lines for line settings the server refused, did not confirm or gave otherwise.
    void reportLineSettings();
    void reportLineErrors();

    QTcpSocket m_socket;
    QTimer m_timeout;
    std::optional<zent::NetworkPortName> m_name;
    std::optional<zent::TelnetSession> m_telnet;  // for "rfc2217:" only
    QByteArray m_received;  // the serial line's bytes, the Telnet taken out
    bool m_opening = false;
    bool m_insideOpen = false;  // connectToHost is running: a failure now is open()'s own
    std::optional<QString> m_failedAtOnce;
    bool m_negotiating = false;
    bool m_open = false;
};
