#pragma once
// bench_startup --phases: calls back once a window of this process is shown, its first expose
// handled (its first picture painted and handed to the display).
#include <QWidget>
#include <functional>

// Calls then() once the window is shown. Work the window queues for after its first paint (the port
// list) is left out, as the engineer sees the window before it. window must have been shown.
void onFirstShown(QWidget &window, std::function<void()> then);
