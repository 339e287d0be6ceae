#pragma once
// State answers as the simulator sends them, fed to the window's dispatcher as the link hands
// them over, for the benchmarks of the tab "Каналы".
#include "app/uihooks.h"

#include <QStringList>

class QWidget;
class MainWindow;

// Hooks for a window under a benchmark: messages are dropped, nothing waits for a click.
UiHooks quietHooks();

// count answer buffers ("$ZEST...", checksum, LF) taken 40 ms apart: far enough for every analog
// value to move (by a few hundredths) from one answer to the next, as they do between polls.
QStringList simStateAnswers(int count);

struct FeedCost {
    double wallUs;  // per answer
    double cpuUs;
};
// Hands count answers to the dispatcher, going round buffers; with repaint the window repaints
// after each, as it does between polls.
FeedCost feedStateAnswers(MainWindow &window, const QStringList &buffers, int count, bool repaint);

// Shows the window and waits (up to 5 s) until it is on screen and painted.
void showAndWaitExposed(QWidget &window);
