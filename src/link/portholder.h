#pragma once
// Which program holds a serial device open, where the system can tell: the lock file serial
// programs leave beside the device's name (its first line the process number), or a process with
// the device among its open files (/proc/PID/fd on Linux). Only a hint: that program may have
// closed the port since, and another user's processes may not be seen.
#include <QString>

namespace zent {

// "minicom, PID 4242"; empty when nothing can be told (or on a system without /proc).
QString portHolder(const QString &devicePath);

}  // namespace zent
