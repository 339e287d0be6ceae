#pragma once
// Small helpers shared by the benchmarks: peak memory, process age, CPU time, machine load, and
// printing a figure.
#include <QString>
#include <vector>

// Peak resident memory of this process in MiB.
double peakMemoryMiB();
// Current resident memory of this process in MiB.
double residentMemoryMiB();
// Milliseconds since the kernel started this process.
double processAgeMs();
// CPU time (user + system) this process has used so far, in milliseconds.
double cpuTimeMs();
// The machine's load averages as /proc/loadavg gives them ("1.02 0.87 0.75").
QString loadAverage();
// Prints "name: value unit" on one line.
void report(const QString &name, double value, const QString &unit);
// Prints "load: <load averages>" so that every set of figures says how busy the machine was.
void reportLoad();
// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);
