#pragma once
// The real window shown on screen with the real serial port, connected to the in-process simulator
// on a pseudo-terminal whose output is paced as a 9600-baud line. Waiting runs a real event loop
// (no polling sleeps), so that the tool's timers and port events are served as in the program.
#include "simfixture.h"

#include <QString>
#include <functional>

class BenchWindow {
public:
    static constexpr int Baud = 9600;

    // Shows the window on tab 0 and paces the simulator; nothing is connected yet.
    BenchWindow();

    SimFixture &fixture() { return m_fixture; }
    MainWindow &window() { return m_fixture.window(); }
    SimController &sim() { return m_fixture.sim(); }

    // Opens the port (the simulator's, or portName: a server in front of it), runs the handshake
    // and waits until the version answer has been shown and the line is quiet; false when that
    // took longer than timeoutMs.
    bool connectAndHandshake(int timeoutMs = 20000, const QString &portName = QString());
    // Shows the tab with this index (0 Настройка ... 5 Данные).
    void showTab(int index);
    // Runs the event loop until done() holds, checking it whenever the log changes and every
    // millisecond; false on time-out.
    bool runUntil(const std::function<bool()> &done, int timeoutMs);
    // Runs the event loop for this long.
    void runFor(int ms);

    // Seconds a byte takes on the line (ten bit times at 8N1).
    static double byteSeconds() { return 10.0 / Baud; }

private:
    SimFixture m_fixture;
};
