/*
 * Operates the window through its own widgets and waits in nested event loops.
 * connectAndHandshake() opens the port, lets the simulator answer the handshake, then uses
 * runUntil() to watch the version label and the link's quiet timer.
 */
#include "benchwindow.h"

#include "link/zentlink.h"
#include "widgets/logview.h"
#include "zentlinktestaccess.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

using namespace zent;

BenchWindow::BenchWindow()
{
    m_fixture.pty().setPacingBaud(Baud);
    m_fixture.window().show();
}

bool BenchWindow::connectAndHandshake(int timeoutMs, const QString &portName)
{
    if (portName.isEmpty()) {
        if (!m_fixture.start())
            return false;
    } else {
        m_fixture.widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(portName);
        m_fixture.widget<QAbstractButton>(QStringLiteral("Button1"))->click();
        if (!runUntil([&] { return window().link().isOpen(); }, timeoutMs))
            return false;
    }
    m_fixture.pty().setAutoHandshake(true);
    auto *version = m_fixture.widget<QLabel>(QStringLiteral("Label44"));
    ZentLink &link = window().link();
    // The label alone is not enough: while the quiet timer runs the line still counts as busy, and
    // a measurement started then would overlap the handshake.
    return runUntil(
        [&] { return version->text() == sim().version && !ZentLinkTestAccess::quietTimer(link).isActive(); },
        timeoutMs);
}

void BenchWindow::showTab(int index)
{
    m_fixture.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(index);
}

bool BenchWindow::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    bool reached = false;
    auto check = [&] {
        // quit() takes effect only once control is back in the loop, so another signal may still
        // call check; reached keeps done() from running again after it succeeded.
        if (!reached && done()) {
            reached = true;
            loop.quit();
        }
    };
    // With loop as context the connection ends with it, so the log cannot call check after its
    // captured locals are gone.
    QObject::connect(&m_fixture.log(), &QPlainTextEdit::textChanged, &loop, check);
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return reached;
}

void BenchWindow::runFor(int ms)
{
    QEventLoop loop;
    // A coarse timer may be 5% off, 500 ms in a 10 s run.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
