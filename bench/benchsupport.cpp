/*
 * Reads this process's own costs from the kernel and prints figures to stdout, one per line. The
 * readings are running totals or current levels, so the cost of a step is the difference of two
 * readings. A /proc file that cannot be opened reads as empty, giving 0 for resident memory and -1
 * for the age.
 */
#include "benchsupport.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return double(usage.ru_maxrss) / 1024.0;
}

double residentMemoryMiB()
{
    // statm: size resident shared ... in pages.
    const QList<QByteArray> fields = readProcFile("/proc/self/statm").split(' ');
    // The second field counts resident pages: 25600 pages of 4096 bytes make 100 MiB.
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double processAgeMs()
{
    const QByteArray text = readProcFile("/proc/self/stat");
    if (text.isEmpty())
        return -1;
    // Field 22 (start time in clock ticks since boot) counts from after the command name.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list starts at field 3, so field 22 is at index 19.
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    // Boot time includes suspend, as the start ticks do.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double cpuTimeMs()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1000.0 + double(cpu.tv_nsec) / 1e6;
}

QString loadAverage()
{
    const QList<QByteArray> fields = readProcFile("/proc/loadavg").split(' ');
    return QString::fromLatin1(fields.mid(0, 3).join(' '));
}

void report(const QString &name, double value, const QString &unit)
{
    QTextStream(stdout) << name << ": " << QString::number(value, 'f', 3) << ' ' << unit << Qt::endl;
}

void reportLoad()
{
    QTextStream(stdout) << "load: " << loadAverage() << Qt::endl;
}

double median(std::vector<double> values)
{
    // The vector is a copy, so the caller's order stays.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0)
        return 0;
    // For 1, 2, 3, 10 this gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
