#pragma once
// The child side of bench_startup's whole-process runs: once the window is exposed, print one line
// "exposed <ms since the process started> peak <MiB> cpu <ms>" and quit.
#include <QWidget>

// The main window's size at start-up, which the bare reference window copies.
inline constexpr int StartupWindowWidth = 741;
inline constexpr int StartupWindowHeight = 761;

// Runs the event loop until the window is exposed, prints the line, returns the exit code.
int reportWhenExposed(QWidget &window);
