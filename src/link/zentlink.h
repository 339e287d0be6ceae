#pragma once
// The serial link to the controller: sending command lines, framing received text by 500 ms of quiet,
// the handshake, and the 7-second no-answer warning.
#include "link/colorref.h"
#include "link/portio.h"

#include <QObject>
#include <QTimer>
#include <memory>

// The five letters the tool answers the controller's "at+gmm" with; the controller confirms with
// "$" and the same letters.
inline constexpr char IdentificationReply[] = "PZENT";

class ZentLink : public QObject {
    Q_OBJECT
public:
    explicit ZentLink(std::unique_ptr<PortIo> port, QObject *parent = nullptr);

    bool open(const QString &portName, QString *errorText);
    void close();
    bool isOpen() const;

    // Sends one command text: its checksum and LF are added, or it goes out bare while the
    // controller's confirmation text sits in the receive buffer. Does nothing while closed.
    void pered_com(const QString &s_per);

    // Receiving, framing and the no-answer warning; public so that tests can drive them.
    void BComPort1RxChar();
    void Timer1Timer();
    void Timer2Timer();

    const QString &buf() const { return m_buf; }
    QTimer &Timer1() { return m_timer1; }
    QTimer &Timer2() { return m_timer2; }

signals:
    // A finished buffer that holds a controller or module answer.
    void answerBuffer(const QString &buffer);
    void logLine(const QString &text, ColorRef color);
    // The device vanished while open; the port is closed already.
    void portLost(const QString &errorText);

private:
    QString confirmationText() const;

    std::unique_ptr<PortIo> m_port;
    QString m_buf;
    QTimer m_timer1;
    QTimer m_timer2;
};
