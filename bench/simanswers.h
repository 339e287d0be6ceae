#pragma once
// State answers as the simulator sends them, for the benchmarks that feed the window's dispatcher.
#include <QStringList>

// count answer buffers ("$ZEST...", checksum, LF) taken 40 ms apart: far enough for every analog
// value to move (by a few hundredths) from one answer to the next, as they do between polls.
QStringList simStateAnswers(int count);
