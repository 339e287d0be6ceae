#pragma once
// The serial link to the controller: one command on the line at a time with a queue for the rest,
// framing received text into answers (the awaited answer at once when it has come whole, any other
// at its verified line end after a short quiet, or by 500 ms of quiet), the handshake, and the
// 7-second no-answer warning.
#include "link/answerframe.h"
#include "link/answerframer.h"
#include "link/colorref.h"
#include "link/commandsink.h"
#include "link/linktexts.h"
#include "link/handshake.h"
#include "link/linktrace.h"
#include "link/portio.h"

#include <QObject>
#include <QQueue>
#include <QTimer>
#include <memory>
#include <optional>

struct ZentLinkTestAccess;  // the tests' seam (tests/support), outside the core's namespace

namespace zent {

class ZentLink : public QObject, public CommandSink {
    Q_OBJECT
public:
    // A receive buffer never grows past this; a longer flood is dropped with one log line.
    static constexpr qsizetype MaxBuffer = qsizetype(64) * 1024;
    // Quiet after a verified line end before the answer counts as complete, so that a piece that
    // merely ends in LF is not cut.
    static constexpr int LineEndQuietMs = 20;
    static constexpr int QuietMs = 500;

    explicit ZentLink(std::unique_ptr<PortIo> port, QObject *parent = nullptr);

    // Opens the port; a network port is still connecting when this returns (isOpening), and
    // portOpened or openFailed follows.
    bool open(const QString &portName, QString *errorText);
    bool isOpening() const { return m_port->isOpening(); }
    // Closes the port and forgets the queue, the awaited answer, the half-received buffer and both
    // timers.
    void close();
    bool isOpen() const override;
    // The red line a command gets while the port is closed (LinkText::PortNotOpen unless changed).
    void setClosedNotice(const QString &text) { m_closedNotice = text; }

    // Sends one command text: its checksum and LF are added, or it goes out bare while the
    // controller's confirmation text sits in the receive buffer. While an answer is awaited the
    // command waits its turn. While closed it is dropped with a red log line (none for the poll).
    void sendCommand(const QString &command, CommandOrigin origin = CommandOrigin::Window);
    void send(const QString &command, CommandOrigin origin) override { sendCommand(command, origin); }

    // Whether an answer is awaited, and how many commands wait behind it.
    bool isAwaiting() const { return m_awaited.has_value(); }
    qsizetype queued() const { return m_queue.size(); }

    QString receivedText() const;

signals:
    // A controller or module answer, cut out of what came and checked, and who sent the command it
    // answers (Window for text nobody asked for).
    void answerReceived(const zent::ReceivedAnswer &answer, CommandOrigin origin);
    // An awaited command ended without an answer to hand on: the warning gave up on it, or what
    // came back was dropped.
    void unanswered(CommandOrigin origin);
    void logLine(const QString &text, ColorRef color);
    // The device vanished while open; the port is closed already.
    void portLost(const QString &errorText);
    // An open that took its time has finished: the port is open, or it could not be opened.
    void portOpened();
    void openFailed(const QString &errorText);
    // The port refused the command on the line as one only a real controller carries out (a
    // settings file played as one); the red line with the reason is logged, unanswered follows.
    void commandRefused(const QString &reason, CommandOrigin origin);
    // Every chunk written to or read from the port, as it went over the line, passwords masked.
    void traffic(TrafficDirection direction, const QByteArray &bytes);

private:
    // Tests drive the timers and end a wait through ZentLinkTestAccess (tests/support).
    friend struct ::ZentLinkTestAccess;

    // Ends the wait for the command on the line as if the controller had answered with nothing
    // the tool uses, and sends the next.
    void releaseAwaited();
    // Forgets the command on the line; returns who sent it, when one was awaited.
    std::optional<CommandOrigin> endWait();
    // Receiving, framing once the line is quiet after a piece, and the no-answer warning.
    void onBytesReceived();
    void onLineQuiet();
    void onAnswerOverdue();
    void onCommandRefused(const QString &reason);

    struct Command {
        QString text;
        CommandOrigin origin;
    };
    void write(const Command &command);
    void refuseWhileClosed(CommandOrigin origin);
    // Hands a chunk, its passwords masked, to the zent.link category and the traffic signal.
    void trace(TrafficDirection direction, const QByteArray &bytes);
    void sendNext();
    enum class PieceKind { ModemQuery, Confirmation, Answer, Other };
    static PieceKind kindOf(const QByteArray &piece);
    // Handles one framed piece: the handshake, an answer handed on, or text dropped.
    void handlePiece(const AnswerFramer::Piece &piece, CommandOrigin origin);
    void endOverflow();

    std::unique_ptr<PortIo> m_port;
    AnswerFramer m_framer;
    qsizetype m_dropped = 0;  // bytes of a flood being dropped, until the line is quiet
    std::optional<CommandOrigin> m_awaited;
    QByteArray m_awaitedHead;  // what the answer to the command on the line begins with
    QQueue<Command> m_queue;
    int m_handling = 0;  // depth of answer handling under way
    QString m_closedNotice = LinkText::PortNotOpen;
    bool m_refusalShown = false;  // a closed-port line was logged in this turn of the event loop
    QTimer m_quietTimer;
    QTimer m_answerTimer;
    SecretTraceMasker m_sentMasker;
    SecretTraceMasker m_receivedMasker;
};

}  // namespace zent
