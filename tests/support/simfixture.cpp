/*
 * Joins the main window to a simulated controller over a pseudo-terminal. The constructor opens
 * the terminal, then builds the window with hooks that record messages and questions and answer
 * from the fixture's fields. start() connects through the form's own controls, and the wait
 * functions poll until the log or the link reaches the wanted state or time runs out.
 */
#include "simfixture.h"

#include "link/zentlink.h"
#include "widgets/logview.h"
#include "zentlinktestaccess.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

SimFixture::SimFixture(std::unique_ptr<zent::PortIo> port, const QString &preferencesFile)
{
    m_pty = std::make_unique<SimPty>(m_sim);
    m_pty->setLinkPath(m_linkDir.filePath(QStringLiteral("zent-sim")));
    QString error;
    if (!m_pty->open(&error))
        qFatal("cannot open a pseudo-terminal: %s", qPrintable(error));
    UiHooks hooks;
    hooks.dialogs.message = [this](const QString &text, BoxKind kind) {
        // Recorded before onMessage runs, so that the callback finds the message in the lists.
        messages << text;
        boxKinds << kind;
        if (onMessage)
            onMessage(text);
    };
    hooks.dialogs.question = [this](const QString &question) {
        questions << question;
        return confirmAnswer;
    };
    hooks.dialogs.fileChooser = [this](FileDialogKind) { return nextFile; };
    hooks.preferencesFile = preferencesFile;
    m_window = std::make_unique<MainWindow>(std::move(port), hooks);
}

SimFixture::~SimFixture()
{
    // The window goes first, while the terminal it was connected to still exists.
    m_window.reset();
    m_pty.reset();
}

bool SimFixture::start()
{
    widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(m_pty->portPath());
    widget<QPushButton>(QStringLiteral("Button1"))->click();
    return m_window->isStarted();
}

LogView &SimFixture::log()
{
    return *widget<LogView>(QStringLiteral("RichEdit1"));
}

QStringList SimFixture::logLines() const
{
    const LogView *log = m_window->findChild<LogView *>(QStringLiteral("RichEdit1"));
    QStringList lines;
    for (int i = 0; i < log->lineCount(); ++i)
        lines << log->lineText(i);
    return lines;
}

bool SimFixture::waitForLog(const QString &text, int timeoutMs, int from)
{
    // Matches a whole line, not a part of one; from skips that many lines at the start.
    return QTest::qWaitFor([&] { return logLines().mid(from).contains(text); }, timeoutMs);
}

bool SimFixture::waitUntilIdle(int timeoutMs)
{
    zent::ZentLink &link = m_window->link();
    return QTest::qWaitFor(
        [&] {
            // All four must hold in the same check: an empty queue alone may still have an answer
            // due.
            return !link.isAwaiting() && link.queued() == 0 && !m_pty->busy()
                && !ZentLinkTestAccess::quietTimer(link).isActive();
        },
        timeoutMs);
}
