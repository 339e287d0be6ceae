#pragma once
// Small helpers shared by the benchmarks: peak memory, process age, and printing a figure.
#include <QString>

// Peak resident memory of this process in MiB.
double peakMemoryMiB();
// Milliseconds since the kernel started this process.
double processAgeMs();
// Prints "name: value unit" on one line.
void report(const QString &name, double value, const QString &unit);
