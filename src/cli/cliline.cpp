#include "cli/cliline.h"

#include "blocks/answerclass.h"
#include "blocks/liverecords.h"
#include "controller/portchooser.h"
#include "link/statustext.h"
#include "network/networkportio.h"

#include <QEventLoop>
#include <QTimer>

using namespace zent;

CliLine::CliLine(std::unique_ptr<PortIo> port, int timeoutSeconds)
    : m_chooser(new PortChooser(std::move(port), std::make_unique<NetworkPortIo>())),
      m_link(std::unique_ptr<PortIo>(m_chooser)), m_phones(m_link), m_session(m_link, m_phones),
      m_timeoutMs(timeoutSeconds * 1000)
{
    connect(&m_link, &ZentLink::answerReceived, this,
            [this](const ReceivedAnswer &answer, CommandOrigin origin) {
                if (origin == CommandOrigin::Bulk && m_session.isRunning())
                    m_session.answer(answer);
                else if (origin == CommandOrigin::Window && m_opening && answer.text)
                    m_openingAnswers << *answer.text;
                else if (origin == CommandOrigin::Window)
                    m_windowAnswer = answer;
                wake();
            });
    connect(&m_link, &ZentLink::unanswered, this, [this](CommandOrigin origin) {
        if (origin == CommandOrigin::Bulk)
            m_session.unanswered();
        else
            m_windowUnanswered = true;
        wake();
    });
    connect(&m_link, &ZentLink::portLost, this, [this](const QString &text) {
        m_lost = true;
        m_lostText = text;
        m_session.portClosed();
        wake();
    });
    connect(&m_link, &ZentLink::commandRefused, this, [this](const QString &reason) { m_refusal = reason; });
    connect(m_chooser, &PortIo::notice, this, [this](const QString &text, ColorRef color) {
        if (color == Colors::Red)
            emit portProblem(text);
    });
    connect(&m_session, &BulkSession::runEnded, this, &CliLine::wake);
}

bool CliLine::open(const QString &portName, QString *errorText)
{
    if (!m_link.open(portName, errorText))
        return false;
    if (m_link.isOpening() && !waitForConnection(errorText))
        return false;
    // A controller that asks who is on the line ("at+gmm", often already waiting in the port when
    // it opens) gets its answer before the first command, as the window gives it: otherwise the
    // question, framed by the quiet after it, would be taken for that command's answer. The link
    // answers it and, once confirmed, asks for the version; the line is ready when nothing is
    // received, awaited or queued any more.
    m_opening = true;
    QEventLoop settle;
    QTimer::singleShot(SettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    waitFor(
        [this] { return m_link.receivedText().isEmpty() && !m_link.isAwaiting() && m_link.queued() == 0; });
    m_opening = false;
    return true;
}

bool CliLine::waitForConnection(QString *errorText)
{
    // The port bounds its own connecting time: the wait ends with opened or openFailed.
    QEventLoop loop;
    QString failure;
    const QMetaObject::Connection onOpened =
        connect(&m_link, &ZentLink::portOpened, &loop, &QEventLoop::quit);
    const QMetaObject::Connection onFailed =
        connect(&m_link, &ZentLink::openFailed, &loop, [&loop, &failure](const QString &text) {
            failure = text;
            loop.quit();
        });
    if (m_link.isOpening())
        loop.exec();
    disconnect(onOpened);
    disconnect(onFailed);
    if (m_link.isOpen())
        return true;
    if (errorText)
        *errorText = failure;
    return false;
}

bool CliLine::waitFor(const std::function<bool()> &done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(m_timeoutMs);
    // Text the link drops or answers itself reports nothing: the condition is also looked at now
    // and then.
    QTimer look;
    connect(&look, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start(LookMs);
    // Every answer, silence or loss of the port wakes the loop to look at the condition again.
    m_loop = &loop;
    while (!done() && limit.isActive())
        loop.exec();
    m_loop = nullptr;
    return done();
}

void CliLine::wake()
{
    if (m_loop)
        m_loop->quit();
}

bool CliLine::runBulk(const std::function<void()> &start)
{
    start();
    if (waitFor([this] { return !m_session.isRunning(); }))
        return true;
    // The time limit ends the run as the controller's silence does, with the same text whatever
    // the limit.
    m_session.unanswered();
    return false;
}

std::optional<QString> CliLine::ask(const QString &command, QString *errorText)
{
    // The handshake has just asked the same (the version): its answer is taken, not asked again.
    const QString head = answerHead(command);
    for (qsizetype i = 0; i < m_openingAnswers.size() && !head.isEmpty(); ++i)
        if (m_openingAnswers.at(i).startsWith(head))
            return m_openingAnswers.takeAt(i);
    m_windowAnswer.reset();
    m_windowUnanswered = false;
    m_refusal.clear();
    m_link.sendCommand(command, CommandOrigin::Window);
    const bool answered = waitFor([this] { return m_windowAnswer || m_windowUnanswered || m_lost; });
    if (!answered || m_windowUnanswered || m_lost) {
        if (errorText)
            *errorText = m_lost        ? m_lostText
                : !m_refusal.isEmpty() ? m_refusal
                                       : statusText[StatusId::NoAnswer];
        return std::nullopt;
    }
    if (!m_windowAnswer->text && errorText)
        *errorText = checksumMismatchText();
    return m_windowAnswer->text;
}
