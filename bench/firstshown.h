#pragma once
// The child side of bench_startup's whole-process runs: once the window is shown, print one line
// "exposed <ms since the process started> peak <MiB> cpu <ms>" and quit.
#include <QWidget>
#include <functional>

// The main window's size at start-up, which the bare reference window copies.
inline constexpr int StartupWindowWidth = 741;
inline constexpr int StartupWindowHeight = 761;

// Calls then() once the window is shown: its first expose handled, that is its first picture
// painted and handed to the display. Work the window queues for after its first paint (the port
// list) is left out, as the engineer sees the window before it. window must have been shown.
void onFirstShown(QWidget &window, std::function<void()> then);

// Runs the event loop until the window is shown, prints the line, returns the exit code.
int reportWhenExposed(QWidget &window);
