/*
 * Runs the real window on a fake port and replaces its dialogs, port list, link opening and
 * compare view with hooks that record the request and return what the test has set. The hooks read
 * the fixture's fields when they are called, so a test can change an answer between two steps.
 * Input goes in as bytes fed to the port, followed by a forced framing step; output is read back
 * from the port's collected lines and from the log widget.
 */
#include "windowfixture.h"

#include "link/wiretext.h"
#include "link/zentlink.h"
#include "widgets/logview.h"
#include "zentlinktestaccess.h"

#include <QComboBox>
#include <QPushButton>

using namespace zent;

WindowFixture::WindowFixture(const QString &preferencesFile)
{
    auto port = std::make_unique<FakePortIo>();
    // The window takes over the port below, so the plain pointer is fetched before the move. It
    // may be used only while m_window lives.
    m_port = port.get();
    UiHooks hooks;
    hooks.dialogs.message = [this](const QString &text, BoxKind kind) {
        messages << text;
        beeps << (kind == BoxKind::WrongInput);
        boxKinds << kind;
    };
    hooks.dialogs.fileChooser = [this](FileDialogKind) { return nextFile; };
    hooks.dialogs.question = [this](const QString &question) {
        questions << question;
        return confirmAnswer;
    };
    hooks.listPorts = [this] {
        QList<SerialPortEntry> listed;
        for (const QString &name : ports)
            listed << SerialPortEntry{name, portDescriptions.value(name)};
        return listed;
    };
    hooks.preferencesFile = preferencesFile;
    hooks.openUrl = [this](const QUrl &url) { openedUrls << url; };
    hooks.showDifferences = [this](const QList<BlockDifference> &blocks,
                                   const std::function<void()> &saveReport) {
        shownDifferences << blocks;
        saveDifferences = saveReport;
    };
    m_window = std::make_unique<MainWindow>(std::move(port), hooks);
}

void WindowFixture::start(const QString &portName)
{
    widget<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(portName);
    widget<QPushButton>(QStringLiteral("Button1"))->click();
}

void WindowFixture::answer(const QString &answerText)
{
    receive(toWire(withChecksumAndLf(answerText)));
}

void WindowFixture::receive(const QByteArray &bytes)
{
    m_port->feed(bytes);
    ZentLinkTestAccess::onLineQuiet(m_window->link());
}

QStringList WindowFixture::sentCommands()
{
    QStringList commands;
    // Each release may put another command on the line, so the port is emptied again on every pass
    // until nothing is queued.
    for (;;) {
        for (const QString &line : m_port->takeLines())
            commands << (line.size() >= 2 ? line.chopped(2) : line);
        // Commands waiting behind an unanswered one go out as if it had been answered; the last
        // one stays on the line, so that an answer the test gives next is its answer.
        if (m_window->link().queued() == 0)
            return commands;
        ZentLinkTestAccess::releaseAwaited(m_window->link());
    }
}

LogView &WindowFixture::log()
{
    return *widget<LogView>(QStringLiteral("RichEdit1"));
}

QString WindowFixture::lastLog() const
{
    // widget() is not const and may build pages, so the const readers look the log up directly and
    // need it to exist already.
    return m_window->findChild<LogView *>(QStringLiteral("RichEdit1"))->lineText();
}

ColorRef WindowFixture::lastLogColor() const
{
    return m_window->findChild<LogView *>(QStringLiteral("RichEdit1"))->lineColor();
}

QStringList WindowFixture::logLines() const
{
    const LogView *log = m_window->findChild<LogView *>(QStringLiteral("RichEdit1"));
    QStringList lines;
    for (int i = 0; i < log->lineCount(); ++i)
        lines << log->lineText(i);
    return lines;
}
