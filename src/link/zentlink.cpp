#include "link/zentlink.h"

#include "blocks/answerclass.h"
#include "blocks/liverecords.h"
#include "link/linktexts.h"
#include "link/russianplural.h"
#include "link/statustext.h"
#include "link/wiretext.h"

namespace zent {

namespace {

// The red line for a flood dropped without a line end in sight (%1: its size, "65540 байт").
const QString FloodDropped = QStringLiteral("Ответ длиннее 64 КБ без конца строки отброшен: %1");
const NounForms Bytes{QStringLiteral("байт"), QStringLiteral("байта"), QStringLiteral("байт")};

}  // namespace

ZentLink::ZentLink(std::unique_ptr<PortIo> port, QObject *parent) : QObject(parent), m_port(std::move(port))
{
    qRegisterMetaType<ReceivedAnswer>();
    m_quietTimer.setObjectName(QStringLiteral("Timer1"));
    m_quietTimer.setInterval(QuietMs);
    m_quietTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, closing an answer after 475 ms of quiet.
    m_quietTimer.setTimerType(Qt::PreciseTimer);
    m_answerTimer.setObjectName(QStringLiteral("Timer2"));
    m_answerTimer.setInterval(7000);
    m_answerTimer.setSingleShot(true);
    connect(&m_quietTimer, &QTimer::timeout, this, &ZentLink::onLineQuiet);
    connect(&m_answerTimer, &QTimer::timeout, this, &ZentLink::onAnswerOverdue);
    connect(m_port.get(), &PortIo::readyRead, this, &ZentLink::onBytesReceived);
    connect(m_port.get(), &PortIo::lost, this, [this](const QString &errorText) {
        close();
        emit portLost(errorText);
    });
    connect(m_port.get(), &PortIo::opened, this, &ZentLink::portOpened);
    connect(m_port.get(), &PortIo::openFailed, this, &ZentLink::openFailed);
    connect(m_port.get(), &PortIo::refused, this, &ZentLink::onCommandRefused);
    connect(m_port.get(), &PortIo::notice, this, &ZentLink::logLine);
}

bool ZentLink::open(const QString &portName, QString *errorText)
{
    m_sentMasker.reset();
    m_receivedMasker.reset();
    return m_port->open(portName, errorText);
}

void ZentLink::close()
{
    m_port->close();
    m_queue.clear();
    endWait();
    m_framer.clear();
    m_dropped = 0;
    m_quietTimer.stop();
    m_answerTimer.stop();
}

bool ZentLink::isOpen() const
{
    return m_port->isOpen();
}

QString ZentLink::receivedText() const
{
    return fromWire(m_framer.bytes());
}

void ZentLink::sendCommand(const QString &command, CommandOrigin origin)
{
    if (!m_port->isOpen()) {
        refuseWhileClosed(origin);
        return;
    }
    if (m_awaited || m_handling > 0 || !m_queue.isEmpty()) {
        // The polling request waits at most once: a second tick adds nothing while one waits.
        if (origin == CommandOrigin::StatePoll)
            for (const Command &waiting : std::as_const(m_queue))
                if (waiting.origin == CommandOrigin::StatePoll)
                    return;
        m_queue.enqueue({command, origin});
        return;
    }
    write({command, origin});
}

void ZentLink::refuseWhileClosed(CommandOrigin origin)
{
    // The polling tick keeps running on the «Каналы» tab while stopped: it stays silent. One click
    // may give several commands: they share one line, said again after the event loop turns.
    if (origin == CommandOrigin::StatePoll || m_refusalShown)
        return;
    m_refusalShown = true;
    QTimer::singleShot(0, this, [this] { m_refusalShown = false; });
    emit logLine(m_closedNotice, Colors::Red);
}

void ZentLink::write(const Command &command)
{
    m_awaited = command.origin;
    m_awaitedHead = toWire(answerHead(command.text));
    // An answer someone waits for is read as it comes; the polling request's answer, which comes
    // every second for as long as the tab is shown, may be gathered to save wake-ups.
    m_port->setReadPromptly(command.origin != CommandOrigin::StatePoll);
    m_answerTimer.start();
    const QByteArray bytes = m_framer.bytes().contains(ConfirmationText)
        ? toWire(command.text)
        : toWire(withChecksumAndLf(command.text));
    m_port->write(bytes);
    trace(TrafficDirection::Sent, bytes);
}

void ZentLink::trace(TrafficDirection direction, const QByteArray &bytes)
{
    SecretTraceMasker &masker = direction == TrafficDirection::Sent ? m_sentMasker : m_receivedMasker;
    const QByteArray shown = masker.mask(bytes);
    traceTraffic(direction, shown);
    emit traffic(direction, shown);
}

void ZentLink::sendNext()
{
    if (!m_awaited && m_handling == 0 && !m_queue.isEmpty() && m_port->isOpen())
        write(m_queue.dequeue());
}

void ZentLink::releaseAwaited()
{
    endWait();
    m_answerTimer.stop();
    sendNext();
}

std::optional<CommandOrigin> ZentLink::endWait()
{
    m_awaitedHead.clear();
    m_port->setReadPromptly(false);
    return std::exchange(m_awaited, std::nullopt);
}

void ZentLink::onBytesReceived()
{
    m_quietTimer.stop();
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        trace(TrafficDirection::Received, bytes);
    if (m_dropped > 0) {
        m_dropped += bytes.size();
    } else {
        m_framer.append(bytes);
        if (m_framer.size() > MaxBuffer) {
            // Dropped whole, and everything after it until the line is quiet: one log line.
            m_dropped = m_framer.size();
            m_framer.clear();
        }
    }
    // A port that hands over whole answers leaves no rest of the answer to wait for.
    if (m_port->deliversWholeAnswers()) {
        onLineQuiet();
        return;
    }
    int quietMs = QuietMs;
    if (m_dropped == 0 && m_framer.isComplete())
        // The answer to the command on the line, whole and checked, is handled on the next turn of
        // the event loop; any other text that ends in a checked line may still go on.
        quietMs = m_awaited && m_framer.endsWithAnswerTo(m_awaitedHead) ? 0 : LineEndQuietMs;
    m_quietTimer.start(quietMs);
}

void ZentLink::onLineQuiet()
{
    m_quietTimer.stop();
    m_answerTimer.stop();
    const std::optional<CommandOrigin> awaited = endWait();
    if (m_dropped > 0) {
        endOverflow();
        if (awaited)
            emit unanswered(*awaited);
        sendNext();
        return;
    }
    // Several answers in one buffer are handled in order. The controller answers in order, so the
    // last answer answers the command on the line, those before it came late, and noise after it
    // changes nothing.
    const QList<AnswerFramer::Piece> pieces = m_framer.take();
    qsizetype answerIndex = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (kindOf(pieces.at(i).bytes) == PieceKind::Answer)
            answerIndex = i;
    // A handler may open a modal box, whose event loop can frame the next answer meanwhile: the
    // depth keeps the queue closed until the outermost handling is over.
    ++m_handling;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const CommandOrigin origin = i == answerIndex && awaited ? *awaited : CommandOrigin::Window;
        handlePiece(pieces.at(i), origin);
    }
    --m_handling;
    if (awaited && answerIndex < 0)
        emit unanswered(*awaited);
    sendNext();
}

