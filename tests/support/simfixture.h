#pragma once
// The real window with the real serial port, connected to an in-process simulator on a
// pseudo-terminal. Message boxes are recorded as in WindowFixture.
#include "app/mainwindow.h"
#include "findwidget.h"
#include "simcontroller.h"
#include "simpty.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class LogView;

class SimFixture {
public:
    // port: the window's serial port (the real one when none is given); preferencesFile: where the
    // window keeps its preferences (empty: nowhere).
    explicit SimFixture(std::unique_ptr<zent::PortIo> port = nullptr, const QString &preferencesFile = {});
    ~SimFixture();

    MainWindow &window() { return *m_window; }
    SimController &sim() { return m_sim; }
    SimPty &pty() { return *m_pty; }

    template <typename T>
    T *widget(const QString &name)
    {
        if (T *w = m_window->findChild<T *>(name))
            return w;
        // The pages are built when first shown; a test may look at one before.
        m_window->buildAllPages();
        return findWidget<T>(*m_window, name);
    }

    // Types the simulator's path and presses "Пуск"; true when the port opened.
    bool start();
    // Waits until a log line equal to text appears (after the first `from` lines).
    bool waitForLog(const QString &text, int timeoutMs = 5000, int from = 0);
    // Waits until the line is idle: no command awaits its answer or waits its turn, nothing is on
    // its way through the simulator, nothing is left to frame.
    bool waitUntilIdle(int timeoutMs = 10000);
    QStringList logLines() const;
    LogView &log();

    QStringList messages;
    // The kind of each box, in order; onMessage, when set, is called as each box is shown.
    QList<BoxKind> boxKinds;
    std::function<void(const QString &text)> onMessage;
    // The yes/no questions asked, and the answer the next ones get.
    QStringList questions;
    bool confirmAnswer = true;
    // What the file dialogs answer next.
    QString nextFile;

private:
    // Holds the fixed path the window opens. Pseudo-terminal numbers are reused across processes:
    // a window retrying a vanished /dev/pts/N could open another test's simulator, so the window
    // only ever sees a link of its own.
    QTemporaryDir m_linkDir;
    SimController m_sim;
    std::unique_ptr<SimPty> m_pty;
    std::unique_ptr<MainWindow> m_window;
};
