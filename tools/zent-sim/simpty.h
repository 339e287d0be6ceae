#pragma once
// Puts a SimController on a pseudo-terminal: the tool opens the slave path as its serial port.
#include "simcontroller.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

class SimPty : public QObject {
    Q_OBJECT
public:
    explicit SimPty(SimController &controller, QObject *parent = nullptr);
    ~SimPty() override;

    // A fixed path that points at the pseudo-terminal, made by open and removed by close, so that
    // the device comes back on the same path after it vanished. Set it before open; an existing
    // symbolic link there is replaced, any other file is left alone and the open fails.
    void setLinkPath(const QString &path) { m_linkPath = path; }
    bool open(QString *errorText);
    // The pseudo-terminal's own path.
    QString slavePath() const { return m_slavePath; }
    // The path to type into the port box: the fixed link where there is one.
    QString portPath() const { return m_linkPath.isEmpty() ? m_slavePath : m_linkPath; }
    // Ends the simulated device: the tool's open port loses its far end.
    void close();
    // The device comes back after it vanished: a new pseudo-terminal behind the same link, the
    // controller restarted, and the handshake asked again when it is automatic.
    bool comeBack(QString *errorText);
    bool isOpen() const { return m_master >= 0; }

    // Sends "at+gmm", starting the handshake.
    void sendAtGmm();
    // Repeats "at+gmm" every two seconds until the tool has answered it.
    void setAutoHandshake(bool on);
    // Paces both directions as a line at this speed would (0: as fast as possible): a byte reaches
    // the other side one byte time (ten bit times) after the one before it, the first one byte
    // time after it was sent.
    void setPacingBaud(int baud) { m_baud = baud; }
    // Writes raw bytes to the tool, as line noise or a hand-made answer.
    void sendRaw(const QByteArray &bytes);
    // Some bytes are still on their way: a later part of a split answer, paced output, or paced
    // input not yet handed to the controller.
    bool busy() const { return m_delayed > 0 || !m_pending.isEmpty() || !m_inbound.isEmpty(); }
    // The bytes the line has carried: written to the tool, and handed from the tool to the
    // controller.
    qint64 bytesSent() const { return m_bytesSent; }
    qint64 bytesReceived() const { return m_bytesReceived; }

signals:
    void commandReceived(const QString &line);
    // The controller's vanish fault has ended the device (the pseudo-terminal is closed).
    void vanished();

private:
    // Bytes from the tool and the time the line will have carried the first of them.
    struct InboundChunk {
        QByteArray bytes;
        qint64 firstDueNs;
    };

    void onReadable();
    // Hands bytes the line has carried to the controller and queues its answers.
    void take(const QByteArray &bytes);
    void deliverInbound();
    void queue(const QByteArray &bytes, int delayMs);
    void drain();
    bool makeLink(QString *errorText);
    qint64 byteNs() const { return 10LL * 1000000000LL / m_baud; }

    SimController &m_controller;
    int m_master = -1;
    int m_slave = -1;  // kept open so that the master never reads end-of-file between tool sessions
    QString m_slavePath;
    QString m_linkPath;
    bool m_autoHandshake = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_handshake;
    QTimer m_pacer;
    QByteArray m_pending;
    int m_delayed = 0;  // parts waiting for their pause to pass
    int m_baud = 0;
    // Paced output: bytes the line could have carried since pacing started, less those written.
    QElapsedTimer m_paceClock;
    qint64 m_pacedBytes = 0;
    // Paced input, timed on m_lineClock: the bytes on their way to the controller, and when the
    // line will have carried the last of them.
    QElapsedTimer m_lineClock;
    QList<InboundChunk> m_inbound;
    qint64 m_inboundEndNs = 0;
    QTimer m_inboundPacer;
    qint64 m_bytesSent = 0;
    qint64 m_bytesReceived = 0;
};