ZentLink::PieceKind ZentLink::kindOf(const QByteArray &piece)
{
    // The tests are made in this order: the first that matches decides.
    if (piece.contains(ModemModelQuery))
        return PieceKind::ModemQuery;
    if (piece.contains(ConfirmationText))
        return PieceKind::Confirmation;
    if (piece.contains(ControllerAnswerHead) || piece.contains(ModuleAnswerHead))
        return PieceKind::Answer;
    return PieceKind::Other;
}

void ZentLink::handlePiece(const AnswerFramer::Piece &piece, CommandOrigin origin)
{
    switch (kindOf(piece.bytes)) {
    case PieceKind::ModemQuery: sendCommand(QLatin1String(IdentificationReply)); break;
    case PieceKind::Confirmation:
        emit logLine(statusText[StatusId::Connected], Colors::Blue);
        sendCommand(liveCommand(LiveId::Version));
        break;
    case PieceKind::Answer: {
        // Cut and checked by the framer already.
        const QString line = fromWire(piece.line);
        emit answerReceived({line, piece.verified ? std::optional<QString>(line.chopped(2)) : std::nullopt},
                            origin);
        break;
    }
    case PieceKind::Other: break;  // dropped without a word
    }
}

void ZentLink::endOverflow()
{
    emit logLine(FloodDropped.arg(countedNoun(m_dropped, Bytes)), Colors::Red);
    m_dropped = 0;
}

void ZentLink::onCommandRefused(const QString &reason)
{
    // The refusal is the command's end: no 7-second warning follows it, and the next one goes out.
    const std::optional<CommandOrigin> awaited = std::exchange(m_awaited, std::nullopt);
    if (!awaited)
        return;
    m_answerTimer.stop();
    // The polling stays silent, as it does while the port is closed.
    if (*awaited != CommandOrigin::StatePoll)
        emit logLine(reason, Colors::Red);
    emit commandRefused(reason, *awaited);
    emit unanswered(*awaited);
    sendNext();
}

void ZentLink::onAnswerOverdue()
{
    m_answerTimer.stop();
    emit logLine(statusText[StatusId::NoAnswer], Colors::Red);
    // The warning gives up on the awaited command: the next one in the queue goes out.
    if (const std::optional<CommandOrigin> awaited = endWait())
        emit unanswered(*awaited);
    sendNext();
}

}  // namespace zent
