#include "controller/controllerportio.h"

#include <QTimer>

namespace zent {

ControllerPortIo::ControllerPortIo(std::unique_ptr<BlockStore> store, QString refusal, bool handshake,
                                   QObject *parent)
    : PortIo(parent), m_store(std::move(store)), m_model(std::make_unique<ControllerModel>(*m_store)),
      m_refusal(std::move(refusal)), m_handshake(handshake)
{
}

ControllerPortIo::~ControllerPortIo() = default;

bool ControllerPortIo::open(const QString &, QString *)
{
    close();
    m_open = true;
    // The controller hears the tool anew: it asks who is on the line, as after its own start.
    m_model->restart();
    if (m_handshake)
        post([this] { deliver(ControllerModel::atGmm()); });
    return true;
}

void ControllerPortIo::close()
{
    m_open = false;
    ++m_opening;
    m_answerPosted = false;
    m_incoming.clear();
    m_model->dropInput();
}

void ControllerPortIo::write(const QByteArray &bytes)
{
    if (!m_open)
        return;
    m_model->feed(bytes);
    if (m_answerPosted)
        return;
    m_answerPosted = true;
    post([this] { answerWritten(); });
}

QByteArray ControllerPortIo::readAll()
{
    return std::exchange(m_incoming, QByteArray());
}

void ControllerPortIo::post(const std::function<void()> &work)
{
    QTimer::singleShot(0, this, [this, work, opening = m_opening] {
        if (m_open && opening == m_opening)
            work();
    });
}

void ControllerPortIo::deliver(const QByteArray &bytes)
{
    m_incoming += bytes;
    emit readyRead();
}

void ControllerPortIo::answerWritten()
{
    m_answerPosted = false;
    // Only the lines there now: a command the link writes while one is answered waits its turn
    // of the event loop.
    QStringList lines;
    while (const std::optional<QString> line = m_model->takeLine())
        lines << *line;
    const quint64 opening = m_opening;
    for (const QString &line : std::as_const(lines)) {
        // Whoever heard the last answer may have closed the port.
        if (!m_open || opening != m_opening)
            return;
        QString why;
        if (!m_store->isThere(&why)) {
            close();
            emit lost(why);
            return;
        }
        const ControllerReply reply = m_model->reply(line);
        for (const ControllerNote &note : reply.notes)
            emit notice(note.text, note.color);
        if (reply.needsController)
            emit refused(m_refusal);
        else if (!reply.answer.isEmpty())
            deliver(ControllerModel::wireLine(reply.answer));
    }
}

}  // namespace zent
