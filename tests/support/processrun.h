#pragma once
// A program run as a process while the event loop keeps serving what it talks to (the simulator in
// the test's own process): its exit code and what it printed.
#include <QString>
#include <QStringList>

struct ProcessRun {
    int exitCode = -1;  // -1: it did not end in time, or crashed
    QString out;
    QString err;
};

ProcessRun runProcess(const QString &program, const QStringList &arguments, int timeoutMs = 60000);
